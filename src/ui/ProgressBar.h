#pragma once
// A bar from 0 to 1: a groove and a fill that grows from the left. The
// fill is a sliced pill whose width follows the value, so its round end
// keeps its shape at any value (a filled picture would crop it).
//
//   auto& bar = ui::ProgressBar::Create(panel, "Slider", skin, {600, 44});
//   bar.SetValue(0.25f);
//   bar.TweenValue(1.0f, 0.3f).SetEase(engine::Ease::OutCirc).OnComplete(...);

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "ui/Skin.h"

namespace freecell::ui {

class ProgressBar final : public engine::Behaviour {
 public:
  static ProgressBar& Create(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size);

  float Value() const { return value_; }
  // Clamped to 0..1; a value that is not a number counts as 0.
  void SetValue(float value);
  // From the current value, starting on the next frame (see Tween.h).
  engine::TweenHandle TweenValue(float to, float seconds);
  engine::Node* Fill() const { return fill_; }

 private:
  engine::Node* fill_ = nullptr;
  float value_ = 0.0f;
};

}  // namespace freecell::ui
