/*
 * Computes easing curves and a decaying punch from progress t, as pure functions that share no
 * state and clamp t to 0..1 first.
 */
#include "engine/time/Ease.h"

#include <algorithm>
#include <cmath>

namespace freecell::engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// The usual overshoot of the back curves (about 10 %).
constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCubic:
      // The halves meet at t = 0.5: 4 * 0.125 = 0.5 and 1 - 1 / 2 = 0.5.
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::OutBack: {
      // u runs from -1 to 0, so the curve starts at 1 - 2.70158 + 1.70158 = 0 and ends at 1.
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InBack: return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutElastic: {
      // The formula alone would end at about 1.0005, so the ends are returned exactly.
      if (t == 0.0f || t == 1.0f) return t;
      constexpr float kPeriod = 2.0f * kPi / 3.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kPeriod) + 1.0f;
    }
  }
  // Reached only by a value outside the enumerators, which is treated as linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "linear";
    case Ease::InQuad: return "in-quad";
    case Ease::OutQuad: return "out-quad";
    case Ease::OutSine: return "out-sine";
    case Ease::InCirc: return "in-circ";
    case Ease::OutCirc: return "out-circ";
    case Ease::InOutCubic: return "in-out-cubic";
    case Ease::OutQuint: return "out-quint";
    case Ease::OutBack: return "out-back";
    case Ease::InBack: return "in-back";
    case Ease::OutElastic: return "out-elastic";
  }
  return "?";
}

float Punch(float t, int vibrato, float elasticity) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t == 0.0f || t == 1.0f) return 0.0f;
  // Each swing is half a sine wave. With vibrato 2, elasticity 0.5 and t = 0.75 the sine is -1,
  // and the result is -1 * 0.5 * 0.25 = -0.125.
  const float swing = std::sin(t * kPi * static_cast<float>(std::max(1, vibrato)));
  const float side = swing < 0.0f ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
  return swing * side * (1.0f - t);
}

}  // namespace freecell::engine
