#pragma once
// A picture shown up to a fraction of its width (or height), over a faint
// copy of itself: a meter that crops its picture instead of stretching a
// fill, for pictures whose shape must not change (a rank bar with marks).

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ImageView.h"
#include "engine/time/Tween.h"
#include "ui/Skin.h"

namespace freecell::ui {

class FilledImage final : public engine::Behaviour {
 public:
  // `back` is drawn whole behind; `front` is cropped to the amount.
  static FilledImage& Create(engine::Node* parent, const std::string& name, const Look& back, const Look& front,
                             Vec2 size,
                             engine::ImageView::FillMethod method = engine::ImageView::FillMethod::Horizontal);

  float Amount() const { return front_->FillAmount(); }
  void SetAmount(float amount);
  engine::TweenHandle TweenAmount(float to, float seconds);
  engine::ImageView& Front() const { return *front_; }

 private:
  engine::ImageView* front_ = nullptr;
};

}  // namespace freecell::ui
