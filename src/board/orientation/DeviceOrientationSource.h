#pragma once
// How the device is held and where the screen faces: the phone's sensor on
// phones; on desktop the window's shape (the app's DesktopDevice), which
// setting the screen turns.

namespace freecell::board {

// How the device is held, in the platform's codes.
enum class DeviceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, FaceUp = 5, FaceDown = 6 };

class DeviceOrientationSource {
 public:
  virtual ~DeviceOrientationSource() = default;
  virtual DeviceOrientation Current() const = 0;
  // Sets the screen (on desktop: the window's shape).
  virtual void SetScreen(DeviceOrientation screen) = 0;
  virtual DeviceOrientation Screen() const = 0;
};

}  // namespace freecell::board
