/*
 * Turns a sprite and the node's rectangle into textured quads. Draw works on two rectangles side
 * by side, the target in node units and the source region in texels, and trims or reshapes one or
 * both before issuing a single quad. A sliced sprite with borders leaves early for DrawSliced,
 * which issues up to nine.
 */
#include "engine/scene/ImageView.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace freecell::engine {

ImageView::ImageView(SpritePtr sprite, Color color) : sprite_(std::move(sprite)), color_(color) {}

void ImageView::SetFillAmount(float amount) { fill_ = std::clamp(amount, 0.0f, 1.0f); }

void ImageView::SetNativeSize() {
  if (sprite_) GetNode().SetSize(sprite_->Size());
}

void ImageView::Draw(DrawContext& context) {
  if (color_.a == 0) return;
  Rect rect = GetNode().LocalRect();
  const Texture* texture = sprite_ ? &sprite_->GetTexture() : nullptr;
  Rect region = sprite_ ? sprite_->Region() : Rect{};

  // A sliced picture with no sprite or no borders falls through and is drawn as one quad, still
  // subject to the fit mode below.
  if (type_ == Type::Sliced && sprite_ && sprite_->GetBorders().Any()) {
    DrawSliced(context, rect);
    return;
  }
  if (type_ == Type::Filled) {
    if (fill_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Horizontal) {
      // Target and source are cut by the same fraction, so the picture is revealed, not squeezed:
      // at 0.25 a 200 wide node showing 80 texels draws 50 units from 20 texels.
      const float w = rect.width * fill_, rw = region.width * fill_;
      if (fillFromEnd_) {
        rect.x += rect.width - w;
        region.x += region.width - rw;
      }
      rect.width = w;
      region.width = rw;
    } else {
      // Node space is y up, texture rows go down: the bottom of the node is
      // the last rows of the region.
      const float h = rect.height * fill_, rh = region.height * fill_;
      if (fillFromEnd_) {
        rect.y += rect.height - h;
      } else {
        region.y += region.height - rh;
      }
      rect.height = h;
      region.height = rh;
    }
  } else if (sprite_ && fit_ != Fit::Stretch && region.width > 0 && region.height > 0 && rect.height > 0) {
    const float pictureAspect = region.width / region.height;
    const float rectAspect = rect.width / rect.height;
    if (fit_ == Fit::PreserveAspect) {
      // A 200 by 100 picture in a 100 by 100 node has aspect 2 against 1, so it keeps the full
      // width, gets height 50 and sits 25 up from the bottom.
      if (pictureAspect > rectAspect) {
        const float h = rect.width / pictureAspect;
        rect = {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
      } else {
        const float w = rect.height * pictureAspect;
        rect = {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
      }
    } else {  // Cover: crop the picture to the rectangle's shape
      // Here the target stays whole and the source shrinks: the same 200 by 100 picture in a
      // square node shows its middle 100 texels, starting 50 in.
      if (pictureAspect > rectAspect) {
        const float w = region.height * rectAspect;
        region = {region.x + (region.width - w) / 2, region.y, w, region.height};
      } else {
        const float h = region.width / rectAspect;
        region = {region.x, region.y + (region.height - h) / 2, region.width, h};
      }
    }
  }
  context.DrawQuad(texture, rect, region, color_);
}

void ImageView::DrawSliced(DrawContext& context, const Rect& rect) const {
  const Borders& b = sprite_->GetBorders();
  const Rect region = sprite_->Region();
  float left = b.left * borderScale_, right = b.right * borderScale_;
  float bottom = b.bottom * borderScale_, top = b.top * borderScale_;
  // A rectangle smaller than its borders shrinks them evenly.
  if (left + right > rect.width && left + right > 0) {
    // Borders of 30 and 10 in a node 20 wide are halved to 15 and 5, so the middle column gets no
    // width and is skipped in the loop.
    const float k = rect.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > rect.height && bottom + top > 0) {
    const float k = rect.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  // Columns and rows in node space (x right, y up) and texture space (y down).
  const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
  const float us[4] = {region.x, region.x + b.left, region.x + region.width - b.right, region.x + region.width};
  // Listed from the bottom row up to match ys, so the values fall as the index grows; that is why
  // the source below starts at row + 1. Border scale is left out here because it changes only the
  // drawn size, not the texels read.
  const float vs[4] = {region.y + region.height, region.y + region.height - b.bottom, region.y + b.top, region.y};
  const Texture* texture = &sprite_->GetTexture();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      Rect source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      if (part.width <= 0 || part.height <= 0) continue;
      // Borders that take the whole picture leave no middle: stretch the
      // texel column (or row) where they meet.
      if (source.width <= 0) source = {source.x - 0.5f, source.y, 1.0f, source.height};
      if (source.height <= 0) source = {source.x, source.y - 0.5f, source.width, 1.0f};
      context.DrawQuad(texture, part, source, color_);
    }
  }
}

}  // namespace freecell::engine
