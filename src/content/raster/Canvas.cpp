/*
 * Draws paths and images onto a target picture by turning shapes into coverage masks and blending
 * them pixel by pixel. Fill, Shadow and FillAll all end in FillMask, and Stroke reaches it through
 * Fill, so picture bounds and the current clip are applied there. DrawImage blends by itself and
 * repeats both checks.
 */
#include "content/raster/Canvas.h"

#include <algorithm>

#include "content/raster/Blend.h"

namespace freecell::content {

void Canvas::FillMask(const Mask& mask, const Paint& paint) {
  if (mask.Empty()) return;
  const bool solid = paint.IsSolid();
  const Color c0 = paint.At(0, 0);
  const int w = Width();
  std::uint8_t* bytes = target_.Bytes().data();
  for (int y = 0; y < mask.height; ++y) {
    const int py = mask.y0 + y;
    if (py < 0 || py >= Height()) continue;
    const float* row = &mask.alpha[static_cast<std::size_t>(y) * mask.width];
    for (int x = 0; x < mask.width; ++x) {
      float cov = row[x];
      if (cov <= 0.0f) continue;
      const int px = mask.x0 + x;
      if (px < 0 || px >= w) continue;
      // Coverages multiply, so a half-covered pixel under a half-open clip is painted at a
      // quarter.
      if (clipped_) cov *= clip_.At(px, py);
      if (cov <= 0.0f) continue;
      BlendPixel(bytes + (static_cast<std::size_t>(py) * w + px) * 4,
                 solid ? c0 : paint.At(px + 0.5f, py + 0.5f), cov);
    }
  }
}

void Canvas::Fill(const Path& path, const Paint& paint, const Affine& m) {
  FillMask(Rasterize(path.Flatten(m), Width(), Height()), paint);
}

void Canvas::Stroke(const Path& path, const Paint& paint, float width, const Affine& m) {
  Path outline;
  // The path is flattened with m already applied, so the width is scaled by hand and Fill is
  // called without m; passing it again would transform the outline twice.
  const float w = width * m.Scale();
  for (const Contour& c : path.Flatten(m)) outline.Append(StrokePolyline(c.points, w, c.closed));
  Fill(outline, paint);
}

void Canvas::Shadow(const Path& path, Color color, float blur, Vec2 offset, const Affine& m) {
  // Room for the soft edge: a blur of 6 gives 17 extra pixels. FillMask skips whatever lands
  // outside the picture.
  const int margin = static_cast<int>(blur * 2.5f) + 2;
  Mask mask = Rasterize(path.Flatten(Affine::Translate(offset.x, offset.y) * m), Width(),
                        Height(), margin);
  Blur(mask, blur);
  FillMask(mask, color);
}

void Canvas::FillAll(const Paint& paint) {
  Mask all{0, 0, Width(), Height(),
           std::vector<float>(static_cast<std::size_t>(Width()) * Height(), 1.0f)};
  FillMask(all, paint);
}

void Canvas::SetClip(const Path& path, const Affine& m) {
  // Replaces the previous clip rather than intersecting with it, and holds until ClearClip.
  clip_ = Rasterize(path.Flatten(m), Width(), Height());
  clipped_ = true;
}

void Canvas::DrawImage(const engine::Image& image, int x, int y, float opacity) {
  for (int sy = 0; sy < image.Height(); ++sy) {
    const int py = y + sy;
    if (py < 0 || py >= Height()) continue;
    for (int sx = 0; sx < image.Width(); ++sx) {
      const int px = x + sx;
      if (px < 0 || px >= Width()) continue;
      const std::uint8_t* s = &image.Bytes()[(static_cast<std::size_t>(sy) * image.Width() + sx) * 4];
      if (s[3] == 0) continue;
      // The source alpha, the opacity and the clip all multiply into the final coverage.
      BlendPixel(&target_.Bytes()[(static_cast<std::size_t>(py) * Width() + px) * 4],
                 {s[0], s[1], s[2], s[3]}, opacity * ClipAt(px, py));
    }
  }
}

}  // namespace freecell::content
