/*
 * Reports and changes the orientation in one of two ways, chosen at compile time by
 * MakePlatformOrientation. The desktop source reads it from the shape of the scene's screen and
 * changes it by resizing window and scene together. The phone source asks SDL how the display is
 * turned and requests a new orientation through a hint.
 */
#include "engine/platform/Orientation.h"

#include <SDL.h>

#include "engine/platform/Display.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {

// The handler captures this, and the subscription is a member so that it ends with the object.
DesktopOrientation::DesktopOrientation(Scene& scene, Display* display, Input& input)
    : scene_(scene), display_(display), rotateKey_(input.OnKey, [this](Key key) {
        if (key == Key::Rotate) Rotate();
      }) {}

bool DesktopOrientation::WindowIsLandscape() const { return !scene_.Screen().IsPortrait(); }

DeviceOrientation DesktopOrientation::Device() const {
  // The cast relies on both enums using the same values 1 to 4.
  return static_cast<DeviceOrientation>(Screen());
}

ScreenOrientation DesktopOrientation::Screen() const { return WindowIsLandscape() ? landscapeSide_ : portraitSide_; }

// The side is remembered even when the shape already fits, so going from LandscapeLeft to
// LandscapeRight changes what Screen() returns without a resize.
void DesktopOrientation::SetScreen(ScreenOrientation orientation) {
  const bool landscape = IsLandscape(orientation);
  if (landscape) {
    landscapeSide_ = orientation;
  } else {
    portraitSide_ = orientation;
  }
  if (landscape != WindowIsLandscape()) Reshape(landscape);
}

void DesktopOrientation::Rotate() { Reshape(!WindowIsLandscape()); }

// Sorting the sides makes the result independent of the current shape: 540 x 960 becomes 960 x 540
// for landscape, and asking again changes nothing.
void DesktopOrientation::Reshape(bool landscape) {
  const ScreenMetrics& screen = scene_.Screen();
  int w = screen.PixelWidth(), h = screen.PixelHeight();
  if (display_) {
    w = display_->WindowWidth();
    h = display_->WindowHeight();
  }
  const int longSide = std::max(w, h), shortSide = std::min(w, h);
  const int newW = landscape ? longSide : shortSide, newH = landscape ? shortSide : longSide;
  if (display_) {
    display_->SetWindowSize(newW, newH);
    const float ratio = display_->PixelRatio();
    // The window takes window units but the scene takes pixels, so 960 x 540 at ratio 2 becomes
    // 1920 x 1080. Updating the scene here makes Screen() correct at once, before the resize event
    // is pumped.
    scene_.SetScreenSize(static_cast<int>(newW * ratio), static_cast<int>(newH * ratio));
  } else {
    scene_.SetScreenSize(newW, newH);
  }
}

DeviceOrientation PhoneOrientation::Device() const {
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_PORTRAIT: return DeviceOrientation::Portrait;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return DeviceOrientation::PortraitUpsideDown;
    case SDL_ORIENTATION_LANDSCAPE: return DeviceOrientation::LandscapeLeft;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return DeviceOrientation::LandscapeRight;
    default: return DeviceOrientation::Unknown;
  }
}

void PhoneOrientation::SetScreen(ScreenOrientation orientation) {
  // Screen() returns this requested value, whether or not the system has turned the display.
  screen_ = orientation;
  const char* hint = "Portrait";
  switch (orientation) {
    case ScreenOrientation::Portrait: hint = "Portrait"; break;
    case ScreenOrientation::PortraitUpsideDown: hint = "PortraitUpsideDown"; break;
    case ScreenOrientation::LandscapeLeft: hint = "LandscapeLeft"; break;
    case ScreenOrientation::LandscapeRight: hint = "LandscapeRight"; break;
  }
  SDL_SetHint(SDL_HINT_ORIENTATIONS, hint);
}

std::unique_ptr<OrientationSource> MakePlatformOrientation(Scene& scene, Display* display, Input& input) {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  (void)scene;
  (void)display;
  (void)input;
  return std::make_unique<PhoneOrientation>();
#else
  return std::make_unique<DesktopOrientation>(scene, display, input);
#endif
}

}  // namespace freecell::engine
