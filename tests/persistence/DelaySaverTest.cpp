/*
 * Feeds hand-made game time to a DelaySaver and counts how often its save callback runs, so no
 * real clock is involved. DelaySave starts a 20-minute wait, Tick uses it up, and cancel, pause,
 * quit or forceSave cut in on it. The fixture tests share one counter raised by the callback; the
 * last two build their own saver because their callbacks call back into it or throw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "persistence/DelaySaver.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

constexpr double kMinute = 60.0;

class DelaySaverTest : public ::testing::Test {
 protected:
  int saves_ = 0;
  DelaySaver saver_{[this] { ++saves_; }};
};

TEST_F(DelaySaverTest, SavesOnceWhenTwentyMinutesOfGameTimeHavePassed) {
  saver_.DelaySave();
  // 1199.5 s leave half a second. The next step lands exactly on 1200 s, so reaching the end is
  // enough to save.
  saver_.Tick(20 * kMinute - 0.5);
  EXPECT_EQ(saves_, 0);
  saver_.Tick(0.5);
  EXPECT_EQ(saves_, 1);
  EXPECT_FALSE(saver_.IsWaiting());
  saver_.Tick(60 * kMinute);
  EXPECT_EQ(saves_, 1);
}

TEST_F(DelaySaverTest, SecondRequestDuringTheWaitKeepsTheFirstEnd) {
  saver_.DelaySave();
  saver_.Tick(10 * kMinute);
  saver_.DelaySave();
  saver_.Tick(10 * kMinute);
  EXPECT_EQ(saves_, 1);  // 20 minutes after the first call
  // Now 20 minutes after the second request: a second queued wait would save here.
  saver_.Tick(10 * kMinute);
  EXPECT_EQ(saves_, 1);
}

TEST_F(DelaySaverTest, FrameStepsAddUp) {
  saver_.DelaySave();
  // 71940 frames make 1199 s. The 61 below pass 1200 s by one frame, because summed steps of 1/60
  // carry rounding error.
  for (int frame = 0; frame < 60 * 1199; ++frame) saver_.Tick(1.0 / 60.0);
  EXPECT_EQ(saves_, 0);
  for (int frame = 0; frame < 61; ++frame) saver_.Tick(1.0 / 60.0);
  EXPECT_EQ(saves_, 1);
}

TEST_F(DelaySaverTest, PausedGameTimeAndBadStepsDoNotAdvance) {
  saver_.DelaySave();
  for (const double step : {0.0, -5000.0, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()}) {
    saver_.Tick(step);
  }
  EXPECT_EQ(saves_, 0);
  EXPECT_EQ(saver_.Remaining(), DelaySaver::DelayInSeconds);
}

TEST_F(DelaySaverTest, CancelStopsTheWaitWithoutSaving) {
  saver_.DelaySave();
  saver_.Tick(15 * kMinute);
  saver_.CancelCurrentDelaySaveIfAny();
  saver_.Tick(60 * kMinute);
  EXPECT_EQ(saves_, 0);
  saver_.DelaySave();  // a new wait starts from the full delay
  // Had the 15 minutes before the cancel still counted, this step would save.
  saver_.Tick(19 * kMinute);
  EXPECT_EQ(saves_, 0);
}

TEST_F(DelaySaverTest, PauseOrQuitSavesAPendingWaitAtOnceAndOnlyThen) {
  saver_.OnApplicationPause();
  saver_.OnApplicationQuit();
  EXPECT_EQ(saves_, 0);  // nothing pending: nothing written

  saver_.DelaySave();
  saver_.OnApplicationPause();
  EXPECT_EQ(saves_, 1);
  saver_.Tick(60 * kMinute);
  EXPECT_EQ(saves_, 1);

  saver_.DelaySave();
  saver_.OnApplicationQuit();
  EXPECT_EQ(saves_, 2);
}

TEST_F(DelaySaverTest, ForceSaveSavesNowAndLeavesTheWait) {
  saver_.DelaySave();
  saver_.forceSave();
  EXPECT_EQ(saves_, 1);
  saver_.Tick(20 * kMinute);
  EXPECT_EQ(saves_, 2);
}

TEST(DelaySaver, SaveMayCancelOrRequestAgainFromInside) {
  int saves = 0;
  DelaySaver saver{nullptr};
  // Assigned after construction because the lambda refers to the saver itself.
  saver.ForceSave = [&] {
    ++saves;
    saver.CancelCurrentDelaySaveIfAny();  // as the profile's own save does
    saver.DelaySave();
  };
  saver.DelaySave();
  saver.Tick(20 * kMinute);
  EXPECT_EQ(saves, 1);
  // The old wait must end before the callback runs; clearing it afterwards would wipe out the
  // request made inside.
  EXPECT_TRUE(saver.IsWaiting());
  saver.Tick(20 * kMinute);
  EXPECT_EQ(saves, 2);
}

TEST(DelaySaver, FailedTimedSaveIsLoggedNotThrown) {
  LogCapture log;
  DelaySaver saver{[] { throw std::runtime_error("disk full"); }};
  saver.DelaySave();
  EXPECT_NO_THROW(saver.Tick(20 * kMinute));
  saver.DelaySave();
  EXPECT_NO_THROW(saver.OnApplicationPause());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));
  EXPECT_THROW(saver.forceSave(), std::runtime_error);  // an explicit save reports to its caller
}

}  // namespace
}  // namespace freecell
