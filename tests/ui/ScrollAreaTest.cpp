// The scroll area: following the finger, taking a drag over from a button,
// coasting after the release, the wheel, the ends and the clip.
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/ScrollArea.h"

namespace freecell::ui {
namespace {

class ScrollAreaTest : public testing::UiTest {
 protected:
  static constexpr float kRow = 200.0f;
  static constexpr int kRows = 10;

  ScrollAreaTest() : area(ScrollArea::Create(Canvas(), "Scroll", {400, 600})) {
    area.SetContentLength(kRow * kRows);
    for (int i = 0; i < kRows; ++i) {
      Button& row = Button::Create(area.Content(), "Row" + std::to_string(i), skin, ButtonKind::Secondary,
                                   std::to_string(i), {380, kRow - 20});
      row.GetNode().SetAnchor({0.5f, 1});
      row.GetNode().SetPosition({0, -kRow * (i + 0.5f)});
      row.AddListener([this, i](engine::XButton&) { clicked.push_back(i); });
    }
    h.Frame();
  }

  // A slow drag by `dy` layout units, held still at the end before release.
  void Drag(Vec2 from, float dy, bool holdBeforeRelease = true) {
    h.Press(from);
    h.DragTo(from + Vec2{0, dy}, 10);
    if (holdBeforeRelease) h.Frames(20);
    h.Release(from + Vec2{0, dy});
  }

  ScrollArea& area;
  std::vector<int> clicked;
};

TEST_F(ScrollAreaTest, ATapOnARowClicksIt) {
  h.Tap({0, 200});  // row 0 spans 300..100 from the area's centre
  EXPECT_EQ(clicked, std::vector<int>{0});
  EXPECT_FLOAT_EQ(area.Offset(), 0.0f);
}

TEST_F(ScrollAreaTest, ADragThatStartsOnARowScrollsAndDoesNotClick) {
  Drag({0, 200}, 300);
  EXPECT_TRUE(clicked.empty());
  EXPECT_NEAR(area.Offset(), 300.0f - ScrollArea::kDragThreshold, 1.0f) << "content follows the finger";
}

TEST_F(ScrollAreaTest, AFlingCoastsOnThenStops) {
  h.Press({0, -200});
  h.DragTo({0, 100}, 5);
  h.Release({0, 100});
  const float released = area.Offset();
  EXPECT_GT(area.Velocity(), 0.0f);
  h.Advance(0.3f);
  EXPECT_GT(area.Offset(), released + 50.0f);
  h.Advance(4.0f);
  EXPECT_FLOAT_EQ(area.Velocity(), 0.0f);
  const float rest = area.Offset();
  h.Advance(0.5f);
  EXPECT_FLOAT_EQ(area.Offset(), rest);
}

TEST_F(ScrollAreaTest, ItNeverLeavesItsEnds) {
  Drag({0, 0}, -500);
  EXPECT_FLOAT_EQ(area.Offset(), 0.0f);
  area.SetNormalized(1.0f);
  EXPECT_FLOAT_EQ(area.Offset(), kRow * kRows - 600.0f);
  Drag({0, -250}, 500);
  h.Advance(2.0f);
  EXPECT_FLOAT_EQ(area.Offset(), area.MaxOffset());
}

TEST_F(ScrollAreaTest, TheWheelScrollsAStepANotch) {
  h.Scroll({0, 0}, {0, -2});  // towards the user: further down the list
  EXPECT_FLOAT_EQ(area.Offset(), 2 * ScrollArea::kWheelStep);
  h.Scroll({0, 0}, {0, 1});
  EXPECT_FLOAT_EQ(area.Offset(), ScrollArea::kWheelStep);
  h.Scroll({600, 0}, {0, -1});  // not over the area
  EXPECT_FLOAT_EQ(area.Offset(), ScrollArea::kWheelStep);
}

TEST_F(ScrollAreaTest, RowsOutsideTheViewAreClippedAway) {
  // Row 5 lies below the view at first: a tap where it would be hits nothing.
  h.Tap({0, -900 - 100 + 300});  // y = -700, below the view's bottom at -300
  EXPECT_TRUE(clicked.empty());
  area.SetOffset(kRow * 3);
  h.Frame();
  h.Tap({0, 200});
  EXPECT_EQ(clicked, std::vector<int>{3});
}

}  // namespace
}  // namespace freecell::ui
