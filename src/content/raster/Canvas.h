#pragma once
// Draws vector shapes, shadows, pictures and text onto an engine::Image.
// Coordinates are pixels of the target, y down; every shape goes through an
// optional transform first.

#include <string>
#include <string_view>
#include <vector>

#include "content/raster/Coverage.h"
#include "content/raster/Paint.h"
#include "content/raster/Path.h"
#include "engine/render/Image.h"

namespace freecell::content {

class Canvas {
 public:
  explicit Canvas(engine::Image& target) : target_(target) {}

  int Width() const { return target_.Width(); }
  int Height() const { return target_.Height(); }
  engine::Image& Target() { return target_; }

  void Fill(const Path& path, const Paint& paint, const Affine& m = {});
  void Stroke(const Path& path, const Paint& paint, float width, const Affine& m = {});
  // A blurred copy of the shape's silhouette, moved by `offset`, under what follows.
  void Shadow(const Path& path, Color color, float blur, Vec2 offset = {}, const Affine& m = {});
  void FillAll(const Paint& paint);
  void FillMask(const Mask& mask, const Paint& paint);

  // Limits drawing to the inside of a shape until ClearClip.
  void SetClip(const Path& path, const Affine& m = {});
  void ClearClip() {
    clip_ = {};
    clipped_ = false;
  }

  // Draws a picture with its top-left corner at (x, y), faded by opacity.
  void DrawImage(const engine::Image& image, int x, int y, float opacity = 1.0f);

 private:
  float ClipAt(int x, int y) const { return clipped_ ? clip_.At(x, y) : 1.0f; }

  engine::Image& target_;
  Mask clip_;
  bool clipped_ = false;
};

}  // namespace freecell::content
