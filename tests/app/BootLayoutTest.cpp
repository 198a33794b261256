// The loading screen's layout: the saved setting, else the orientation
// manager, else (not settled yet) the window's shape; never none.
#include "app/boot/BootLayout.h"

#include <gtest/gtest.h>

namespace freecell::app {
namespace {

// One row of the table: the inputs of ChooseBootLayout and the layout it should return. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct LayoutCase {
  const char* name;
  Orientation saved;
  int screen;  // the manager's code
  int width, height;
  BootLayout expected;
};

class BootLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BootLayoutTest, ChoosesOne) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(ChooseBootLayout(c.saved, c.screen, c.width, c.height), c.expected);
}

// The first two rows set the saved choice against both the manager's code and the window, and the
// next two set the code against the window, so a wrong order of precedence fails. Codes 0 and 5
// leave the choice to the window's shape, where a square counts as portrait.
INSTANTIATE_TEST_SUITE_P(
    Cases, BootLayoutTest,
    ::testing::Values(
        LayoutCase{"SavedLandscapeInATallWindow", Orientation::LANDSCAPE, 1, 540, 960, BootLayout::Landscape},
        LayoutCase{"SavedPortraitInAWideWindow", Orientation::POTRAIT, 3, 960, 540, BootLayout::Portrait},
        LayoutCase{"AutoHeldPortrait", Orientation::AUTO, 1, 960, 540, BootLayout::Portrait},
        LayoutCase{"AutoHeldLandscape", Orientation::AUTO, 3, 540, 960, BootLayout::Landscape},
        LayoutCase{"AutoLandscapeRightInAWideWindow", Orientation::AUTO, 4, 960, 540, BootLayout::Landscape},
        LayoutCase{"AutoUnknownInASquareWindow", Orientation::AUTO, 0, 800, 800, BootLayout::Portrait},
        LayoutCase{"AutoLyingFlatInATallWindow", Orientation::AUTO, 5, 540, 960, BootLayout::Portrait},
        LayoutCase{"NoneSavedInAWideWindow", Orientation::NONE, 0, 960, 540, BootLayout::Landscape}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell::app
