#pragma once

namespace freecell {

// A width and height in layout units.
struct Size2D {
  float Width = 0.0f;
  float Height = 0.0f;
  friend bool operator==(const Size2D&, const Size2D&) = default;
};

}  // namespace freecell
