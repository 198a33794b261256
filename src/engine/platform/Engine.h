#pragma once
// The running game's platform: the window, the frame loop and its scene,
// and the platform services. One Engine at a time (SDL is initialised once).
//
//   Engine engine({});                       // a window, real time
//   Node* canvas = engine.GetScene().AddCanvas("Main");
//   ... build the screen ...
//   return engine.Run();                     // until the window closes
//
// Headless (tests, screenshots, benchmarks): EngineOptions::headless uses a
// manual clock that only moves when told (ManualTime()), and the same code
// draws through the offscreen video driver and the software renderer.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Orientation.h"
#include "engine/platform/Resources.h"
#include "engine/render/Image.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

namespace freecell::engine {

struct EngineOptions {
  DisplayOptions display;
  // Manual clock, hidden window, no vsync; frames are drawn only when asked
  // (drawEveryFrame) or for a capture.
  bool headless = false;
  bool drawEveryFrame = true;
  // Idle frames skipped: a frame runs only when the loop has one due, a
  // frame that would draw the picture already shown presents nothing, and
  // Run sleeps until the next event or due frame (see FrameLoop.h).
  bool skipIdleFrames = true;
  // Open no window at all (pure logic tests).
  bool noDisplay = false;
  // Open the audio device (failure is not fatal either way).
  bool audio = true;
  // Background resource loads on a worker thread (off: next frame, main thread).
  bool backgroundThreads = true;
  // Empty: Resources::DefaultDataFolder().
  std::filesystem::path dataFolder;
  // Empty: DeviceInfo::DefaultPrivateFolder() (the device id).
  std::filesystem::path privateFolder;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  FrameLoop& Loop() { return *loop_; }
  Scene& GetScene() { return loop_->GetScene(); }
  Input& GetInput() { return loop_->GetInput(); }
  TweenManager& Tweens() { return loop_->Tweens(); }
  RoutineScheduler& Routines() { return loop_->Routines(); }
  DelayCall& Delays() { return loop_->Delays(); }
  const Clock& GetClock() { return loop_->GetClock(); }
  // Null when running without a display.
  Display* GetDisplay() const { return display_.get(); }
  Resources& GetResources() { return *resources_; }
  Audio& GetAudio() { return *audio_; }
  DeviceInfo& Device() { return *device_; }
  OrientationSource& Orientation() { return *orientation_; }
  void SetOrientationSource(std::unique_ptr<OrientationSource> source);
  // The headless clock; null for a real-time engine.
  ManualTimeSource* ManualTime() const { return manualTime_; }
  bool Headless() const { return options_.headless; }

  // Platform events, then (when one is due, or always without idle
  // skipping) one loop frame, drawing and presenting.
  void RunFrame();
  // Frames until Quit() or the window closes; paced to 60 fps without vsync,
  // asleep while no frame is due.
  int Run();
  // Frames presented so far (0 without a display).
  std::uint64_t PresentedFrames() const;
  // Raised each time Run wakes without a frame due (at least twice a
  // second while idle): for cheap checks that draw nothing.
  Event<> OnIdleWake;
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // Draws the scene as it stands and returns the pixels (empty without a
  // display).
  Image Capture();
  bool SaveScreenshot(const std::string& path);

 private:
  void PumpEvents();
  void SyncScreenSize();

  EngineOptions options_;
  std::unique_ptr<TimeSource> time_;
  ManualTimeSource* manualTime_ = nullptr;  // time_, when headless
  std::unique_ptr<Display> display_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<DeviceInfo> device_;
  std::unique_ptr<OrientationSource> orientation_;
  bool quit_ = false;
  bool paused_ = false;
  long long activeFinger_ = -1;
  bool drewThisFrame_ = false;
};

}  // namespace freecell::engine
