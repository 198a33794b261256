#pragma once
// Picture reshaping: area-averaged scaling (for thumbnails and small cards),
// crops, half turns and alpha-only effects.

#include "engine/render/Image.h"

namespace freecell::content {

// Scales to width × height, averaging every source pixel a target pixel
// covers (premultiplied, so transparent edges do not darken).
engine::Image Resize(const engine::Image& src, int width, int height);
engine::Image Crop(const engine::Image& src, int x, int y, int width, int height);
engine::Image Rotated180(const engine::Image& src);
// Multiplies every pixel's colour by `tint` (a white picture takes the tint).
engine::Image Tinted(const engine::Image& src, Color tint);

}  // namespace freecell::content
