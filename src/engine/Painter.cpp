/*
 * Turns a node-space rectangle and a region of a texture, given in texture pixels, into two tinted
 * triangles in screen pixels.
 */
#include "engine/Painter.h"

#include <cmath>

#include "engine/Texture.h"

namespace freecell::engine {

Color DrawContext::Faded(Color color) const {
  // Opacity scales only the alpha, rounded to the nearest step: 255 at 0.5 becomes 128.
  color.a = static_cast<std::uint8_t>(std::lround(color.a * std::clamp(opacity, 0.0f, 1.0f)));
  return color;
}

void DrawContext::DrawQuad(const Texture* texture, const Rect& rect, const Rect& region, Color color) const {
  if (rect.width <= 0 || rect.height <= 0) return;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // Without a usable texture size the coordinates stay 0 to 1, which avoids dividing by zero.
  // Otherwise region.x 64 in a width of 256 gives u0 0.25.
  if (texture && texture->Width() > 0 && texture->Height() > 0) {
    u0 = region.x / texture->Width();
    u1 = (region.x + region.width) / texture->Width();
    v0 = region.y / texture->Height();
    v1 = (region.y + region.height) / texture->Height();
  }
  const Color c = Faded(color);
  // Node space is y up: the rectangle's top edge shows the region's top row.
  const Vertex vertices[4] = {
      {toPixels.Apply({rect.x, rect.y + rect.height}), c, {u0, v0}},
      {toPixels.Apply({rect.x + rect.width, rect.y + rect.height}), c, {u1, v0}},
      {toPixels.Apply({rect.x + rect.width, rect.y}), c, {u1, v1}},
      {toPixels.Apply({rect.x, rect.y}), c, {u0, v1}},
  };
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  painter.DrawTriangles(texture, vertices, 4, kIndices, 6);
}

}  // namespace freecell::engine
