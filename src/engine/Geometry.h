/*
 * Does the arithmetic of layout and drawing: plain values go in, new values come out, and no state
 * is shared. Vec2 serves for points and offsets alike. Rect keeps its minimum corner and a size
 * and works out the far corner when asked. Affine carries points from one space to another, and a
 * product of two applies the right-hand one first.
 */
#pragma once
// 2D value types shared by the engine: points and vectors, axis-aligned
// rectangles and affine transforms. Layout and world spaces are y-up;
// pixels are y-down (see Units.h).

#include <algorithm>
#include <cmath>

namespace freecell::engine {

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

// Axis-aligned: (x, y) is the minimum corner.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  // Takes opposite corners in either order, so the size cannot come out negative: (5, 1) and (2,
  // 7) give x 2, y 1, width 3, height 6.
  static Rect FromCorners(Vec2 a, Vec2 b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
  }
  static Rect FromCenter(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  Vec2 Size() const { return {width, height}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool Overlaps(const Rect& o) const {
    // Touching edges count as an overlap, so two rectangles can overlap here while Intersect gives
    // them a zero width or height.
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // Disjoint input yields a zero size instead of a negative one: x spans 0 to 2 and 5 to 8 give
    // x 5, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine RotateDegrees(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // The x axis goes to (cs, sn), so positive degrees turn counter-clockwise in y-up space: 90
    // sends (1, 0) to about (0, 1).
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translate(t) * Rotate(degrees) * Scale(s), the order of a node's transform.
  static Affine Compose(Vec2 t, float degrees, Vec2 s) {
    Affine m = degrees == 0.0f ? Affine{} : RotateDegrees(degrees);
    // Scaling the columns is the same as multiplying by Scale(s) on the right. With t (10, 0), 90
    // degrees and scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    m.a *= s.x; m.b *= s.x; m.c *= s.y; m.d *= s.y;
    m.tx = t.x; m.ty = t.y;
    return m;
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves the translation out, as an offset or direction has no position.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A flattened transform, such as one with a zero scale, has no inverse; the identity comes
    // back instead of a division by zero.
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Length of the transformed unit axes (the "lossy" scale).
  Vec2 AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
};

}  // namespace freecell::engine
