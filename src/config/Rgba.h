#pragma once

#include <cstdint>

namespace freecell {

// A tint, 8 bits a channel, straight alpha.
struct Rgba {
  std::uint8_t R = 255;
  std::uint8_t G = 255;
  std::uint8_t B = 255;
  std::uint8_t A = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace freecell
