#pragma once
// The game's one colour type: RGBA, 8 bits a channel, straight alpha.
// Pictures store it per pixel; tints, text colours, colour tweens and the
// tuning table's card tints use it too.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace freecell {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {255, 255, 255, 255}; }
  static constexpr Color Black() { return {0, 0, 0, 255}; }
  static constexpr Color Clear() { return {255, 255, 255, 0}; }

  constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  float Alpha() const { return a / 255.0f; }
};

// Channel-wise interpolation, t clamped to 0..1.
inline Color Lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Channel-wise product (a tint applied to a colour).
inline Color Multiply(Color x, Color y) {
  auto mul = [](std::uint8_t p, std::uint8_t q) {
    return static_cast<std::uint8_t>((p * q + 127) / 255);
  };
  return {mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
}

// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing when malformed.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace freecell
