/*
 * Drives the offline ads, analytics and profile store directly and judges them by the log text
 * they leave. Each test sets up its LogCapture before the service, so the capture is already in
 * place when the service writes.
 */
#include <gtest/gtest.h>

#include "app/offline/LogAnalytics.h"
#include "app/offline/OfflineAds.h"
#include "app/offline/OfflineProfileStore.h"
#include "testing/LogCapture.h"

namespace freecell::app {
namespace {

TEST(OfflineServicesTest, AnInterstitialNeverLoadsAndTheGameGoesOnAtOnce) {
  LogCapture log;
  OfflineAds ads;
  int closed = 0;
  // The close callback has to run inside this call, exactly once: no frame or wait follows before
  // the count is checked.
  ads.RequestShowIntersitialAds([&closed] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(log.Contains("none loads"));
}

TEST(OfflineServicesTest, AnalyticsEventsAreWrittenToTheLog) {
  LogCapture log;
  LogAnalytics analytics;
  analytics.LogEvent("level_start", {{"tier", "1"}, {"map", "Map_3"}});
  analytics.LogEvent("app_open", {});
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Analytics event level_start {tier=1, map=Map_3}"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Analytics event app_open"));
}

TEST(OfflineServicesTest, TheOnlineStoreIsNeverReachableAndSaysWhatItDidNotSend) {
  LogCapture log;
  OfflineProfileStore online;
  EXPECT_FALSE(online.IsNetworkReachable());
  online.PostUserProfile("player-1", "{}");
  EXPECT_TRUE(log.Contains("player-1 not sent"));
}

}  // namespace
}  // namespace freecell::app
