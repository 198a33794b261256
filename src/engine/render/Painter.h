#pragma once
// What drawing components paint through. The SDL renderer implements it;
// tests may record the calls. Coordinates are pixels.

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/scene/Units.h"

namespace freecell::engine {

class Texture;

struct Vertex {
  Vec2 position;  // pixels
  Color color;
  Vec2 uv;        // 0..1 across the texture, v down
};

class Painter {
 public:
  virtual ~Painter() = default;
  // Indexed triangles; a null texture paints flat colour.
  virtual void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // A textured rectangle (possibly turned or mirrored), corners in the order
  // top-left, top-right, bottom-right, bottom-left of the picture, one
  // colour. Renderers may draw it faster than two triangles.
  virtual void DrawQuad(const Texture* texture, const Vertex (&corners)[4]) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, corners, 4, kIndices, 6);
  }
  // Limits drawing to a pixel rectangle until the matching PopClip; nested
  // clips intersect.
  virtual void PushClip(const Rect& pixels) = 0;
  virtual void PopClip() = 0;
};

// Handed to Component::Draw for the node being drawn.
struct DrawContext {
  Painter& painter;
  const ScreenMetrics& screen;
  Affine toPixels;       // the node's own space -> pixels
  float opacity = 1.0f;  // product of the opacity groups above the node

  // A quad over `rect` (node space, y up) showing the `region` of the
  // texture (texture pixels, top-left origin); null texture: flat colour.
  void DrawQuad(const Texture* texture, const Rect& rect, const Rect& region, Color color) const;
  // The colour with the context's opacity folded into its alpha.
  Color Faded(Color color) const;
};

}  // namespace freecell::engine
