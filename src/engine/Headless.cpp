/*
 * Drives the engine frame by frame, with the clock moved by hand. Each input call queues its event
 * and then runs a frame, so the event has a frame to be handled in before the call returns. Layout
 * positions pass through the canvas to world space and then through the screen to pixels.
 */
#include "engine/Headless.h"

#include <cstdlib>

#include "engine/Node.h"

namespace freecell::engine {
namespace {

// The harness never opens a real screen or sound device, whatever the
// environment; explicit settings (a test's environment) win.
void PreferHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace

EngineOptions HeadlessHarness::MakeOptions(const Options& options) {
  // This runs while the argument for engine_ is being worked out, so the driver variables are set
  // before the engine exists.
  PreferHeadlessDrivers();
  EngineOptions e;
  e.headless = true;
  e.drawEveryFrame = options.drawEveryFrame;
  e.noDisplay = !options.display;
  e.display.width = options.width;
  e.display.height = options.height;
  e.display.renderer = DisplayOptions::RendererChoice::Software;
  return e;
}

HeadlessHarness::HeadlessHarness() : HeadlessHarness(Options{}) {}

HeadlessHarness::HeadlessHarness(Options options)
    : engine_(MakeOptions(options)), canvas_(engine_.GetScene().AddCanvas("Main")) {}

void HeadlessHarness::Frame(float seconds) {
  // The clock moves first, so the frame already runs at the new time.
  engine_.ManualTime()->Advance(seconds);
  engine_.RunFrame();
}

void HeadlessHarness::Frames(int count, float seconds) {
  for (int i = 0; i < count; ++i) Frame(seconds);
}

void HeadlessHarness::Advance(float seconds, float step) {
  // The small margin keeps rounding in the summed steps from causing one frame too many. Only
  // whole steps are run, so 0.1 seconds in steps of 0.04 takes three frames; step must be above
  // zero for the loop to end.
  const double target = Time() + seconds - 1e-6;
  while (Time() < target) Frame(step);
}

Vec2 HeadlessHarness::LayoutToPixel(Vec2 layout) const {
  const Scene& scene = const_cast<HeadlessHarness*>(this)->engine_.GetScene();
  return scene.Screen().WorldToPixel(canvas_->LocalToWorld(layout));
}

Vec2 HeadlessHarness::NodePixel(const Node* node) const {
  const Scene& scene = const_cast<HeadlessHarness*>(this)->engine_.GetScene();
  return scene.Screen().WorldToPixel(node->LocalToWorld(node->LocalRect().Center()));
}

void HeadlessHarness::PressPixel(Vec2 pixel) {
  engine_.GetInput().PushPointerDown(pixel);
  Frame();
}

void HeadlessHarness::ReleasePixel(Vec2 pixel) {
  engine_.GetInput().PushPointerUp(pixel);
  Frame();
}

void HeadlessHarness::Press(Vec2 layout) { PressPixel(LayoutToPixel(layout)); }

void HeadlessHarness::DragTo(Vec2 layout, int frames) {
  const Vec2 from = engine_.GetInput().PointerPixel();
  const Vec2 to = LayoutToPixel(layout);
  // At least one move is sent, which also keeps the division below valid. Counting from 1 makes
  // the last move land on the target: 100 to 200 in 4 frames gives 125, 150, 175, 200.
  frames = frames < 1 ? 1 : frames;
  for (int i = 1; i <= frames; ++i) {
    engine_.GetInput().PushPointerMove(Lerp(from, to, static_cast<float>(i) / frames));
    Frame();
  }
}

void HeadlessHarness::Release(Vec2 layout) { ReleasePixel(LayoutToPixel(layout)); }

void HeadlessHarness::Tap(Vec2 layout) {
  Press(layout);
  Release(layout);
}

void HeadlessHarness::Tap(const Node* node) {
  // Worked out once, so the release hits the same pixel even if the node moves during the press
  // frame.
  const Vec2 pixel = NodePixel(node);
  PressPixel(pixel);
  ReleasePixel(pixel);
}

void HeadlessHarness::PressKey(Key key) {
  engine_.GetInput().PushKey(key);
  Frame();
}

void HeadlessHarness::SendAppEvent(AppEvent event) {
  engine_.GetInput().PushAppEvent(event);
  Frame();
}

void HeadlessHarness::Resize(int width, int height) {
  // Without a display there is no window to resize, but the scene still gets the new size.
  if (Display* display = engine_.GetDisplay()) display->SetWindowSize(width, height);
  engine_.GetScene().SetScreenSize(width, height);
  Frame();
}

}  // namespace freecell::engine
