/*
 * Builds a button from an icon and an optional caption, and shows its state by tinting them. It
 * never calls Dress, so it has no plate or shade; the press and interactable hooks both lead to
 * Tint, which reads the current state from the base button.
 */
#include "ui/IconButton.h"

#include "engine/scene/ImageView.h"
#include "engine/scene/TextView.h"
#include "ui/Label.h"

namespace freecell::ui {

namespace {
constexpr Color kHeldTint{170, 170, 170, 255};
constexpr Color kOffTint{255, 255, 255, 128};
}  // namespace

IconButton& IconButton::Create(engine::Node* parent, const std::string& name, engine::SpritePtr icon,
                               const std::string& caption, Vec2 size, const IconButtonStyle& style) {
  IconButton& button = MakeOn<IconButton>(parent, name, size);
  engine::Node& node = button.GetNode();
  button.iconColor_ = style.IconColor;
  button.ink_ = style.Ink;
  engine::Node* iconNode = node.CreateChild("Icon");
  // Without a caption the icon is centred; with one it moves to the style's height share to leave
  // room below.
  iconNode->SetAnchor({0.5f, caption.empty() ? 0.5f : style.IconHeightShare});
  iconNode->SetSizeDelta({style.IconSize, style.IconSize});
  button.icon_ = &AddPicture(*iconNode, Look{std::move(icon), style.IconColor}, false);
  if (!caption.empty()) {
    engine::Node* captionNode = node.CreateChild("Caption");
    // Spans the full width, with its lower edge at 4% of the height: 8 units up on a button 200
    // high. The pivot at the bottom makes the caption height grow upwards.
    captionNode->SetAnchors({0, 0.04f}, {1, 0.04f});
    captionNode->SetPivot({0.5f, 0});
    captionNode->SetSizeDelta({0, style.CaptionHeight});
    button.caption_ = &captionNode->Add<engine::TextView>(caption, style.FontSize, style.Ink);
  }
  return button;
}

void IconButton::OnPressedChanged(bool) { Tint(); }
void IconButton::OnInteractableChanged(bool) { Tint(); }

// Starts from the stored colours, not the shown ones, so tints don't pile up and the full colour
// returns. Held and switched off at once, the icon takes both tints; the caption ignores holding.
void IconButton::Tint() {
  Color icon = iconColor_;
  Color ink = ink_;
  if (Pressed()) icon = Multiply(icon, kHeldTint);
  if (!Interactable()) {
    icon = Multiply(icon, kOffTint);
    ink = Multiply(ink, kOffTint);
  }
  icon_->SetColor(icon);
  if (caption_ != nullptr) caption_->SetColor(ink);
}

}  // namespace freecell::ui
