#pragma once
// A vector outline made of contours of lines and Bézier curves. Contours
// combine by non-zero winding with coverage clamped to one, so overlapping
// shapes drawn the same way round make a union and a contour drawn the other
// way round cuts a hole.

#include <vector>

#include "content/raster/Geometry.h"

namespace freecell::content {

using Polyline = std::vector<Vec2>;

struct Contour {
  Polyline points;
  bool closed = false;  // filling closes every contour; stroking needs to know
};

class Path {
 public:
  Path& MoveTo(Vec2 p);
  Path& LineTo(Vec2 p);
  Path& QuadTo(Vec2 c, Vec2 p);
  Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
  Path& Close();

  // Shapes, each a closed contour running clockwise on screen (y down)
  // unless `reverse` asks for the other way round (to cut holes).
  Path& AddRect(float x, float y, float w, float h, bool reverse = false);
  Path& AddRoundedRect(float x, float y, float w, float h, float radius, bool reverse = false);
  Path& AddEllipse(float cx, float cy, float rx, float ry, bool reverse = false);
  Path& AddCircle(float cx, float cy, float r, bool reverse = false) {
    return AddEllipse(cx, cy, r, r, reverse);
  }
  Path& AddPolygon(const std::vector<Vec2>& points, bool reverse = false);
  Path& Append(const Path& other, const Affine& m = {});

  bool Empty() const { return commands_.empty(); }

  // The same outline with every contour turned to run clockwise (or
  // anticlockwise), so pieces drawn without care for direction union
  // (or, turned the other way, cut holes).
  Path Oriented(bool clockwise = true) const;

  // Contours in target pixels; curves are split finely enough that no chord
  // strays more than a fraction of a pixel from the curve.
  std::vector<Contour> Flatten(const Affine& m = {}) const;

 private:
  enum class Op { Move, Line, Quad, Cubic, Close };
  struct Command {
    Op op;
    Vec2 p[3];
  };
  std::vector<Command> commands_;
};

// The outline of a line `width` wide along the points, as closed contours that
// all wind the same way (so they union); round joins and caps.
Path StrokePolyline(const std::vector<Vec2>& points, float width, bool closed);

// The outline a stroke of `width` along the whole path would cover.
Path StrokeOutline(const Path& path, float width);

}  // namespace freecell::content
