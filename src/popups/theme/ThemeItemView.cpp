/*
 * Builds a thumbnail as a stack of child nodes and switches them on and off to show its state.
 * Make creates the frame, icon, veil, NEW badge and button once; SetData then fills in a theme,
 * and the three setters show or hide their node. The item decides nothing about a tap: it passes
 * its current theme to OnChosen.
 */
#include "popups/theme/ThemeItemView.h"

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace freecell::popups {

namespace {

constexpr float kMarkMargin = 14.0f;
constexpr float kLockFont = 26.0f;
constexpr Color kMarkTint{246, 176, 48, 255};
constexpr Color kVeil{20, 24, 36, 170};
constexpr Color kLockInk{255, 255, 255, 255};
constexpr Color kNewInk{255, 255, 255, 255};
constexpr Vec2 kNewSize{110, 50};

}  // namespace

// The number is used for levels and trophies only, and one trophy takes the singular: 1 gives "1
// TROPHY", 3 gives "3 TROPHIES". A type outside the cases falls through to "LOCKED".
std::string ThemeItemView::UnlockText(const RequireUnlock& require) {
  const std::string n = std::to_string(require.NumberRequire);
  switch (require.TypeUnlock) {
    case TypeUnlock::NONE: return "";
    case TypeUnlock::LEVEL: return "LEVEL " + n;
    case TypeUnlock::TROPHY: return n + (require.NumberRequire == 1 ? " TROPHY" : " TROPHIES");
    case TypeUnlock::DAILY_CHALLENGE: return "DAILY CHALLENGE";
    case TypeUnlock::RATING: return "RATE THE GAME";
    case TypeUnlock::REWARD_VIDEO: return "WATCH A VIDEO";
  }
  return "LOCKED";
}

std::unique_ptr<engine::Node> ThemeItemView::Make(const ui::Skin& skin, Vec2 size) {
  auto node = std::make_unique<engine::Node>("ThemeItem");
  ThemeItemView& view = node->Add<ThemeItemView>();
  view.mark_ = node->CreateChild("Selected");
  view.mark_->Stretch();
  ui::AddPicture(*view.mark_, ui::Look{nullptr, kMarkTint}, false);
  engine::Node* icon = node->CreateChild("Icon");
  icon->Stretch();
  // Stretched but 14 units smaller on each side, so the mark behind it shows as a rim: a 200 x 280
  // item has a 172 x 252 icon.
  icon->SetSizeDelta({-2 * kMarkMargin, -2 * kMarkMargin});
  view.icon_ = &ui::AddPicture(*icon, ui::Look{nullptr, skin.BarTrack.Color}, false);
  view.icon_->SetFit(engine::ImageView::Fit::PreserveAspect);
  view.lock_ = node->CreateChild("Lock");
  view.lock_->Stretch();
  view.lock_->SetSizeDelta({-2 * kMarkMargin, -2 * kMarkMargin});
  ui::AddPicture(*view.lock_, ui::Look{nullptr, kVeil}, false);
  view.lockText_ = &ui::AddCaption(view.lock_, "", ui::LabelStyle{kLockFont, kLockInk, true});
  view.new_ = node->CreateChild("New");
  view.new_->SetAnchor({1, 1});
  view.new_->SetPivot({1, 1});
  view.new_->SetSizeDelta(kNewSize);
  view.new_->SetPosition({-kMarkMargin, -kMarkMargin});
  ui::AddPicture(*view.new_, skin.Badge, false);
  ui::AddCaption(view.new_, "NEW", ui::LabelStyle{30.0f, kNewInk, true});
  // Created last and stretched over the whole item, veil included, so a locked theme can be tapped
  // too.
  view.button_ = &ui::Button::Create(node.get(), "Button", skin, ui::ButtonKind::Bare, "", size);
  view.button_->GetNode().Stretch();
  // OnChosen is looked up at the tap, not here, because the popup sets it after the item is made.
  // Without one the tap does nothing.
  view.button_->AddListener([&view](engine::XButton&) {
    if (view.OnChosen) view.OnChosen(view._data);
  });
  view.Resize(size);
  view.SetSelected(false);
  view.SetLocked(false);
  view.SetNew(false);
  return node;
}

// Only the root changes size; the stretched children follow it, while the NEW badge keeps its own
// size in the corner.
void ThemeItemView::Resize(Vec2 size) { GetNode().SetSizeDelta(size); }

void ThemeItemView::SetData(const ThemeData& data, engine::SpritePtr icon) {
  _data = data;
  GetNode().SetName("Theme" + std::to_string(static_cast<int>(data.Type)) + "_" + std::to_string(data.Id));
  // Must be noted before the move below, which leaves `icon` empty.
  const bool shown = icon != nullptr;
  icon_->SetSprite(std::move(icon));
  // Without its picture (content not loaded) the place still shows.
  icon_->SetColor(shown ? Color::White() : Color{88, 102, 130, 255});
  lockText_->SetText(UnlockText(data.RequireUnlock));
}

void ThemeItemView::SetSelected(bool selected) {
  isSelected_ = selected;
  mark_->SetActive(selected);
}

void ThemeItemView::SetLocked(bool locked) {
  isLocked_ = locked;
  lock_->SetActive(locked);
}

// The node's own active flag is the state here; unlike selection and lock, no separate bool is
// kept.
bool ThemeItemView::IsMarkedNew() const { return new_->ActiveSelf(); }
void ThemeItemView::SetNew(bool isNew) { new_->SetActive(isNew); }

}  // namespace freecell::popups
