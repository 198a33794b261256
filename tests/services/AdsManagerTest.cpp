// The ads on our house network, on the manual clock: the gate before a new
// deal, the interstitial's completion exactly once (closed, replaced, or
// never closed), turns reloading the interstitial only, one retry chain per
// slot on a network that never loads, and the banner's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/platform/Headless.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/ads/HouseAdView.h"
#include "testing/HeadlessGame.h"
#include "testing/LogCapture.h"
#include "ui/Skin.h"

namespace freecell::services {
namespace {

// One banner and one interstitial, so a test knows which ad each slot gets: opening the banner
// must hand over DailyDeal.
constexpr const char* kTable =
    "Id,Kind,Feature,Headline,Body,Action\n"
    "1,Banner,DailyDeal,A new deal every day,Play today,PLAY\n"
    "2,Interstitial,FourColour,The four-colour deck,Tell the suits apart,TRY IT\n";
// The header alone parses to a table without ads, so every load on the house network fails.
constexpr const char* kEmptyTable = "Id,Kind,Feature,Headline,Body,Action\n";

// The ad views still need a canvas, so the harness is built, but with its display turned off.
engine::HeadlessHarness::Options NoWindow() {
  engine::HeadlessHarness::Options options;
  options.display = false;
  return options;
}

// A game without a screen whose ads come from the house network.
class AdsWorld {
 public:
  // The network takes the game's scheduler here, which works because game_ is declared, and so
  // built, before harness_ and network_. The manager comes last: its setup holds plain pointers
  // into the game and the network, and the declaration order destroys ads_ before either of them.
  explicit AdsWorld(const char* table = kTable)
      : harness_(NoWindow()),
        network_(harness_.Canvas(), ui::Skin{}, game_->Scheduler(), HouseAdTable::Parse(table)) {
    AdsManager::Setup setup;
    setup.Network = &network_;
    setup.Scheduler = &game_->Scheduler();
    setup.Analytics = &game_->Services();
    // Read at each call rather than copied, so the manager follows the current value of portrait.
    setup.IsPortrait = [this] { return portrait; };
    setup.OrientationChanges = &game_->Controller().OnOrientationChange;
    setup.InterstitialId = "house-interstitial";
    setup.BannerId = "house-banner";
    ads_ = std::make_unique<AdsManager>(setup);
    ads_->Start();
  }

  void Advance(double seconds) { game_->Scheduler().Advance(seconds); }
  void Turn(bool toPortrait) {
    // The flag changes before the event is raised, so a handler that asks IsPortrait already gets
    // the new side.
    portrait = toPortrait;
    game_->Controller().NotifyOnOrientationChange(toPortrait ? Orientation::POTRAIT : Orientation::LANDSCAPE);
  }
  // Null when the manager has no interstitial view, so callers test it before use.
  HouseAdView* Interstitial() { return dynamic_cast<HouseAdView*>(ads_->InterstitialView()); }

  // A deal on the table that has been played `seconds` with `moves` moves.
  void Played(float seconds, int moves) {
    game_->View().SetTimePlaying(seconds);
    game_->Board().MyResult.Moves = moves;
  }

  bool portrait = true;
  // Only the address of adsPort_ is taken here, as it is built after game_; the game may keep the
  // pointer but must not call through it while it is being constructed.
  std::unique_ptr<HeadlessGame> game_ = [this] {
    HeadlessModel model;
    model.Ads = &adsPort_;
    return std::make_unique<HeadlessGame>(nullptr, nullptr, 1, 0.3f, model);
  }();
  engine::HeadlessHarness harness_;
  HouseAdNetwork network_;
  std::unique_ptr<AdsManager> ads_;

 private:
  // The controller holds its ads port before the manager exists.
  struct Forward final : AdsPort {
    AdsWorld* world;
    explicit Forward(AdsWorld* w) : world(w) {}
    void RequestShowIntersitialAds(std::function<void()> onClosed) override {
      // ads_ is looked up at the time of the call, which lets the controller hold this port before
      // the manager exists. A request is valid only once the AdsWorld constructor has made ads_.
      world->ads_->RequestShowIntersitialAds(std::move(onClosed));
    }
  } adsPort_{this};
};

// Each case builds a fresh world and goes through the controller, whose request reaches the
// manager by way of the forwarding port. The first two cases each miss one limit while well past
// the other, so both are needed; exactly 10 s and 10 moves pass, so both limits are inclusive.
TEST(AdsManagerTest, TheGateShowsAnInterstitialOnlyAfterTenSecondsAndTenMoves) {
  const struct {
    float seconds;
    int moves;
    bool shown;
  } cases[] = {{9.0f, 30, false}, {60.0f, 9, false}, {10.0f, 10, true}};
  for (const auto& c : cases) {
    AdsWorld world;
    world.ads_->RequestAds();
    world.game_->Controller().InitGamePlay();
    world.Advance(5);
    ASSERT_TRUE(world.Interstitial() && world.Interstitial()->IsLoaded());
    // Forgets what start-up and loading sent, so the analytics counts below belong to this request
    // alone.
    world.game_->Requests().Clear();
    world.Played(c.seconds, c.moves);
    // MyResult.Moves shows whether the deal has changed: it drops to 0 with a new deal and keeps
    // the played count while the ad holds the deal back.
    world.game_->Controller().RequestLoadNewDeal(false);
    world.Advance(0.1);
    EXPECT_EQ(world.ads_->IsInterstitialShowing(), c.shown) << c.seconds << " s, " << c.moves << " moves";
    EXPECT_EQ(world.game_->Requests().Count("analytics", "af_ad_view"), c.shown ? 1 : 0);
    EXPECT_EQ(world.game_->Requests().Count("analytics", "ad_watched"), c.shown ? 1 : 0);
    if (!c.shown) {
      EXPECT_EQ(world.game_->Board().MyResult.Moves, 0) << "the next deal is dealt at once";
      continue;
    }
    // The deal waits for the ad; the close button waits for its countdown.
    EXPECT_EQ(world.game_->Board().MyResult.Moves, 10);
    HouseAdView* ad = world.Interstitial();
    EXPECT_TRUE(ad->Root()->ActiveSelf());
    ad->ClickClose();
    EXPECT_TRUE(ad->Root()->ActiveSelf()) << "no close before the countdown ends";
    world.Advance(HouseAdNetwork::kCloseCountdownSeconds);
    EXPECT_TRUE(ad->CanClose());
    ad->ClickClose();
    EXPECT_FALSE(ad->Root()->ActiveSelf());
    // Completion follows the close by a fixed delay rather than at the click; the extra 0.05 s
    // steps just past it.
    world.Advance(AdsManager::kCompleteAfterCloseSeconds + 0.05);
    EXPECT_FALSE(world.ads_->IsInterstitialShowing());
    EXPECT_EQ(world.game_->Board().MyResult.Moves, 0) << "closed: the new deal is dealt";
    // Taken after the completion but before the reload, so the next second must add exactly one
    // load.
    const int loads = world.ads_->InterstitialLoads();
    world.Advance(1);
    EXPECT_EQ(world.ads_->InterstitialLoads(), loads + 1) << "a fresh interstitial is loaded after a close";
    EXPECT_TRUE(world.Interstitial()->IsLoaded());
  }
}

// The completion callback is counted along two paths: an ad left open until its time-out, and a
// second request made while an ad is showing. The counts are checked again after more time has
// passed, to catch a timer or a close that would complete a request twice.
TEST(AdsManagerTest, AnInterstitialThatNeverClosesStillLetsTheDealChangeOnce) {
  LogCapture log;
  AdsWorld world;
  world.ads_->RequestAds();
  world.game_->Controller().InitGamePlay();
  world.Advance(5);
  int completed = 0;
  world.ads_->RequestShowIntersitialAds([&completed] { ++completed; });
  ASSERT_TRUE(world.ads_->IsInterstitialShowing());
  world.Advance(AdsManager::kInterstitialTimeoutSeconds - 1);
  EXPECT_EQ(completed, 0);
  // This brings the total to half a second past the time-out, after the check one second short of
  // it.
  world.Advance(1.5);
  EXPECT_EQ(completed, 1) << "the time-out completes it";
  EXPECT_TRUE(log.Contains("never closed"));
  // A close reported late completes nothing a second time.
  world.Advance(10);
  // The view may have gone or been replaced since the time-out, hence the null test.
  if (HouseAdView* ad = world.Interstitial()) ad->ClickClose();
  world.Advance(1);
  EXPECT_EQ(completed, 1);

  // Asked again while one shows: the first completes at once, the second too.
  ASSERT_TRUE(world.Interstitial()->IsLoaded());
  int first = 0, second = 0;
  world.ads_->RequestShowIntersitialAds([&first] { ++first; });
  world.ads_->RequestShowIntersitialAds([&second] { ++second; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  world.Advance(120);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// Load counts tell the slots apart. Two requests give two loads each, then a turn adds one to the
// interstitial only, making 3; a handler subscribed again by the second request would make it 4.
TEST(AdsManagerTest, ATurnReloadsTheInterstitialButNotTheBanner) {
  AdsWorld world;
  world.ads_->RequestAds();
  world.ads_->RequestAds();  // the sign-in answered twice
  world.Advance(1.5);
  EXPECT_EQ(world.ads_->InterstitialLoads(), 2);
  EXPECT_EQ(world.ads_->BannerLoads(), 2);
  world.Turn(false);
  EXPECT_EQ(world.ads_->InterstitialLoads(), 3) << "one handler, one load per turn";
  EXPECT_EQ(world.ads_->BannerLoads(), 2);
  EXPECT_EQ(world.ads_->BannerView(BannerOrientation::Landscape), nullptr);

  // The next banner request loads the landscape banner it does not have yet.
  world.ads_->RequestShowBanner({}, {});
  EXPECT_EQ(world.ads_->BannerLoads(), 3);
  ASSERT_NE(world.ads_->BannerView(BannerOrientation::Landscape), nullptr);
  EXPECT_EQ(world.ads_->GetHeightBanner(), 0.0f) << "not loaded yet";
  world.Advance(0.1);
  EXPECT_EQ(world.ads_->GetHeightBanner(), HouseAdNetwork::kBannerHeight);
  // The landscape banner is hidden before turning back. The portrait height is then available at
  // once, without a new load, because that banner was loaded at the start.
  world.ads_->RequestHideBanner();
  world.Turn(true);
  EXPECT_EQ(world.ads_->GetHeightBanner(), HouseAdNetwork::kBannerHeight) << "portrait, measured once loaded";
}

// Counts loads over a fixed span to show that retries do not pile up. The first request and three
// turns make 4 interstitial loads, and the next 20 s add 20 / 5 = 4. If each turn left the older
// retry running, four chains side by side would add about 16.
TEST(AdsManagerTest, ANetworkThatNeverLoadsIsRetriedEveryFiveSecondsOnOneChainPerSlot) {
  LogCapture log;
  AdsWorld world(kEmptyTable);
  world.ads_->RequestAds();
  world.Advance(0.1);
  EXPECT_TRUE(world.ads_->IsRetryPending(false));
  EXPECT_TRUE(world.ads_->IsRetryPending(true));
  EXPECT_TRUE(log.Contains("AdsManger HandleAdFailedToLoad: no house banner"));
  world.Advance(1.0);
  // Turns while offline: each starts a load, which cancels the waiting retry.
  for (int i = 0; i < 3; ++i) {
    // The first turn reports portrait although the world is already in portrait; it still counts
    // as a turn and starts a load.
    world.Turn(i % 2 == 0);
    world.Advance(0.1);
  }
  const int interstitials = world.ads_->InterstitialLoads();
  const int banners = world.ads_->BannerLoads();
  EXPECT_EQ(interstitials, 4);
  world.Advance(20.0);
  EXPECT_EQ(world.ads_->InterstitialLoads(), interstitials + 4) << "one load every 5 s, not one per failure";
  EXPECT_EQ(world.ads_->BannerLoads(), banners + 4);

  // With no interstitial the gate goes on at once.
  int completed = 0;
  // With nothing to show, the callback runs before the request returns, so no time is advanced
  // before the check.
  world.ads_->RequestShowIntersitialAds([&completed] { ++completed; });
  EXPECT_EQ(completed, 1);
}

// OnBannerLoadCompleted is raised when the banner's ad is opened, not when a load completes, so
// the count must stay 0 after loading and reach 1 only after the click. The feature name travels
// separately, through the network's OnFeatureChosen.
TEST(AdsManagerTest, OpeningTheBannersAdRaisesItsEventAndHandsOverTheFeature) {
  AdsWorld world;
  std::vector<std::string> chosen;
  world.network_.OnFeatureChosen = [&chosen](const std::string& feature) { chosen.push_back(feature); };
  int opened = 0;
  ScopedSubscription onOpened(world.ads_->OnBannerLoadCompleted(), [&opened] { ++opened; });
  world.ads_->RequestAds();
  world.Advance(0.1);
  EXPECT_EQ(opened, 0) << "a completed load raises nothing";
  int shown = 0;
  world.ads_->RequestShowBanner([&shown] { ++shown; }, {});
  EXPECT_EQ(shown, 1) << "at once";
  auto* banner = dynamic_cast<HouseAdView*>(world.ads_->BannerView(BannerOrientation::Portrait));
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->Root()->ActiveSelf());
  banner->ClickAction();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(chosen, std::vector<std::string>{"DailyDeal"});
  world.ads_->RequestHideBanner();
  EXPECT_FALSE(banner->Root()->ActiveSelf());
  // The same view object is still there after hiding, with its root inactive, so the click reaches
  // it but must raise nothing.
  banner->ClickAction();
  EXPECT_EQ(opened, 1) << "a hidden banner cannot be opened";
}

TEST(HouseAdTableTest, ReadsTheShippedKindsAndSkipsBrokenRows) {
  LogCapture log;
  const HouseAdTable table = HouseAdTable::Parse(
      "Id,Kind,Feature,Headline,Body,Action\n"
      "1,Banner,Theme,New looks,Pick one,LOOK\n"
      "2,Popup,Theme,Wrong kind,x,y\n"
      "3,Interstitial,DailyDeal,,no headline,PLAY\n"
      "4,Interstitial,DailyDeal,Daily challenge,Every day,PLAY\n");
  ASSERT_EQ(table.Banners().size(), 1u);
  ASSERT_EQ(table.Interstitials().size(), 1u);
  EXPECT_EQ(table.Interstitials()[0].Headline, "Daily challenge");
  EXPECT_TRUE(log.Contains("line 3"));
  EXPECT_TRUE(log.Contains("line 4"));
}

TEST(HouseAdTableTest, TheShippedTablePromotesEachFeatureInBothKinds) {
  // The path is relative to the working directory, so the test needs to start at the root of the
  // source tree.
  std::ifstream in("data/Config/HouseAds.csv");
  ASSERT_TRUE(in) << "run from the source tree";
  std::stringstream text;
  text << in.rdbuf();
  LogCapture log;
  const HouseAdTable table = HouseAdTable::Parse(text.str());
  // A skipped row leaves a log line, so an empty log means no row was dropped.
  EXPECT_TRUE(log.Lines().empty()) << "every shipped row reads";
  for (const char* feature : {"DailyDeal", "Theme", "FourColour"}) {
    // Both lists are searched for each feature, so a feature promoted in only one kind fails.
    for (const auto& list : {table.Banners(), table.Interstitials()}) {
      EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const HouseAd& ad) { return ad.Feature == feature; }))
          << feature;
    }
  }
}

}  // namespace
}  // namespace freecell::services
