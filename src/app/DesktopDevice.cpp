/*
 * Compares the window's width and height to tell its orientation, and swaps them when the board
 * sets the other shape.
 */
#include "app/DesktopDevice.h"

namespace freecell::app {

using board::DeviceOrientation;

// window_ is declared before screen_, so it is ready when Current() reads it here.
DesktopDevice::DesktopDevice(Window window) : window_(std::move(window)), screen_(Current()) {}

DeviceOrientation DesktopDevice::Current() const {
  return window_.Height() >= window_.Width() ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void DesktopDevice::SetScreen(DeviceOrientation screen) {
  screen_ = screen;
  const bool portrait = screen == DeviceOrientation::Portrait || screen == DeviceOrientation::PortraitUpsideDown;
  if (window_.TurnsWithScreen && portrait != (Current() == DeviceOrientation::Portrait)) Turn();
}

void DesktopDevice::Turn() {
  window_.Resize(window_.Height(), window_.Width());
}

}  // namespace freecell::app
