#pragma once
// The device on desktop and in a browser is the window (the page's viewport
// there): its shape is how it is held. The screen is the one the board last
// set (at first the window's shape), never a fresh look at the window: so a
// window the player turns by hand (a resize, the rotate key) reads as a turn
// to follow. Setting the screen turns the window to match where
// the game may turn it; a browser's viewport is the phone's, turned by its
// holder, so there the board only notes which way it now shows.
#include <functional>

#include "board/orientation/DeviceOrientationSource.h"

namespace freecell::app {

class DesktopDevice final : public board::DeviceOrientationSource {
 public:
  struct Window {
    std::function<int()> Width;
    std::function<int()> Height;
    std::function<void(int width, int height)> Resize;
    // False in a browser: setting the screen only notes it.
    bool TurnsWithScreen = true;
  };

  // The screen starts as the window is: the board starts laid out for its shape.
  explicit DesktopDevice(Window window);

  board::DeviceOrientation Current() const override;
  void SetScreen(board::DeviceOrientation screen) override;
  board::DeviceOrientation Screen() const override { return screen_; }
  // Swaps the window's width and height (the rotate key in AUTO).
  void Turn();

 private:
  Window window_;
  board::DeviceOrientation screen_;
};

}  // namespace freecell::app
