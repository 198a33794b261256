#pragma once
// Drives the game with no screen: a headless Engine on a manual clock.
// A test advances frames, puts the pointer at layout positions (or on a
// node), reads node state and may save any frame as a PNG.
//
//   HeadlessHarness h;                            // 540 x 960, a "Main" canvas
//   Node* button = h.Canvas()->CreateChild("Ok");
//   ...
//   h.Tap(button);                                // press + release, a frame each
//   h.Advance(0.3f);                              // frames of 1/60 s
//   h.SaveScreenshot("/tmp/ok.png");
//
// Layout positions are in the main canvas's units with the origin at the
// screen's centre, y up (the canvas's own space).

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/Engine.h"

namespace freecell::engine {

class HeadlessHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  struct Options {
    int width = 540;
    int height = 960;
    bool drawEveryFrame = false;  // captures draw on demand anyway
    // As the game runs: Frame() runs a loop frame only when one is due.
    bool skipIdleFrames = true;
    bool display = true;          // false: no window at all (pure logic)
    bool audio = false;           // the dummy audio driver when on
    // Empty: a fresh temporary folder, removed with the harness.
    std::filesystem::path privateFolder;
    std::filesystem::path dataFolder;  // empty: the default
  };

  HeadlessHarness();
  explicit HeadlessHarness(Options options);
  ~HeadlessHarness();
  HeadlessHarness(const HeadlessHarness&) = delete;
  HeadlessHarness& operator=(const HeadlessHarness&) = delete;

  Engine& GetEngine() { return engine_; }
  FrameLoop& Loop() { return engine_.Loop(); }
  Scene& GetScene() { return engine_.GetScene(); }
  Node* Canvas() const { return canvas_; }
  // Loop frames run so far (with idle skipping, fewer than Frame() calls).
  std::uint64_t FramesRun() { return engine_.GetClock().Frame(); }
  double Time() { return engine_.GetClock().Time(); }

  // ---- time
  void Frame(float seconds = kFrame);
  void Frames(int count, float seconds = kFrame);
  // Frames of `step` until `seconds` more game time has passed.
  void Advance(float seconds, float step = kFrame);

  // ---- pointer (each queues the event and runs one frame)
  Vec2 LayoutToPixel(Vec2 layout) const;
  Vec2 NodePixel(const Node* node) const;  // the centre of its rectangle
  void Press(Vec2 layout);
  void Press(const Node* node) { PressPixel(NodePixel(node)); }
  void DragTo(Vec2 layout, int frames = 1);
  void Release(Vec2 layout);
  void Release() { ReleasePixel(engine_.GetInput().PointerPixel()); }
  void Tap(Vec2 layout);
  void Tap(const Node* node);
  void PressPixel(Vec2 pixel);
  void ReleasePixel(Vec2 pixel);

  // ---- keys, wheel, text and app events (queued, then one frame)
  void PressKey(Key key);
  void Scroll(Vec2 layout, Vec2 delta);
  void TypeText(const std::string& text);
  void SendAppEvent(AppEvent event);

  // ---- screen
  void Resize(int width, int height);
  Image Capture() { return engine_.Capture(); }
  bool SaveScreenshot(const std::string& path) { return engine_.SaveScreenshot(path); }

 private:
  static EngineOptions MakeOptions(const Options& options, const std::filesystem::path& privateFolder);
  static std::filesystem::path FreshFolder();

  std::filesystem::path temporaryFolder_;  // removed at the end when ours
  Engine engine_;
  Node* canvas_;
};

}  // namespace freecell::engine
