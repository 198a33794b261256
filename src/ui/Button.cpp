/*
 * Builds a button's look out of child nodes and shows or hides the shade as the button is pressed.
 * Both Create overloads lead to MakeOn, which makes the node and the component, and then to Dress,
 * which adds the picture, shade and caption. Shade and caption are optional, so their pointers may
 * stay null.
 */
#include "ui/Button.h"

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/Label.h"

namespace freecell::ui {

Button& Button::Create(engine::Node* parent, const std::string& name, const Skin& skin, ButtonKind kind,
                       const std::string& caption, Vec2 size, float fontSize) {
  const Look none{nullptr, Color::Clear()};
  // Binds to a look in the skin or to the local `none`; both outlive the call below.
  const Look& picture = kind == ButtonKind::Primary ? skin.ButtonPrimary
                        : kind == ButtonKind::Secondary ? skin.ButtonSecondary
                                                        : none;
  return Create(parent, name, skin, picture, caption, size, fontSize,
                kind == ButtonKind::Bare ? skin.Ink : skin.ButtonInk);
}

Button& Button::Create(engine::Node* parent, const std::string& name, const Skin& skin, const Look& picture,
                       const std::string& caption, Vec2 size, float fontSize, Color ink) {
  Button& button = MakeOn<Button>(parent, name, size);
  button.Dress(picture, skin, caption, fontSize, ink);
  return button;
}

void Button::Dress(const Look& picture, const Skin& skin, const std::string& caption, float fontSize,
                   Color ink) {
  engine::Node& node = GetNode();
  // A plain colour counts as a picture when it is at all visible. With neither sprite nor alpha,
  // no shade is made and holding the button changes nothing here.
  const bool hasPicture = picture.Sprite != nullptr || picture.Color.a > 0;
  if (hasPicture) {
    AddPicture(node, picture, true);
    shade_ = node.CreateChild("Pressed");
    shade_->Stretch();
    // Reuses the picture's sprite, so the shade keeps its outline.
    AddPicture(*shade_, Look{picture.Sprite, skin.PressedShade}, true);
    shade_->SetActive(false);
  }
  if (!caption.empty()) caption_ = &AddCaption(&node, caption, LabelStyle{fontSize, ink, true});
}

bool Button::ShowsPressedLook() const { return shade_ != nullptr && shade_->ActiveSelf(); }

void Button::OnPressedChanged(bool pressed) {
  if (shade_ != nullptr) shade_->SetActive(pressed);
}

}  // namespace freecell::ui
