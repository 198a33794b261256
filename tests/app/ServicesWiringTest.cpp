// The game on its platform services: the house interstitial over
// everything, swallowing taps until it is closed; the banner under the
// settings; the game's own events reaching our server with the account's
// token; and a build with ads off never showing one.
#include <gtest/gtest.h>


#include "OnlineApp.h"
#include "TestServer.h"
#include "app/GameApp.h"
#include "engine/platform/Headless.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/ads/HouseAdView.h"
#include "services/analytics/TrackingLog.h"
#include "support/TempFolder.h"
#include "ui/Button.h"

namespace freecell::app {
namespace {

using server::testing::Engine;
using server::testing::TestServer;

GameAppOptions Options(const std::filesystem::path& folder, bool ads) {
  GameAppOptions options;
  options.DataFolder = "data";
  options.PrivateFolder = folder;
  options.RandomSeed = 3;
  options.Ads = ads;
  return options;
}

// A new player's game, started and two seconds in (the first deal dealt,
// the house ads loaded when they are on).
struct StartedGame {
  explicit StartedGame(bool ads) : game(h.GetEngine(), Options(folder.Path(), ads)) {
    game.Start();
    h.Advance(2.0f);
  }
  testing::TempFolder folder;
  engine::HeadlessHarness h;
  GameApp game;
};

TEST(ServicesWiringTest, TheInterstitialCoversTheGameUntilItsCloseButtonIsTapped) {
  StartedGame started(true);
  engine::HeadlessHarness& h = started.h;
  GameApp& game = started.game;
  services::AdsManager* ads = game.Ads();
  ASSERT_NE(ads, nullptr);
  auto* view = dynamic_cast<services::HouseAdView*>(ads->InterstitialView());
  ASSERT_TRUE(view != nullptr && view->IsLoaded()) << "the house interstitial loads from the shipped table";

  int completed = 0;
  ads->RequestShowIntersitialAds([&completed] { ++completed; });
  h.Advance(0.5f);
  const int popups = game.Popups().TotalPopupOnStack();
  h.Tap(Vec2{0, -700});  // the board's bottom bar, under the veil
  h.Tap(&view->CloseButton()->GetNode());
  h.Advance(0.5f);
  EXPECT_EQ(game.Popups().TotalPopupOnStack(), popups) << "the veil swallows taps meant for the board";
  EXPECT_EQ(completed, 0) << "the close button waits for its countdown";
  h.Advance(static_cast<float>(services::HouseAdNetwork::kCloseCountdownSeconds));
  h.Tap(&view->CloseButton()->GetNode());
  h.Advance(0.2f);  // the deal goes on 0.1 s after the close; the next ad loads later
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ads->IsInterstitialShowing());
  EXPECT_FALSE(view->Root() != nullptr && view->Root()->ActiveInTree());
  h.Advance(1.0f);  // the closed one is replaced: the view above is gone now
  auto* next = dynamic_cast<services::HouseAdView*>(ads->InterstitialView());
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->Root() != nullptr && next->Root()->ActiveInTree());
}

// The back key over the interstitial is the ad's: during its countdown it
// closes nothing, then it closes the ad and only the ad; neither the popup
// under it nor the board (which would ask to leave) takes the same press.
TEST(ServicesWiringTest, OverTheInterstitialTheBackKeyGoesToTheAdAlone) {
  StartedGame started(true);
  engine::HeadlessHarness& h = started.h;
  GameApp& game = started.game;
  services::AdsManager* ads = game.Ads();
  ASSERT_NE(ads, nullptr);
  ASSERT_EQ(game.Popups().TotalPopupOnStack(), 1) << "the rules over a new player's first deal";
  const float countdown = static_cast<float>(services::HouseAdNetwork::kCloseCountdownSeconds);
  int completed = 0;
  for (const int popupsUnder : {1, 0}) {
    SCOPED_TRACE(popupsUnder == 1 ? "over the rules" : "over the bare board");
    ASSERT_TRUE(ads->InterstitialView() != nullptr && ads->InterstitialView()->IsLoaded());
    ads->RequestShowIntersitialAds([&completed] { ++completed; });
    h.Advance(0.5f);
    const int shown = completed;
    h.PressKey(engine::Key::Back);
    h.Advance(0.5f);
    EXPECT_TRUE(ads->IsInterstitialShowing()) << "the close waits for its countdown, and so does the back key";
    EXPECT_EQ(game.Popups().TotalPopupOnStack(), popupsUnder);
    h.Advance(countdown);
    h.PressKey(engine::Key::Back);
    h.Advance(0.2f);
    EXPECT_EQ(completed, shown + 1) << "once its close works the back key closes the ad";
    EXPECT_FALSE(ads->IsInterstitialShowing());
    EXPECT_EQ(game.Popups().TotalPopupOnStack(), popupsUnder) << "the same press closed nothing under the ad";
    // The next press is the game's again: it closes the rules, or on the
    // bare board it asks to leave.
    h.PressKey(engine::Key::Back);
    h.Advance(1.0f);
    EXPECT_EQ(game.Popups().TotalPopupOnStack(), 1 - popupsUnder);
  }
}

TEST(ServicesWiringTest, TheBannerShowsUnderTheSettingsAndGoesWithThem) {
  StartedGame started(true);
  engine::HeadlessHarness& h = started.h;
  GameApp& game = started.game;
  game.PopupRequests().RequestShowPoupSetting();
  h.Advance(1.0f);
  services::AdView* banner = game.Ads()->BannerView(services::BannerOrientation::Portrait);
  ASSERT_NE(banner, nullptr);
  auto* house = dynamic_cast<services::HouseAdView*>(banner);
  ASSERT_TRUE(house && house->Root());
  EXPECT_TRUE(house->Root()->ActiveInTree());
  EXPECT_FLOAT_EQ(game.Ads()->GetHeightBanner(), services::HouseAdNetwork::kBannerHeight);
  game.PopupRequests().RequestHidePopupSetting();
  game.Ads()->RequestHideBanner();
  h.Advance(1.0f);
  EXPECT_FALSE(house->Root()->ActiveInTree());
}

TEST(ServicesWiringTest, WithAdsOffTheGameHasNoAdAtAll) {
  StartedGame started(false);
  GameApp& game = started.game;
  EXPECT_EQ(game.Ads(), nullptr);
  EXPECT_EQ(game.HouseAds(), nullptr);
}

TEST(ServicesWiringTest, TheGamesEventsReachTheServerUnderThePlayersAccount) {
  TestServer server(Engine::Sqlite);
  testing::TempFolder folder;
  OnlineApp online(folder.Path(), server.Base());
  GameApp& game = *online.app;
  auto stored = [&] {
    const auto rows = server.Inspect()->Query("SELECT COUNT(*) FROM events WHERE name = 'how_to_play'");
    return rows[0][0].value_or("0") != "0";
  };
  online.RunUntil(stored);
  ASSERT_TRUE(stored()) << "the rules shown over a new player's first deal are an event";
  const auto owners = server.Inspect()->Query("SELECT COUNT(DISTINCT uid) FROM events");
  EXPECT_EQ(owners[0][0], "1");
  EXPECT_TRUE(std::filesystem::exists(game.Tracking().Attribution().Path()));
}

}  // namespace
}  // namespace freecell::app
