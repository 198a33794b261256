/*
 * Turns a button into a choice whose plate is nearly transparent until it is selected. Create
 * dresses it in the selected tab look and keeps the colours, from which SetSelected works out
 * plate and caption anew each time.
 */
#include "ui/ChoiceButton.h"

#include <cmath>

#include "engine/scene/ImageView.h"
#include "engine/scene/TextView.h"

namespace freecell::ui {

ChoiceButton& ChoiceButton::Create(engine::Node* parent, const std::string& name, const Skin& skin,
                                   const std::string& caption, Vec2 size, float fontSize) {
  ChoiceButton& choice = MakeOn<ChoiceButton>(parent, name, size);
  choice.Dress(skin.TabSelected, skin, caption, fontSize, skin.TabInkSelected);
  choice.plate_ = skin.TabSelected.Color;
  choice.ink_ = skin.Ink;
  choice.inkSelected_ = skin.TabInkSelected;
  // Must follow the colour copies above, since it paints from them.
  choice.SetSelected(false);
  return choice;
}

void ChoiceButton::SetSelected(bool selected) {
  selected_ = selected;
  const float opacity = selected ? 1.0f : kUnselectedOpacity;
  // Starts from the stored alpha, so repeated switches don't wear it down. A plate of alpha 255
  // becomes 255 or 1; rounding keeps a product just under 1 from being cut to 0.
  SetColor(plate_.WithAlpha(static_cast<std::uint8_t>(std::lround(plate_.a * opacity))));
  if (caption_ != nullptr) caption_->SetColor(selected ? inkSelected_ : ink_);
}

float ChoiceButton::PlateOpacity() const {
  const engine::ImageView* plate = GetNode().Get<engine::ImageView>();
  return plate == nullptr ? 0.0f : plate->GetColor().a / 255.0f;
}

}  // namespace freecell::ui
