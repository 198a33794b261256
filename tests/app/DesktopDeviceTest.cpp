// The window as the device in AUTO: the board follows a window the player
// turns (a resize or the rotate key) both ways, and a switch the player
// chooses turns the window, except in a browser, whose viewport only its
// holder turns.
#include <gtest/gtest.h>

#include <vector>

#include "app/DesktopDevice.h"
#include "board/orientation/OrientationDetectManager.h"

namespace freecell::app {
namespace {

using board::OrientationDetectManager;
constexpr int kPortrait = OrientationDetectManager::kScreenPortrait;
constexpr int kLandscape = OrientationDetectManager::kScreenLandscape;
// A poll after the cool-down of the last automatic turn has worn off.
constexpr float kAfterCooldown = OrientationDetectManager::kTimeCooldownNextRotation;

struct FakeWindow {
  int width = 540, height = 960;
  int resizes = 0;
  DesktopDevice::Window Of(bool turnsWithScreen) {
    DesktopDevice::Window w;
    w.Width = [this] { return width; };
    w.Height = [this] { return height; };
    w.Resize = [this](int wide, int high) {
      width = wide;
      height = high;
      ++resizes;
    };
    w.TurnsWithScreen = turnsWithScreen;
    return w;
  }
};

struct AutoCase {
  const char* name;
  bool browser;
};

class DesktopDeviceTest : public ::testing::TestWithParam<AutoCase> {
 protected:
  FakeWindow window;
  DesktopDevice device{window.Of(!GetParam().browser)};
  // The board starts laid out for the window's shape, as the app's does.
  OrientationDetectManager orientations{540.0f / 960.0f, &device};
};

TEST_P(DesktopDeviceTest, AWindowResizedToLandscapeAndBackIsFollowed) {
  orientations.RecheckRotation(kAfterCooldown);
  EXPECT_EQ(orientations.CurrentOrientation(), kPortrait) << "an unturned window turns nothing";
  window.width = 1280;
  window.height = 720;
  orientations.RecheckRotation(kAfterCooldown);
  EXPECT_EQ(orientations.CurrentOrientation(), kLandscape);
  window.width = 720;
  window.height = 1280;
  orientations.RecheckRotation(kAfterCooldown);
  orientations.RecheckRotation(kAfterCooldown);
  EXPECT_EQ(orientations.CurrentOrientation(), kPortrait);
  EXPECT_EQ(window.resizes, 0) << "following the window never resizes it";
}

TEST_P(DesktopDeviceTest, TheRotateKeysTurnIsFollowedBothWays) {
  device.Turn();
  orientations.RecheckRotation(kAfterCooldown);
  EXPECT_EQ(orientations.CurrentOrientation(), kLandscape);
  device.Turn();
  orientations.RecheckRotation(kAfterCooldown);
  orientations.RecheckRotation(kAfterCooldown);
  EXPECT_EQ(orientations.CurrentOrientation(), kPortrait);
  EXPECT_EQ(window.width, 540);
  EXPECT_EQ(window.height, 960);
}

TEST_P(DesktopDeviceTest, AChosenLandscapeTurnsTheWindowOnlyOnTheDesktop) {
  orientations.RequestSwitchOrientation(Orientation::LANDSCAPE, {});
  EXPECT_EQ(orientations.CurrentOrientation(), kLandscape);
  const bool turned = window.width > window.height;
  EXPECT_EQ(turned, !GetParam().browser);
  EXPECT_EQ(device.Screen(), board::DeviceOrientation::LandscapeLeft) << "the screen is the one set";
}

INSTANTIATE_TEST_SUITE_P(Windows, DesktopDeviceTest,
                         ::testing::Values(AutoCase{"Desktop", false}, AutoCase{"Browser", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell::app
