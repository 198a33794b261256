/*
 * Smooths the real frame time on every update and, while its canvas is active, writes it as a line
 * of text. The key only switches the canvas, so the average stays current while hidden.
 */
#include "app/devtools/FPSDisplay.h"

#include <cstdio>

#include "engine/platform/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextView.h"

namespace freecell::app {

namespace {
constexpr Color kInk{0, 0, 128, 255};
constexpr float kLeft = 30.0f;
}  // namespace

FPSDisplay::FPSDisplay(engine::Engine& engine) : engine_(engine) {
  canvas_ = engine_.GetScene().AddCanvas("FPSDisplay");
  engine::Node* node = canvas_->CreateChild("FrameTime");
  node->SetAnchors({0, 1}, {1, 1});
  node->SetPivot({0, 1});
  text_ = &node->Add<engine::TextView>("", 20.0f, kInk);
  text_->SetAlignment(engine::TextAlign::Left, engine::TextView::VerticalAlign::Top);
  canvas_->SetActive(false);
  onUpdate_ = ScopedSubscription(engine_.Loop().OnUpdate, [this](float) {
    Update(engine_.GetClock().UnscaledDeltaTime());
  });
  onKey_ = ScopedSubscription(engine_.GetInput().OnKey, [this](engine::Key key) {
    if (key == engine::Key::FrameTime) Toggle();
  });
}

FPSDisplay::~FPSDisplay() {
  // Both callbacks use the canvas, so they end before it is destroyed.
  onUpdate_.Reset();
  onKey_.Reset();
  if (canvas_ != nullptr) canvas_->Destroy();
}

void FPSDisplay::Toggle() { canvas_->SetActive(!canvas_->ActiveSelf()); }
bool FPSDisplay::IsShown() const { return canvas_->ActiveSelf(); }
const std::string& FPSDisplay::Text() const { return text_->Text(); }

std::string FPSDisplay::Format(float seconds) {
  char text[64];
  // A zero time shows 0 fps instead of dividing by zero; 0.02 s gives "20.0 ms (50 fps)".
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", seconds * 1000.0f, seconds > 0.0f ? 1.0f / seconds : 0.0f);
  return text;
}

void FPSDisplay::Update(float unscaledSeconds) {
  // Each frame moves the average a tenth of the way: from 16 ms, one 36 ms frame gives 18 ms.
  deltaTime_ += (unscaledSeconds - deltaTime_) * kSmoothing;
  if (!IsShown()) return;
  // Shown, it measures frames: they keep coming (an idle board would run none).
  engine_.Loop().RequestFrame();
  // A fiftieth of the screen's height, in whole units, for the line and its font.
  const Vec2 size = canvas_->Size();
  // Integer division drops the fraction: a height of 1080 gives 21.
  const float line = static_cast<float>(static_cast<int>(size.y) * 2 / 100);
  // The anchors span the width, so this leaves a margin on the left only.
  text_->GetNode().SetSizeDelta({-kLeft, line});
  text_->GetNode().SetPosition({kLeft, 0});
  text_->SetFontSize(line);
  text_->SetText(Format(deltaTime_));
  canvas_->SetAsLastSibling();
}

}  // namespace freecell::app
