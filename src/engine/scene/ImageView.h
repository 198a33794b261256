#pragma once
// Shows a sprite over the node's rectangle, tinted by a colour. Simple
// pictures stretch (or keep their aspect, or cover the rectangle cropping the
// overflow, as a background does); sliced pictures keep their borders' size
// (panels, buttons); filled pictures show a fraction (progress bars). With no
// sprite the rectangle is painted in the colour (blockers, dimming).

#include "base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace freecell::engine {

class ImageView : public Component {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };
  enum class Fit { Stretch, PreserveAspect, Cover };

  explicit ImageView(SpritePtr sprite = nullptr, Color color = Color::White());

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  Fit GetFit() const { return fit_; }
  void SetFit(Fit fit) { fit_ = fit; }

  // 0..1 of the picture shown when the type is Filled, from the left (or
  // the bottom); fromEnd fills from the right (or the top).
  float FillAmount() const { return fill_; }
  void SetFillAmount(float amount);
  void SetFillMethod(FillMethod method, bool fromEnd = false) {
    fillMethod_ = method;
    fillFromEnd_ = fromEnd;
  }

  // Layout units per sprite pixel for the borders of a sliced picture.
  void SetBorderScale(float scale) { borderScale_ = scale; }
  // Sizes the node to the sprite's pixels.
  void SetNativeSize();

 protected:
  void Draw(DrawContext& context) override;

 private:
  void DrawSliced(DrawContext& context, const Rect& rect) const;

  SpritePtr sprite_;
  Color color_;
  Type type_ = Type::Simple;
  Fit fit_ = Fit::Stretch;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  bool fillFromEnd_ = false;
  float fill_ = 1.0f;
  float borderScale_ = 1.0f;
};

}  // namespace freecell::engine
