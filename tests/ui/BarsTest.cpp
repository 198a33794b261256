// Bars, filled pictures, panels, badges and page dots.
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/TextView.h"
#include "ui/Badge.h"
#include "ui/FilledImage.h"
#include "ui/PageDots.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace freecell::ui {
namespace {

using testing::UiTest;

// Builds each widget on the test canvas with the shared skin, sets a value and reads back what the
// widget then shows. Values out of range are expected to be clamped when they are set, so the
// getters return the clamped value and not the one passed in. Tweens move on only as the harness h
// runs frames or advances the time, which is why those tests step it before they look.
class BarsTest : public UiTest {};

TEST_F(BarsTest, TheFillCoversTheValuesShareOfTheGroove) {
  // NaN compares false with everything, so an ordinary clamp may let it through; it has to count
  // as empty. Infinity is above the range and ends up at full like 1.7.
  const struct {
    const char* name;
    float value, shown;
  } cases[] = {{"empty", 0.0f, 0.0f},         {"half", 0.5f, 0.5f},   {"full", 1.0f, 1.0f},
               {"over full", 1.7f, 1.0f},      {"below empty", -0.2f, 0.0f},
               {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {"a division by zero", std::numeric_limits<float>::infinity(), 1.0f}};
  ProgressBar& bar = ProgressBar::Create(Canvas(), "Slider", skin, {608, 48});
  // The bar is 608 wide and 8 of that is rim, so a value of 0.5 must give a fill 300 wide.
  const float room = 600.0f;  // the groove less its rim
  for (const auto& c : cases) {
    bar.SetValue(c.value);
    EXPECT_FLOAT_EQ(bar.Value(), c.shown) << c.name;
    // An empty bar switches its fill off instead of shrinking it to nothing, so the width is
    // measured only above zero.
    EXPECT_EQ(bar.Fill()->ActiveSelf(), c.shown > 0) << c.name;
    if (c.shown > 0) {
      EXPECT_NEAR(bar.Fill()->Size().x, room * c.shown, 0.01f) << c.name;
    }
  }
}

TEST_F(BarsTest, ABarTweensFromWhereItIsToItsTarget) {
  ProgressBar& bar = ProgressBar::Create(Canvas(), "Slider", skin, {600, 48});
  bar.SetValue(0.2f);
  bool done = false;
  // Linear easing makes the midpoint easy to work out: after 0.15 of 0.3 seconds the bar is
  // halfway from 0.2 to 0.8, at 0.5. The tolerance below allows for the extra frame.
  bar.TweenValue(0.8f, 0.3f).SetEase(engine::Ease::Linear).OnComplete([&] { done = true; });
  h.Frame();
  h.Advance(0.15f);
  EXPECT_NEAR(bar.Value(), 0.5f, 0.05f);
  // The total is now past 0.3 seconds, so the tween must have stopped exactly on its target.
  h.Advance(0.2f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(bar.Value(), 0.8f);
}

TEST_F(BarsTest, AFilledPictureCropsToItsAmount) {
  FilledImage& meter = FilledImage::Create(Canvas(), "Meter", skin.BarTrack, skin.BarFill, {400, 40});
  meter.SetAmount(2.0f);
  EXPECT_FLOAT_EQ(meter.Amount(), 1.0f);
  EXPECT_EQ(meter.Front().GetType(), engine::ImageView::Type::Filled);
  meter.TweenAmount(0.25f, 0.2f);
  h.Advance(0.3f);
  EXPECT_FLOAT_EQ(meter.Amount(), 0.25f);
}

TEST_F(BarsTest, APanelShowsItsTitleOnlyWhenItHasOne) {
  Panel& panel = Panel::Create(Canvas(), "Board", skin, {860, 560}, "RESULT");
  EXPECT_EQ(panel.Title().Text(), "RESULT");
  EXPECT_TRUE(panel.Title().GetNode().ActiveSelf());
  panel.SetTitle("");
  EXPECT_FALSE(panel.Title().GetNode().ActiveSelf());
}

TEST_F(BarsTest, ABadgeCountsAndHidesAtZero) {
  Badge& badge = Badge::Create(Canvas(), "NotifyGoal", skin);
  EXPECT_FALSE(badge.GetNode().ActiveSelf());
  badge.SetCount(3);
  EXPECT_TRUE(badge.GetNode().ActiveSelf());
  EXPECT_EQ(badge.CountText().Text(), "3");
  badge.SetCount(0);
  EXPECT_FALSE(badge.GetNode().ActiveSelf());
  // The count is still 0 here, so the new setting has to take effect at once, without another
  // SetCount.
  badge.SetHideAtZero(false);
  EXPECT_TRUE(badge.GetNode().ActiveSelf());
}

TEST_F(BarsTest, PageDotsLightTheCurrentPageOnly) {
  PageDots& dots = PageDots::Create(Canvas(), "Dots", skin, 5);
  dots.SetCurrent(3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dots.IsLit(i), i == 3) << i;
  // Five pages have the indices 0 to 4, so 9 becomes 4.
  dots.SetCurrent(9);
  EXPECT_EQ(dots.Current(), 4) << "clamped to the last page";
  // Fewer pages can leave the current index out of range: 4 is pulled back to 2, the last of
  // three.
  dots.SetCount(3);
  EXPECT_EQ(dots.Count(), 3);
  EXPECT_EQ(dots.Current(), 2);
  // Lets a frame pass before the children are counted, so that the removed dots have had their
  // chance to go.
  h.Frame();
  EXPECT_EQ(dots.GetNode().ChildCount(), 3u) << "the old dots are gone";
}

}  // namespace
}  // namespace freecell::ui
