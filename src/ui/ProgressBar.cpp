/*
 * Builds a groove with a fill child and turns a value from 0 to 1 into the fill's width. Create
 * starts the bar at 0 through SetValue and a tween writes each step through it too, so the range
 * and the fill's visibility are settled in one place.
 */
#include "ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"

namespace freecell::ui {

namespace {
constexpr float kInset = 4.0f;
}  // namespace

ProgressBar& ProgressBar::Create(engine::Node* parent, const std::string& name, const Skin& skin,
                                 Vec2 size) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  FitSliceToHeight(AddPicture(*node, skin.BarTrack, true), size.y);
  ProgressBar& bar = node->Add<ProgressBar>();
  bar.fill_ = node->CreateChild("Fill");
  bar.fill_->SetAnchors({0, 0}, {0, 1});
  bar.fill_->SetPivot({0, 0.5f});
  bar.fill_->SetPosition({kInset, 0});
  FitSliceToHeight(AddPicture(*bar.fill_, skin.BarFill, true), size.y - 2 * kInset);
  bar.SetValue(0.0f);
  return bar;
}

void ProgressBar::SetValue(float value) {
  // Tested before the clamp, which would let a NaN through.
  value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  const Vec2 size = GetNode().Size();
  // A bar 600 wide has 592 of room, so 0.25 gives a fill 148 wide.
  const float room = std::max(0.0f, size.x - 2 * kInset);
  fill_->SetActive(value_ > 0.0f);
  fill_->SetSizeDelta({room * value_, -2 * kInset});
}

engine::TweenHandle ProgressBar::TweenValue(float to, float seconds) {
  return Tweens().To([this] { return value_; }, [this](float v) { SetValue(v); }, to, seconds, &GetNode());
}

}  // namespace freecell::ui
