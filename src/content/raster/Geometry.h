#pragma once
// Points and 2D affine transforms for the vector drawing code.

#include <cmath>

namespace freecell::content {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // How much lengths grow, for choosing how finely to flatten curves.
  float Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Scaling(float s) { return Scaling(s, s); }
  static Affine Rotation(float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // this after other: (this * other).Apply(p) == this->Apply(other.Apply(p)).
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

// Places a shape drawn in a unit box centred on the origin at (cx, cy), `size` across.
inline Affine Place(float cx, float cy, float size, float radians = 0) {
  return Affine::Translate(cx, cy) * Affine::Rotation(radians) * Affine::Scaling(size);
}

constexpr float kPi = 3.14159265358979f;

}  // namespace freecell::content
