#include "engine/render/Painter.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace freecell::engine {

Color DrawContext::Faded(Color color) const {
  color.a = static_cast<std::uint8_t>(std::lround(color.a * std::clamp(opacity, 0.0f, 1.0f)));
  return color;
}

void DrawContext::DrawQuad(const Texture* texture, const Rect& rect, const Rect& region, Color color) const {
  if (rect.width <= 0 || rect.height <= 0) return;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (texture && texture->Width() > 0 && texture->Height() > 0) {
    u0 = region.x / texture->Width();
    u1 = (region.x + region.width) / texture->Width();
    v0 = region.y / texture->Height();
    v1 = (region.y + region.height) / texture->Height();
  }
  const Color c = Faded(color);
  // Node space is y up: the rectangle's top edge shows the region's top row.
  Vertex vertices[4] = {
      {toPixels.Apply({rect.x, rect.y + rect.height}), c, {u0, v0}},
      {toPixels.Apply({rect.x + rect.width, rect.y + rect.height}), c, {u1, v0}},
      {toPixels.Apply({rect.x + rect.width, rect.y}), c, {u1, v1}},
      {toPixels.Apply({rect.x, rect.y}), c, {u0, v1}},
  };
  // Unrotated quads land on whole pixels: neighbours (the nine parts of a
  // panel) then share their edges exactly, with no seam and no overlap,
  // whichever way a renderer rounds.
  if (toPixels.b == 0.0f && toPixels.c == 0.0f) {
    for (Vertex& v : vertices) v.position = {std::round(v.position.x), std::round(v.position.y)};
    if (vertices[0].position.x == vertices[1].position.x || vertices[0].position.y == vertices[3].position.y) return;
  }
  painter.DrawQuad(texture, vertices);
}

}  // namespace freecell::engine
