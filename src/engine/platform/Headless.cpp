/*
 * Turns test calls into engine input and frames. Each pointer, key or text helper queues one event
 * and then runs a frame so that the engine can consume it; layout positions become pixels first.
 * The helpers run their frames through Frame(), which moves the manual clock before the loop.
 */
#include "engine/platform/Headless.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/scene/Node.h"

namespace freecell::engine {
namespace {

// The harness never opens a real screen or sound device, whatever the
// environment; explicit settings (a test's environment) win.
void PreferHeadlessDrivers() {
  // The final 0 tells setenv to keep a value that is already there.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace

std::filesystem::path HeadlessHarness::FreshFolder() {
  static int counter = 0;
  auto folder = std::filesystem::temp_directory_path() /
                ("freecell-headless-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::error_code ec;
  // Process ids get reused, so a folder of the same name may remain from an earlier run; removing
  // it gives an empty start. The error_code overload reports failure without throwing.
  std::filesystem::remove_all(folder, ec);
  return folder;
}

EngineOptions HeadlessHarness::MakeOptions(const Options& options, const std::filesystem::path& privateFolder) {
  // Runs while the engine's constructor argument is still being built, so the variables are set
  // before the engine exists.
  PreferHeadlessDrivers();
  EngineOptions e;
  e.headless = true;
  e.audio = options.audio;
  e.backgroundThreads = false;
  e.privateFolder = privateFolder;
  e.dataFolder = options.dataFolder;
  e.drawEveryFrame = options.drawEveryFrame;
  e.skipIdleFrames = options.skipIdleFrames;
  e.noDisplay = !options.display;
  e.display.width = options.width;
  e.display.height = options.height;
  e.display.renderer = DisplayOptions::RendererChoice::Software;
  return e;
}

HeadlessHarness::HeadlessHarness() : HeadlessHarness(Options{}) {}

// Member order matters: temporaryFolder_ is declared before engine_, so it is filled in by the
// time MakeOptions reads it. It stays empty when the caller names a folder.
HeadlessHarness::HeadlessHarness(Options options)
    : temporaryFolder_(options.privateFolder.empty() ? FreshFolder() : std::filesystem::path{}),
      engine_(MakeOptions(options, options.privateFolder.empty() ? temporaryFolder_ : options.privateFolder)),
      canvas_(engine_.GetScene().AddCanvas("Main")) {}

HeadlessHarness::~HeadlessHarness() {
  // An empty path means the caller owns the folder, so it is left in place.
  if (temporaryFolder_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(temporaryFolder_, ec);
}

void HeadlessHarness::Frame(float seconds) {
  engine_.ManualTime()->Advance(seconds);
  engine_.RunFrame();
}

void HeadlessHarness::Frames(int count, float seconds) {
  for (int i = 0; i < count; ++i) Frame(seconds);
}

void HeadlessHarness::Advance(float seconds, float step) {
  // On the manual clock itself: skipped idle frames leave the loop's clock behind.
  ManualTimeSource& time = *engine_.ManualTime();
  // The microsecond of slack absorbs rounding: 18 steps of 1/60 s cover 0.3 s, and a sum landing
  // just short must not cost a 19th frame. The step must be above zero for the loop to end.
  const double target = time.Now() + seconds - 1e-6;
  while (time.Now() < target) Frame(step);
}

Vec2 HeadlessHarness::LayoutToPixel(Vec2 layout) const {
  const Scene& scene = const_cast<HeadlessHarness*>(this)->engine_.GetScene();
  return scene.Screen().WorldToPixel(canvas_->LocalToWorld(layout));
}

Vec2 HeadlessHarness::NodePixel(const Node* node) const {
  const Scene& scene = const_cast<HeadlessHarness*>(this)->engine_.GetScene();
  // The centre is taken in the node's own space and then transformed, so a rotated or scaled node
  // is still hit in its middle.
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
  // A count below one still gives one move, which goes straight to the target.
  frames = frames < 1 ? 1 : frames;
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 skips the starting point and ends on the target: four frames move to 1/4,
    // 1/2, 3/4 and 1 of the way.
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
  // The pixel is taken once, so the release lands where the press did even if the press's frame
  // moves the node.
  const Vec2 pixel = NodePixel(node);
  PressPixel(pixel);
  ReleasePixel(pixel);
}

void HeadlessHarness::PressKey(Key key) {
  engine_.GetInput().PushKey(key);
  Frame();
}

void HeadlessHarness::Scroll(Vec2 layout, Vec2 delta) {
  engine_.GetInput().PushScroll(LayoutToPixel(layout), delta);
  Frame();
}

void HeadlessHarness::TypeText(const std::string& text) {
  engine_.GetInput().PushText(text);
  Frame();
}

void HeadlessHarness::SendAppEvent(AppEvent event) {
  engine_.GetInput().PushAppEvent(event);
  Frame();
}

void HeadlessHarness::Resize(int width, int height) {
  if (Display* display = engine_.GetDisplay()) display->SetWindowSize(width, height);
  engine_.GetScene().SetScreenSize(width, height);
  Frame();
}

}  // namespace freecell::engine
