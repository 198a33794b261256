#pragma once
// Easing curves: map linear progress t in 0..1 to eased progress. Every curve
// starts at 0 and ends at 1; the back and elastic curves overshoot between.

#include <string_view>

namespace freecell::engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  OutSine,
  InCirc,
  OutCirc,
  InOutCubic,
  OutQuint,
  OutBack,
  InBack,
  OutElastic,
};

inline constexpr Ease kAllEases[] = {Ease::Linear,  Ease::InQuad,     Ease::OutQuad, Ease::OutSine,
                                     Ease::InCirc,  Ease::OutCirc,    Ease::InOutCubic,
                                     Ease::OutQuint, Ease::OutBack,   Ease::InBack,
                                     Ease::OutElastic};

float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);

// A punch: a decaying oscillation that starts and ends at 0 and first swings
// towards +1. `vibrato` is the number of swings; `elasticity` (0..1) is how far
// the swings go past 0 to the other side (0 never crosses it).
float Punch(float t, int vibrato, float elasticity);

}  // namespace freecell::engine
