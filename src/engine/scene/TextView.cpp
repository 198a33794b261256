/*
 * Rasterises a string into a texture and draws it as one quad within the node's rectangle. Setters
 * mark the raster stale when a value baked into it changes, and the work waits for the next Draw,
 * so several changes cost one raster. Draw picks the pixel size from the transform, refreshes the
 * texture if needed, then scales, aligns and snaps the quad. Alpha and vertical alignment apply
 * only to the quad and leave the raster alone.
 */
#include "engine/scene/TextView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace freecell::engine {
namespace {

// Beyond these limits the quad is stretched instead: text wanted at 800 pixels is rasterised at
// 400 and drawn at twice its raster size.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;
// Re-rasterise when the on-screen size drifts this far from the raster's.
constexpr float kRasterTolerance = 0.2f;

}  // namespace

TextView::TextView(std::string text, float fontSize, Color color)
    : text_(std::move(text)), fontSize_(fontSize), color_(color) {}

void TextView::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void TextView::SetFontSize(float layoutUnits) {
  if (layoutUnits == fontSize_) return;
  fontSize_ = layoutUnits;
  Invalidate();
}

void TextView::SetColor(Color color) {
  // Alpha is applied when drawing; only a new hue needs a new raster.
  if (color.r != color_.r || color.g != color_.g || color.b != color_.b) Invalidate();
  color_ = color;
}

void TextView::SetBold(bool bold) {
  if (bold != bold_) Invalidate();
  bold_ = bold;
}

void TextView::SetFont(std::string path) {
  if (path != fontPath_) Invalidate();
  fontPath_ = std::move(path);
}

void TextView::SetAlignment(TextAlign horizontal, VerticalAlign vertical) {
  // Horizontal alignment is part of the raster's style, while the vertical one only moves the
  // quad.
  if (horizontal != align_) Invalidate();
  align_ = horizontal;
  verticalAlign_ = vertical;
}

void TextView::SetWrap(bool wrap) {
  if (wrap != wrap_) Invalidate();
  wrap_ = wrap;
}

void TextView::SetRichText(bool rich) {
  if (rich != rich_) Invalidate();
  rich_ = rich;
}

void TextView::SetShrinkToFit(bool shrink) {
  if (shrink != shrink_) Invalidate();
  shrink_ = shrink;
}

TextStyle TextView::StyleAt(int pixelSize, int wrapPixels) const {
  TextStyle style;
  style.fontPath = fontPath_;
  style.bold = bold_;
  style.pixelSize = pixelSize;
  // Kept opaque because Draw applies the alpha; baking it in as well would fade the text twice.
  style.color = color_.WithAlpha(255);
  style.align = align_;
  style.wrapWidth = wrapPixels;
  style.richText = rich_;
  return style;
}

Vec2 TextView::PreferredSize() const {
  // Measured at a fixed raster size and scaled, so the answer does not
  // depend on the screen.
  constexpr int kMeasureSize = 100;
  const Vec2 px = MeasureText(text_, StyleAt(kMeasureSize, 0));
  // Text measuring 250 by 120 at size 100 is reported as 100 by 48 for a font size of 40.
  return px * (fontSize_ / kMeasureSize);
}

void TextView::Draw(DrawContext& context) {
  if (text_.empty() || color_.a == 0 || fontSize_ <= 0) return;
  const Rect rect = GetNode().LocalRect();
  const Vec2 axis = context.toPixels.AxisScale();
  const float pixelsPerUnit = axis.y > 0 ? axis.y : 1.0f;

  float size = fontSize_;
  if (shrink_ && rect.width > 0 && rect.height > 0) {
    const Vec2 natural = PreferredSize();
    // The cap of 1 means text is never enlarged. A natural size of 400 by 50 in a 200 by 100
    // rectangle gives min(1, 0.5, 2) = 0.5.
    const float k = std::min({1.0f, natural.x > 0 ? rect.width / natural.x : 1.0f,
                              natural.y > 0 ? rect.height / natural.y : 1.0f});
    size *= k;
  }
  const int wanted = std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), kMinPixelSize, kMaxPixelSize);
  // Zero stands for no wrapping, so a very narrow rectangle is held at one pixel to keep wrapping
  // on.
  const int wrapPixels = wrap_ ? std::max(1, static_cast<int>(rect.width * axis.x)) : 0;
  // Drift is measured from the raster's size, not the last frame's, so slow scaling still adds up.
  // A raster of 50 pixels serves wanted sizes from 40 to 60.
  const bool drifted = rasterPixelSize_ == 0 ||
                       std::abs(wanted - rasterPixelSize_) > kRasterTolerance * rasterPixelSize_;
  if (dirty_ || drifted || wrapPixels != rasterWrap_) {
    Image image = RasterizeText(text_, StyleAt(wanted, wrapPixels));
    dirty_ = false;
    // Recorded even when the image comes out empty, so that blank text is not rasterised again
    // every frame.
    rasterPixelSize_ = wanted;
    rasterWrap_ = wrapPixels;
    if (image.Empty()) {
      texture_.reset();
    } else if (texture_) {
      texture_->Replace(std::move(image));
    } else {
      texture_ = std::make_shared<Texture>(std::move(image), "text");
    }
  }
  if (!texture_) return;

  // The raster's pixels in layout units at the size being drawn.
  const float unitsPerRasterPixel = size / static_cast<float>(rasterPixelSize_);
  const float w = texture_->Width() * unitsPerRasterPixel;
  const float h = texture_->Height() * unitsPerRasterPixel;
  float x = rect.x;
  if (align_ == TextAlign::Center) x = rect.x + (rect.width - w) / 2;
  if (align_ == TextAlign::Right) x = rect.x + rect.width - w;
  // Layout y points up, so the top edge is rect.y plus the height and the quad hangs h below it.
  float y = rect.y + (rect.height - h) / 2;
  if (verticalAlign_ == VerticalAlign::Top) y = rect.y + rect.height - h;
  if (verticalAlign_ == VerticalAlign::Bottom) y = rect.y;

  // Land on whole pixels when nothing rotates, so glyphs stay sharp.
  const Affine& m = context.toPixels;
  if (m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0) {
    // The quad's top-left corner is rounded in pixels and the shift divided back into layout
    // units: a corner at 10.3 with a scale of 0.5 moves x by -0.6.
    const Vec2 corner = m.Apply({x, y + h});
    x += (std::round(corner.x) - corner.x) / m.a;
    y += (std::round(corner.y) - corner.y) / m.d;
  }
  const Rect region{0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
  context.DrawQuad(texture_.get(), {x, y, w, h}, region, Color::White().WithAlpha(color_.a));
}

}  // namespace freecell::engine
