/*
 * Stores outlines as a list of drawing commands and turns them into point lists. The builder calls
 * append commands in untransformed coordinates; Flatten replays them, applies the transform and
 * splits curves into chords. The stroke functions go the other way, building filled outlines from
 * points. Direction carries meaning: a positive SignedArea is clockwise with y down, and the
 * rectangles, ellipses and strokes built here run that way unless reversed, so overlaps add up and
 * holes cancel.
 */
#include "content/raster/Path.h"

#include <algorithm>
#include <cmath>

namespace freecell::content {
namespace {

// Segments for a curve whose control polygon is `length` pixels long.
int SegmentsFor(float length) {
  // Root growth gives long curves longer chords: 100 pixels make 22 segments, and about 3,400
  // reach the cap of 128.
  return std::clamp(static_cast<int>(std::sqrt(length) * 2.2f), 2, 128);
}

// Shoelace sum, wrapping from the last point to the first. The unit square (0,0), (1,0), (1,1),
// (0,1) gives +1.
float SignedArea(const Polyline& pts) {
  float area = 0;
  for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Pieces union only when they share a direction; mixed directions would cancel where they overlap.
void AddClockwise(Path& path, Polyline pts) {
  if (pts.size() < 3) return;
  if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  path.AddPolygon(pts);
}

}  // namespace

Path& Path::MoveTo(Vec2 p) {
  commands_.push_back({Op::Move, {p, {}, {}}});
  return *this;
}
Path& Path::LineTo(Vec2 p) {
  commands_.push_back({Op::Line, {p, {}, {}}});
  return *this;
}
// The end point sits after the control points, so it is p[1] here and p[2] for cubics; Flatten and
// Oriented rely on that.
Path& Path::QuadTo(Vec2 c, Vec2 p) {
  commands_.push_back({Op::Quad, {c, p, {}}});
  return *this;
}
Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
  commands_.push_back({Op::Cubic, {c1, c2, p}});
  return *this;
}
Path& Path::Close() {
  commands_.push_back({Op::Close, {}});
  return *this;
}

Path& Path::AddRect(float x, float y, float w, float h, bool reverse) {
  return AddPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, reverse);
}

Path& Path::AddRoundedRect(float x, float y, float w, float h, float r, bool reverse) {
  // A radius of 10 on a 100 by 12 box shrinks to 6, so neighbouring corners can't overlap.
  r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
  if (r <= 0) return AddRect(x, y, w, h, reverse);
  // Cubic quarter circles: control points at 0.5523 of the radius.
  const float k = r * (1 - 0.5523f);
  Path p;
  p.MoveTo({x + r, y});
  p.LineTo({x + w - r, y});
  p.CubicTo({x + w - k, y}, {x + w, y + k}, {x + w, y + r});
  p.LineTo({x + w, y + h - r});
  p.CubicTo({x + w, y + h - k}, {x + w - k, y + h}, {x + w - r, y + h});
  p.LineTo({x + r, y + h});
  p.CubicTo({x + k, y + h}, {x, y + h - k}, {x, y + h - r});
  p.LineTo({x, y + r});
  p.CubicTo({x, y + k}, {x + k, y}, {x + r, y});
  p.Close();
  if (!reverse) return Append(p);
  // Reversing goes through points, so the corners are split in the path's own units and are stored
  // as lines, not curves.
  for (auto& c : p.Flatten()) AddPolygon(c.points, true);
  return *this;
}

Path& Path::AddEllipse(float cx, float cy, float rx, float ry, bool reverse) {
  const float kx = rx * 0.5523f, ky = ry * 0.5523f;
  const float s = reverse ? -1.0f : 1.0f;
  MoveTo({cx + rx, cy});
  CubicTo({cx + rx, cy + s * ky}, {cx + kx, cy + s * ry}, {cx, cy + s * ry});
  CubicTo({cx - kx, cy + s * ry}, {cx - rx, cy + s * ky}, {cx - rx, cy});
  CubicTo({cx - rx, cy - s * ky}, {cx - kx, cy - s * ry}, {cx, cy - s * ry});
  CubicTo({cx + kx, cy - s * ry}, {cx + rx, cy - s * ky}, {cx + rx, cy});
  return Close();
}

Path& Path::AddPolygon(const std::vector<Vec2>& points, bool reverse) {
  if (points.empty()) return *this;
  if (reverse) {
    MoveTo(points.back());
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) LineTo(*it);
  } else {
    MoveTo(points.front());
    for (auto it = points.begin() + 1; it != points.end(); ++it) LineTo(*it);
  }
  return Close();
}

Path& Path::Append(const Path& other, const Affine& m) {
  for (Command c : other.commands_) {
    for (Vec2& p : c.p) p = m.Apply(p);
    commands_.push_back(c);
  }
  return *this;
}

std::vector<Contour> Path::Flatten(const Affine& m) const {
  std::vector<Contour> out;
  Vec2 cur{}, start{};
  // Drawing without an open contour, as after Close, starts a new one from the pen position. cur
  // stays untransformed; m is applied as points are stored.
  auto current = [&]() -> Contour& {
    if (out.empty() || out.back().closed) out.push_back({{m.Apply(cur)}, false});
    return out.back();
  };
  for (const Command& c : commands_) {
    switch (c.op) {
      case Op::Move:
        // A move followed by another move would leave a lone point, which stroking turns into a
        // dot.
        if (!out.empty() && !out.back().closed && out.back().points.size() < 2) out.pop_back();
        out.push_back({{m.Apply(c.p[0])}, false});
        cur = start = c.p[0];
        break;
      case Op::Line:
        current().points.push_back(m.Apply(c.p[0]));
        cur = c.p[0];
        break;
      case Op::Quad: {
        Contour& k = current();
        // The control points are transformed before splitting, so the segment count follows the
        // size in target pixels. i starts at 1 because the contour already holds p0.
        const Vec2 p0 = m.Apply(cur), p1 = m.Apply(c.p[0]), p2 = m.Apply(c.p[1]);
        const int n = SegmentsFor((p1 - p0).Length() + (p2 - p1).Length());
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / n, u = 1 - t;
          k.points.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
        }
        cur = c.p[1];
        break;
      }
      case Op::Cubic: {
        Contour& k = current();
        const Vec2 p0 = m.Apply(cur), p1 = m.Apply(c.p[0]), p2 = m.Apply(c.p[1]),
                   p3 = m.Apply(c.p[2]);
        const int n =
            SegmentsFor((p1 - p0).Length() + (p2 - p1).Length() + (p3 - p2).Length());
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / n, u = 1 - t;
          k.points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) +
                             p3 * (t * t * t));
        }
        cur = c.p[2];
        break;
      }
      case Op::Close:
        if (!out.empty() && !out.back().closed) out.back().closed = true;
        cur = start;
        break;
    }
  }
  return out;
}

Path Path::Oriented(bool clockwise) const {
  // Split into contours, decide each one's direction from its flattened
  // area, and rebuild those that run the wrong way back to front.
  std::vector<std::vector<Command>> contours;
  for (const Command& c : commands_) {
    if (c.op == Op::Move || contours.empty()) contours.emplace_back();
    contours.back().push_back(c);
  }
  Path out;
  for (const auto& contour : contours) {
    Path single;
    single.commands_ = contour;
    float area = 0;
    for (const Contour& k : single.Flatten()) area += SignedArea(k.points);
    // A contour without a leading Move has no recorded start to walk back to, so it is kept as is.
    if ((area >= 0) == clockwise || contour.empty() || contour.front().op != Op::Move) {
      out.Append(single);
      continue;
    }
    // Walk the segments backwards: each ends where the previous began.
    std::vector<Vec2> starts;
    Vec2 cur = contour.front().p[0];
    for (const Command& c : contour) {
      // starts[i] is the pen position before command i. For Move A, Line B, Line C, Close it holds
      // A, A, B, C, and the loop below emits A, C, B, A.
      starts.push_back(cur);
      if (c.op == Op::Line || c.op == Op::Move) cur = c.p[0];
      if (c.op == Op::Quad) cur = c.p[1];
      if (c.op == Op::Cubic) cur = c.p[2];
      if (c.op == Op::Close) cur = contour.front().p[0];
    }
    out.MoveTo(cur);
    for (std::size_t i = contour.size(); i-- > 1;) {
      const Command& c = contour[i];
      const Vec2 back = starts[i];
      if (c.op == Op::Quad) out.QuadTo(c.p[0], back);
      else if (c.op == Op::Cubic) out.CubicTo(c.p[1], c.p[0], back);
      else out.LineTo(back);
    }
    // The reversed contour is closed even if the original was open; filling gives the same result,
    // stroking would not.
    out.Close();
  }
  return out;
}

// Lays one rectangle along each segment and a disc at ends and bends, relying on their union. A
// single point gives a dot.
Path StrokePolyline(const std::vector<Vec2>& pts, float width, bool closed) {
  Path path;
  if (pts.empty() || width <= 0) return path;
  const float h = width * 0.5f;
  const int capSegments = std::clamp(static_cast<int>(h * 2), 8, 48);
  auto disc = [&](Vec2 c) {
    Polyline ring;
    for (int i = 0; i < capSegments; ++i) {
      const float a = 2 * kPi * i / capSegments;
      ring.push_back({c.x + h * std::cos(a), c.y + h * std::sin(a)});
    }
    AddClockwise(path, ring);
  };
  const std::size_t n = pts.size();
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n];
    const Vec2 d = b - a;
    const float len = d.Length();
    // Repeated points have no direction, and the normal below divides by len.
    if (len < 1e-6f) continue;
    const Vec2 nrm{-d.y / len * h, d.x / len * h};
    AddClockwise(path, {a + nrm, b + nrm, b - nrm, a - nrm});
  }
  // Joins (and caps) as discs; skipped where the line runs straight on.
  for (std::size_t i = 0; i < n; ++i) {
    const bool end = !closed && (i == 0 || i == n - 1);
    if (!end) {
      const Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
      const Vec2 u = b - a, v = c - b;
      const float cross = u.x * v.y - u.y * v.x;
      const float lu = u.Length(), lv = v.Length();
      // cross over the lengths is the sine of the turn, so 0.02 is about one degree. The dot
      // product rules out doubling back, where the sine is small too.
      if (lu > 0 && lv > 0 && std::fabs(cross) / (lu * lv) < 0.02f && u.x * v.x + u.y * v.y > 0)
        continue;
    }
    disc(pts[i]);
  }
  return path;
}

// Flattened untransformed, so width is in the path's units and scales with any transform put on
// the result.
Path StrokeOutline(const Path& path, float width) {
  Path out;
  for (const Contour& c : path.Flatten()) out.Append(StrokePolyline(c.points, width, c.closed));
  return out;
}

}  // namespace freecell::content
