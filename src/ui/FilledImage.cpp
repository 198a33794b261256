/*
 * Lays a cropped picture over a whole one to show a fraction. The back image sits on the
 * component's own node and the front on a stretched child, whose fill amount is the only state:
 * setting and tweening both write it, after limiting the value to 0..1.
 */
#include "ui/FilledImage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace freecell::ui {

FilledImage& FilledImage::Create(engine::Node* parent, const std::string& name, const Look& back,
                                 const Look& front, Vec2 size, engine::ImageView::FillMethod method) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  node->Add<engine::ImageView>(back.Sprite, back.Color);
  FilledImage& image = node->Add<FilledImage>();
  engine::Node* fill = node->CreateChild("Fill");
  fill->Stretch();
  image.front_ = &fill->Add<engine::ImageView>(front.Sprite, front.Color);
  image.front_->SetType(engine::ImageView::Type::Filled);
  image.front_->SetFillMethod(method);
  image.SetAmount(0.0f);
  return image;
}

void FilledImage::SetAmount(float amount) {
  // NaN needs its own test because clamp would let it through: 1.5 becomes 1, -0.2 becomes 0 and
  // NaN becomes 0.
  front_->SetFillAmount(std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f));
}

engine::TweenHandle FilledImage::TweenAmount(float to, float seconds) {
  return Tweens().Fill(front_, std::isnan(to) ? 0.0f : std::clamp(to, 0.0f, 1.0f), seconds);
}

}  // namespace freecell::ui
