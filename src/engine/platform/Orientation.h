#pragma once
// How the device is held and what the screen shows, with the platform's
// codes (portrait 1, upside down 2, landscape left 3, landscape right 4),
// so an automatic orientation mode works everywhere:
//  - on phones the device orientation is the display's orientation and
//    setting the screen orientation asks the system for it;
//  - on desktop the window's shape is the device orientation (drag the
//    window wider than tall to "turn" it, or press the rotate key, F2 or
//    Ctrl+R, which swaps the window's sides), and setting the screen
//    orientation reshapes the window;
//  - tests script it.

#include <memory>

#include "base/Event.h"

namespace freecell::engine {

class Display;
class Input;
class Scene;

enum class DeviceOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
};

inline bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

class OrientationSource {
 public:
  virtual ~OrientationSource() = default;
  virtual DeviceOrientation Device() const = 0;
  virtual ScreenOrientation Screen() const = 0;
  virtual void SetScreen(ScreenOrientation orientation) = 0;
};

class DesktopOrientation final : public OrientationSource {
 public:
  // `display` may be null (headless without a window): the scene's screen
  // size is then reshaped directly.
  DesktopOrientation(Scene& scene, Display* display, Input& input);

  DeviceOrientation Device() const override;
  ScreenOrientation Screen() const override;
  void SetScreen(ScreenOrientation orientation) override;
  // Swaps the window's width and height (the rotate key).
  void Rotate();

 private:
  bool WindowIsLandscape() const;
  void Reshape(bool landscape);

  Scene& scene_;
  Display* display_;
  ScopedSubscription rotateKey_;
  // Which side a landscape window counts as, and which way up a portrait one.
  ScreenOrientation landscapeSide_ = ScreenOrientation::LandscapeLeft;
  ScreenOrientation portraitSide_ = ScreenOrientation::Portrait;
};

class PhoneOrientation final : public OrientationSource {
 public:
  DeviceOrientation Device() const override;
  ScreenOrientation Screen() const override { return screen_; }
  void SetScreen(ScreenOrientation orientation) override;

 private:
  ScreenOrientation screen_ = ScreenOrientation::Portrait;
};

class ScriptedOrientation final : public OrientationSource {
 public:
  DeviceOrientation Device() const override { return device_; }
  ScreenOrientation Screen() const override { return screen_; }
  void SetScreen(ScreenOrientation orientation) override { screen_ = orientation; }
  void SetDevice(DeviceOrientation device) { device_ = device; }

 private:
  DeviceOrientation device_ = DeviceOrientation::Portrait;
  ScreenOrientation screen_ = ScreenOrientation::Portrait;
};

// The platform's own source: phones follow the display, others the window.
std::unique_ptr<OrientationSource> MakePlatformOrientation(Scene& scene, Display* display, Input& input);

}  // namespace freecell::engine
