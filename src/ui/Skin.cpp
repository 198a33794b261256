/*
 * Puts a picture or plain colour on a node and scales sliced borders to a height.
 */
#include "ui/Skin.h"

#include "engine/scene/Node.h"

namespace freecell::ui {

engine::ImageView& AddPicture(engine::Node& node, const Look& look, bool sliced) {
  auto& image = node.Add<engine::ImageView>(look.Sprite, look.Color);
  // A picture without borders is not sliced even when asked.
  if (sliced && look.Sprite && look.Sprite->GetBorders().Any()) image.SetType(engine::ImageView::Type::Sliced);
  if (!sliced && look.Sprite) image.SetFit(engine::ImageView::Fit::PreserveAspect);
  return image;
}

void FitSliceToHeight(engine::ImageView& image, float height) {
  const engine::SpritePtr& sprite = image.GetSprite();
  // A picture 88 high fitted to 44 gets a scale of 0.5; without a picture the scale is left alone.
  if (sprite && sprite->Size().y > 0) image.SetBorderScale(height / sprite->Size().y);
}

}  // namespace freecell::ui
