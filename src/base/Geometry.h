#pragma once
// The game's one set of 2D value types, used by the engine, the pictures,
// the tables and the board alike:
//   Vec2    a point, a vector or a size (x across, y along the other axis)
//   Rect    an axis-aligned box: (x, y) is its minimum corner
//   Affine  a 2D affine map
// Which way y points belongs to the space, not the type: the engine's layout
// and world spaces are y-up; pixels, pictures and the board's layout
// arithmetic are y-down (there Rect::MaxY() is the bottom edge).

#include <algorithm>
#include <cmath>

namespace freecell {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0.0f, y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xv, float yv) : x(xv), y(yv) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  friend constexpr bool operator==(Vec2, Vec2) = default;

  // Component-wise product.
  constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
  float Length() const { return std::hypot(x, y); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  static Rect FromCorners(Vec2 a, Vec2 b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
  }
  static Rect FromCenter(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr float MaxX() const { return x + width; }
  constexpr float MaxY() const { return y + height; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= MaxX() && p.y <= MaxY(); }
  constexpr bool Contains(const Rect& o) const {
    return o.x >= x && o.y >= y && o.MaxX() <= MaxX() && o.MaxY() <= MaxY();
  }
  // Sharing an area; boxes that only touch along an edge do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.x < MaxX() && x < o.MaxX() && o.y < MaxY() && y < o.MaxY();
  }
  // Sharing an area or an edge.
  constexpr bool Touches(const Rect& o) const {
    return o.x <= MaxX() && x <= o.MaxX() && o.y <= MaxY() && y <= o.MaxY();
  }
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(MaxX(), o.MaxX()), y1 = std::min(MaxY(), o.MaxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  // The smallest box holding both.
  Rect Union(const Rect& o) const { return FromCorners({std::min(x, o.x), std::min(y, o.y)}, {std::max(MaxX(), o.MaxX()), std::max(MaxY(), o.MaxY())}); }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Translate(Vec2 t) { return Translate(t.x, t.y); }
  static Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Scaling(float s) { return Scaling(s, s); }
  static Affine Rotation(float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translate(t) * Rotation(degrees) * Scaling(s), the order of a node's transform.
  static Affine Compose(Vec2 t, float degrees, Vec2 s) {
    Affine m = degrees == 0.0f ? Affine{} : Rotation(degrees * kPi / 180.0f);
    m.a *= s.x; m.b *= s.x; m.c *= s.y; m.d *= s.y;
    m.tx = t.x; m.ty = t.y;
    return m;
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // this after o: (m * n).Apply(p) == m.Apply(n.Apply(p)).
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Length of the transformed unit axes (the "lossy" scale).
  Vec2 AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
  // How much lengths grow on average, for choosing how finely to flatten curves.
  float Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

}  // namespace freecell
