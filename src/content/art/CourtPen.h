#pragma once
// Drawing in court-figure units: every shape goes through `m` onto the card
// and takes the figure's line art.

#include "content/raster/Canvas.h"

namespace freecell::content {

struct CourtPen {
  Canvas& canvas;
  const Affine& m;
  Color line;
  float lineWidth;

  void Fill(const Path& p, const Paint& paint) const { canvas.Fill(p, paint, m); }
  void Outline(const Path& p, float scale = 1) const {
    canvas.Stroke(p, line, lineWidth * scale, m);
  }
  void FillOutlined(const Path& p, const Paint& paint, float scale = 1) const {
    Fill(p, paint);
    Outline(p, scale);
  }
  void Stroke(const Path& p, const Paint& paint, float width) const {
    canvas.Stroke(p, paint, width, m);
  }
  // Gradients down the figure (y0 to y1) and across it (x0 to x1).
  Paint Gradient(float y0, float y1, Color a, Color b) const {
    return Paint::Linear(m.Apply({0, y0}), m.Apply({0, y1}), {{0, a}, {1, b}});
  }
  Paint Across(float x0, float x1, Color a, Color b) const {
    return Paint::Linear(m.Apply({x0, 0}), m.Apply({x1, 0}), {{0, a}, {1, b}});
  }
};

}  // namespace freecell::content
