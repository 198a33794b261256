#pragma once
// Text over the node's rectangle: a font size in layout units, a colour,
// alignment, <color=#RRGGBB> tags, line breaks, optional wrapping at the
// rectangle's width and optional shrinking to fit it. The text is rasterised
// at the size it has on screen and again only when that size changes by more
// than a fifth, so a scale animation does not re-rasterise every frame.

#include <memory>
#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace freecell::engine {

class TextView : public Component {
 public:
  enum class VerticalAlign { Top, Middle, Bottom };

  explicit TextView(std::string text = {}, float fontSize = 40.0f, Color color = Color::Black());

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float layoutUnits);
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetBold(bool bold);
  void SetFont(std::string path);
  void SetAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
  void SetWrap(bool wrap);
  void SetRichText(bool rich);
  void SetShrinkToFit(bool shrink);

  // The laid-out text's size in layout units at the font size (no wrapping).
  Vec2 PreferredSize() const;

 protected:
  void Draw(DrawContext& context) override;

 private:
  void Invalidate() { dirty_ = true; }
  TextStyle StyleAt(int pixelSize, int wrapPixels) const;

  std::string text_;
  float fontSize_;
  Color color_;
  std::string fontPath_;
  bool bold_ = false;
  TextAlign align_ = TextAlign::Center;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  bool wrap_ = false;
  bool rich_ = true;
  bool shrink_ = false;

  // What was rasterised, and for which on-screen size.
  bool dirty_ = true;
  std::shared_ptr<Texture> texture_;
  int rasterPixelSize_ = 0;
  int rasterWrap_ = 0;
};

}  // namespace freecell::engine
