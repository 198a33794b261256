#pragma once
// A small fader for a fade group (an OpacityGroup on the same node): in
// and out over half a second, in-circular. Kept for screens that fade a
// part of themselves; popups use PopupBase's animations.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

namespace freecell::popups {

class PopupAnim final : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.5f;

  void FadeIn(std::function<void()> onCompleted);
  void FadeOut(std::function<void()> onCompleted);

 private:
  void Fade(float from, float to, std::function<void()> onCompleted);
  engine::TweenHandle fade_;
};

}  // namespace freecell::popups
