// The loading screen on the manual clock: the order of start-up, the layout
// each saved orientation shows, the bar held at 0.9 until the board is ready,
// the fade, and the sign-in's answer handled whenever it comes (or never).
// First against a recording of the steps, then with the real game behind it.
#include "app/boot/BootGame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/boot/CoverUI.h"
#include "app/boot/GameBootSteps.h"
#include "app/boot/GameManager.h"
#include "board/orientation/OrientationDetectManager.h"
#include "core/GameController.h"
#include "core/ports/ServicePorts.h"
#include "engine/platform/Headless.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "model/ProfileJson.h"
#include "persistence/PreferenceKeys.h"
#include "popups/framework/PopupManager.h"
#include "persistence/PreferencesStore.h"
#include "support/TempFolder.h"

namespace freecell::app {
namespace {

using Manager = board::OrientationDetectManager;
// Held as a std::string because the preferences port takes its keys as one, and the counting
// store's map is indexed with it directly.
const std::string kFirstLoad(PreferenceKeys::KEY_FIRST_LOAD_APP);

// Preferences kept in a map. Each SetInt counts as a write even when the value stays the same, so
// a test can tell a needless rewrite from no write. Putting a value straight into the map leaves
// the count at 0.
class CountingPreferences final : public PreferencesPort {
 public:
  int GetInt(const std::string& key, int fallback) const override {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
  }
  void SetInt(const std::string& key, int value) override {
    values[key] = value;
    ++writes;
  }
  std::map<std::string, int> values;
  int writes = 0;
};

// The steps as a list of calls; the board loads when the test says so.
class RecordedSteps final : public BootSteps {
 public:
  PreferencesPort& Preferences() override { return preferences; }
  std::string AppVersion() override { return "1.2.3"; }
  // The comma operator records the call first and then yields the value after it, so one return
  // both logs the step and answers it. CheckRotationWithProfile below does the same.
  std::string UseDeviceIdAsUserId() override { return Call("id"), "device-7"; }
  void GetProfileSynceLocal() override { Call("profile"); }
  Orientation CheckRotationWithProfile() override { return Call("orientation"), saved; }
  int ScreenOrientation() override { return screen; }
  int WindowWidth() override { return width; }
  int WindowHeight() override { return height; }
  // Keeps the callback instead of calling it, so the test decides when the sign-in answers, with
  // what result, or that it never does. The id goes into the recorded text, which shows that the
  // device's id was passed on.
  void LoginAnonymous(const std::string& idUser, LoginAnswer a) override {
    Call("login " + idUser);
    answer = std::move(a);
  }
  // Calls done before returning, so whatever the boot does after a merge is already in the call
  // list when the test's answer() returns, with no frame in between.
  void RequestParseProfileData(const std::string& strData, const std::function<void()>& done) override {
    Call("merge " + strData);
    done();
  }
  void RequestLoadLocalProfileUser() override { Call("local"); }
  void NotifyOnLogingFirebaseCompleted() override { Call("notify"); }
  void RequestAds() override { Call("ads"); }
  void BeginLoadBoard() override { Call("load"); }
  float BoardLoadProgress() override { return progress; }
  // By default the board counts as loaded within this very call. With activatesAtOnce off, done
  // stays false until the test sets it, which separates "activated" from "finished loading".
  void AllowBoardActivation() override {
    Call("activate");
    if (activatesAtOnce) done = true;
  }
  bool IsBoardLoadDone() override { return done; }

  void Call(const std::string& name) { calls.push_back(name); }

  CountingPreferences preferences;
  // The defaults agree with each other: saved portrait, a portrait screen and a 540 by 960 window.
  // A test that changes none of them gets the portrait layout.
  Orientation saved = Orientation::POTRAIT;
  int screen = Manager::kScreenPortrait;
  int width = 540, height = 960;
  // 0.9 is the progress at which the board may be activated, so by default the first poll after
  // the load begins already finds it ready.
  float progress = 0.9f;
  bool activatesAtOnce = true;
  bool done = false;
  LoginAnswer answer;
  std::vector<std::string> calls;
};

// Members are destroyed in reverse order, so boot goes first, while the steps it was handed in
// Begin and the engine it was built on still exist. Keep boot last.
struct BootWorld {
  BootWorld() : h(Options()), boot(h.GetEngine()) {}
  static engine::HeadlessHarness::Options Options() {
    engine::HeadlessHarness::Options o;
    o.display = false;
    return o;
  }
  engine::HeadlessHarness h;
  RecordedSteps steps;
  BootGame boot;
};

// Past the slide, the loading and the fade of a board that is ready at once.
constexpr float kWholeStart = BootGame::kSlideSeconds + BootGame::kFillSeconds + BootGame::kFadeOutSeconds + 0.3f;

// Each world has its own preferences, so the second launch is imitated by planting the mark in the
// map by hand. That bypasses SetInt, and the count of 0 then speaks for Begin alone.
TEST(BootGameTest, TheFirstLaunchIsMarkedOnceAndLaterLaunchesWriteNothing) {
  {
    BootWorld first;
    first.boot.Begin(first.steps);
    EXPECT_EQ(first.steps.preferences.GetInt(kFirstLoad, 0), 1);
    EXPECT_EQ(first.steps.preferences.writes, 1);
  }
  BootWorld later;
  later.steps.preferences.values[kFirstLoad] = 1;
  later.boot.Begin(later.steps);
  EXPECT_EQ(later.steps.preferences.writes, 0);
}

TEST(BootGameTest, StartsInOrderAndSignsInOnlyOnceTheBarHasSlidIn) {
  BootWorld w;
  w.boot.Begin(w.steps);
  // No frame has run yet: these three steps happen inside Begin itself, and the layout is chosen
  // by the time it returns.
  EXPECT_EQ(w.steps.calls, (std::vector<std::string>{"id", "profile", "orientation"}));
  EXPECT_EQ(w.boot.VersionText(BootLayout::Portrait)->Text(), "Ver 1.2.3");
  EXPECT_EQ(w.boot.VersionText(BootLayout::Landscape)->Text(), "Ver 1.2.3");
  EXPECT_EQ(w.boot.GetState(), BootGame::State::LayoutChosen);
  EXPECT_EQ(w.boot.Black()->GetColor().a, 255);

  // Stops 0.05 s short of the end of the slide. The next advance of 0.1 s ends 0.05 s past it, so
  // the two checks stand on either side of the moment the bar arrives.
  w.h.Advance(BootGame::kSlideSeconds - 0.05f);
  EXPECT_LT(w.boot.ProgressBar(BootLayout::Portrait)->Position().x, 0.0f) << "still sliding in";
  EXPECT_EQ(w.steps.calls.size(), 3u) << "nothing starts before the bar is in";
  w.h.Advance(0.1f);
  EXPECT_FLOAT_EQ(w.boot.ProgressBar(BootLayout::Portrait)->Position().x, 0.0f);
  // Login comes before the load but does not hold it up: the answer is still unsent here. The load
  // and the activation both fit in the short advance because the recorded board reports 0.9 from
  // the start.
  EXPECT_EQ(w.steps.calls, (std::vector<std::string>{"id", "profile", "orientation", "login device-7", "load",
                                                     "activate"}));
  EXPECT_FALSE(w.steps.answer == nullptr) << "the sign-in is started, not waited for";

  w.h.Advance(kWholeStart);
  EXPECT_EQ(w.boot.GetState(), BootGame::State::Deactivated);
  EXPECT_FALSE(w.boot.IsShown());
  EXPECT_EQ(w.boot.Black()->GetColor().a, 0);
  EXPECT_FLOAT_EQ(w.boot.Progress(BootLayout::Portrait)->FillAmount(), 1.0f);
}

// Progress starts below 0.9 and activation no longer completes the load, so the bar meets two
// separate waits: first for the board to report 0.9, then for it to be done.
TEST(BootGameTest, TheBarHoldsAtNinetyPercentUntilTheBoardIsReady) {
  BootWorld w;
  w.steps.progress = 0.4f;
  w.steps.activatesAtOnce = false;
  w.boot.Begin(w.steps);
  // Halfway through the timed climb to 0.9 the fill should be about 0.9 / 2 = 0.45. The tolerance
  // of 0.03 allows for the clock moving in whole frames.
  w.h.Advance(BootGame::kSlideSeconds + BootGame::kProgressSeconds / 2);
  EXPECT_NEAR(w.boot.Progress(BootLayout::Portrait)->FillAmount(), 0.45f, 0.03f);
  // Runs well past the end of the climb, so a bar that kept creeping beyond the hold would be
  // caught.
  w.h.Advance(BootGame::kProgressSeconds + 5.0f);
  EXPECT_FLOAT_EQ(w.boot.Progress(BootLayout::Portrait)->FillAmount(), BootGame::kProgressHold);
  EXPECT_EQ(w.boot.GetState(), BootGame::State::Loading);
  EXPECT_EQ(w.steps.calls.back(), "load") << "not activated before it reports 0.9";

  w.steps.progress = 0.9f;
  // One frame is enough, because the progress is polled while loading. The state must still be
  // Loading half a second later, as done is false until the test sets it.
  w.h.Frame();
  EXPECT_EQ(w.steps.calls.back(), "activate");
  w.h.Advance(0.5f);
  EXPECT_EQ(w.boot.GetState(), BootGame::State::Loading) << "waits for the activated board to be done";
  w.steps.done = true;
  w.h.Advance(kWholeStart);
  EXPECT_EQ(w.boot.GetState(), BootGame::State::Deactivated);
}

TEST(BootGameTest, ABoardReadyAtOnceFillsTheBarWithoutWaitingForTheFourSeconds) {
  BootWorld w;
  w.boot.Begin(w.steps);
  // Only 0.1 s after the slide the fill is already at 0.9 or more, which the timed climb alone
  // could not reach. A finished board cuts that climb short.
  w.h.Advance(BootGame::kSlideSeconds + 0.1f);
  EXPECT_EQ(w.boot.GetState(), BootGame::State::Finishing);
  EXPECT_GE(w.boot.Progress(BootLayout::Portrait)->FillAmount(), BootGame::kProgressHold);
}

// One row of the layout table. The saved choice, the reported screen and the window's shape are
// mostly set against each other, so that the expected layout shows which of them wins.
struct LayoutCase {
  const char* name;
  Orientation saved;
  int screen;
  int width, height;
  BootLayout shown;
};

class BootLayoutShownTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BootLayoutShownTest, TheChosenLayoutShowsAndTheOtherIsHidden) {
  const LayoutCase& c = GetParam();
  BootWorld w;
  w.steps.saved = c.saved;
  w.steps.screen = c.screen;
  w.steps.width = c.width;
  w.steps.height = c.height;
  // The inputs have to be in place before this call, since Begin reads them and settles the layout
  // before it returns.
  w.boot.Begin(w.steps);
  EXPECT_EQ(w.boot.Layout(), c.shown);
  const bool landscape = c.shown == BootLayout::Landscape;
  // Both canvases exist whichever layout is chosen. The choice shows only in their opacity, so
  // exactly one of them must be at 1 and the other at 0.
  EXPECT_FLOAT_EQ(w.boot.CanvasLandscape()->Opacity(), landscape ? 1.0f : 0.0f);
  EXPECT_FLOAT_EQ(w.boot.CanvasPotrait()->Opacity(), landscape ? 0.0f : 1.0f);
  // Whatever the layout, start-up goes on to the board.
  w.h.Advance(kWholeStart + BootGame::kSlideSeconds);
  EXPECT_EQ(w.boot.GetState(), BootGame::State::Deactivated);
}

// A saved orientation beats both screen and window. In AUTO a settled screen beats the window:
// landscape wins over 540 by 960. With screen values 0 and 4 the window decides, and only a width
// greater than the height means landscape, so 700 by 700 gives portrait. The lambda at the end
// names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, BootLayoutShownTest,
    ::testing::Values(LayoutCase{"SavedLandscape", Orientation::LANDSCAPE, Manager::kScreenPortrait, 540, 960,
                                 BootLayout::Landscape},
                      LayoutCase{"SavedPortrait", Orientation::POTRAIT, Manager::kScreenLandscape, 960, 540,
                                 BootLayout::Portrait},
                      LayoutCase{"AutoHeldLandscape", Orientation::AUTO, Manager::kScreenLandscape, 540, 960,
                                 BootLayout::Landscape},
                      LayoutCase{"AutoHeldPortrait", Orientation::AUTO, Manager::kScreenPortrait, 960, 540,
                                 BootLayout::Portrait},
                      // Not settled (lying flat, landscape-right): the window's shape decides.
                      LayoutCase{"AutoUnsettledWide", Orientation::AUTO, 0, 960, 540, BootLayout::Landscape},
                      LayoutCase{"AutoUnsettledSquare", Orientation::AUTO, 4, 700, 700, BootLayout::Portrait}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The layout shown and the bar that gets the last fill are chosen from different sources. The
// saved landscape picks the layout, but the screen still reports portrait, so the portrait bar
// goes to 1 while the landscape bar stays at 0.9.
TEST(BootGameTest, TheLastFillFollowsWhatTheOrientationManagerReports) {
  BootWorld w;
  w.steps.saved = Orientation::LANDSCAPE;
  w.steps.screen = Manager::kScreenPortrait;  // the screen has not turned (yet)
  w.boot.Begin(w.steps);
  w.h.Advance(BootGame::kSlideSeconds + 0.3f);
  EXPECT_FLOAT_EQ(w.boot.Progress(BootLayout::Portrait)->FillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(w.boot.Progress(BootLayout::Landscape)->FillAmount(), BootGame::kProgressHold);
}

TEST(BootGameTest, LoadingCountsItsDotsOneByOne) {
  BootWorld w;
  w.steps.progress = 0.0f;  // stays on the loading screen
  w.boot.Begin(w.steps);
  // The extra 0.05 s puts each sample a little inside a text's period instead of on its edge,
  // where frame rounding could show either of two texts.
  w.h.Advance(BootGame::kSlideSeconds + 0.05f);
  std::vector<std::string> seen;
  // Reads first and advances afterwards, so sample i falls i periods after the first. Four texts
  // make a round, and the fifth sample must be back at the one without dots.
  for (int i = 0; i < 5; ++i) {
    seen.push_back(w.boot.LoadingText(BootLayout::Portrait)->Text());
    EXPECT_EQ(w.boot.LoadingText(BootLayout::Landscape)->Text(), seen.back());
    w.h.Advance(BootGame::kDefaultTimeWaitPerText);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING"}));
}

// One outcome of the sign-in and the exact calls it must cause, in order. Both end with "notify"
// and "ads" and differ only in where the profile comes from.
struct AnswerCase {
  const char* name;
  bool success;
  std::vector<std::string> after;
};

class BootLoginAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(BootLoginAnswerTest, IsHandledEvenAfterTheScreenHasGone) {
  const AnswerCase& c = GetParam();
  BootWorld w;
  w.boot.Begin(w.steps);
  w.h.Advance(kWholeStart);
  ASSERT_EQ(w.boot.GetState(), BootGame::State::Deactivated);
  // The start-up calls are already in the list, so only what follows this point is compared. The
  // answer is handled within the call below, with no frame needed.
  const std::size_t before = w.steps.calls.size();
  // The text is passed on failure too. The failure row expects a plain "local", which shows that
  // the text is then ignored.
  w.steps.answer(c.success, "{online}");
  const std::vector<std::string> after(w.steps.calls.begin() + static_cast<long>(before), w.steps.calls.end());
  EXPECT_EQ(after, c.after);
  EXPECT_TRUE(w.boot.IsLoginHandled());
}

INSTANTIATE_TEST_SUITE_P(Cases, BootLoginAnswerTest,
                         ::testing::Values(AnswerCase{"Success", true, {"merge {online}", "notify", "ads"}},
                                           AnswerCase{"Failure", false, {"local", "notify", "ads"}}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(BootGameTest, WithoutAnAnswerTheBoardStillOpensAndNothingIsMergedOrAsked) {
  BootWorld w;
  w.boot.Begin(w.steps);
  w.h.Advance(kWholeStart + 30.0f);
  EXPECT_EQ(w.boot.GetState(), BootGame::State::Deactivated);
  for (const char* never : {"merge", "local", "notify", "ads"}) {
    // rfind with position 0 matches only at the start of the call and returns 0 when it does.
    // "merge {online}" would therefore be caught by "merge", while "load" and "login device-7"
    // match none of the four.
    for (const std::string& call : w.steps.calls) EXPECT_NE(call.rfind(never, 0), 0u) << call;
  }
  EXPECT_FALSE(w.boot.IsLoginHandled());
}

TEST(CoverUITest, ShowsQuicklyHidesGentlyAndFinishesAFadeUnderWay) {
  engine::HeadlessHarness h(BootWorld::Options());
  CoverUI cover(h.GetEngine());
  EXPECT_EQ(CoverUI::Instance(), &cover);
  EXPECT_FALSE(cover.IsShown());
  cover.ShowBgCover();
  EXPECT_TRUE(cover.IsShown());
  // The cover counts as shown from the call itself, while its fade still starts from fully
  // transparent.
  EXPECT_FLOAT_EQ(cover.Group()->Opacity(), 0.0f);
  h.Advance(CoverUI::kShowSeconds + 0.05f);
  EXPECT_FLOAT_EQ(cover.Group()->Opacity(), 1.0f);
  cover.HideBGCover();
  // Stops in the middle of the hide, where the cover is partly visible and still counts as shown.
  // The next ShowBgCover has to deal with that half-done fade.
  h.Advance(CoverUI::kHideSeconds / 2);
  EXPECT_GT(cover.Group()->Opacity(), 0.0f);
  EXPECT_TRUE(cover.IsShown());
  cover.ShowBgCover();  // the hide under way ends (hidden), then the cover comes again
  EXPECT_TRUE(cover.IsShown());
  // An opacity of 0 shows that the new fade starts afresh and does not carry on from the
  // half-faded value.
  EXPECT_FLOAT_EQ(cover.Group()->Opacity(), 0.0f);
  h.Advance(CoverUI::kShowSeconds + 0.05f);
  cover.HideBGCover();
  h.Advance(CoverUI::kHideSeconds + 0.05f);
  EXPECT_FALSE(cover.IsShown());
}

TEST(GameManagerTest, FollowsEveryOrientationSwitchAndForwardsTheRecheck) {
  // The event and the counter are declared before the manager, so they are still there when it is
  // destroyed. The test raises the event itself, with no orientation manager involved.
  Event<Orientation> switched;
  int rechecks = 0;
  GameManager manager(switched, [&rechecks] { ++rechecks; });
  EXPECT_EQ(GameManager::Instance(), &manager);
  EXPECT_EQ(manager.ScreenOrientation, Orientation::POTRAIT);
  EXPECT_EQ(manager.GetGameState(), GameState::TUTORIAL);
  switched.Raise(Orientation::LANDSCAPE);
  EXPECT_EQ(manager.ScreenOrientation, Orientation::LANDSCAPE);
  manager.RecheckRotation();
  EXPECT_EQ(rechecks, 1);
  // A second manager must not take over Instance(). Its recheck function is empty, and it is never
  // asked to recheck.
  GameManager second(switched, {});
  EXPECT_EQ(GameManager::Instance(), &manager) << "the first one stays";
}

// ---- With the game behind it ------------------------------------------------

// The game's own steps, with the sign-in held by the test and the ads counted.
class HeldLoginSteps final : public GameBootSteps {
 public:
  using GameBootSteps::GameBootSteps;
  // The real sign-in is never started. The callback waits here for the test, as in RecordedSteps.
  void LoginAnonymous(const std::string&, LoginAnswer a) override { answer = std::move(a); }
  // Counts the request and then passes it on, so the game's own handling still runs.
  void RequestAds() override {
    ++ads;
    GameBootSteps::RequestAds();
  }
  LoginAnswer answer;
  int ads = 0;
};

// The whole game behind the loading screen. The order of the members matters: logins is last and
// so is dropped first, while the controller's event still exists, and steps goes before the app it
// refers to.
struct BootedGame {
  BootedGame(const std::filesystem::path& folder, int width = 540, int height = 960)
      : h(Options(width, height)), boot(h.GetEngine()) {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = folder;
    options.RandomSeed = 3;
    // Built but not started: there is no app->Start() here, because starting the board is left to
    // the steps handed to Begin.
    app = std::make_unique<GameApp>(h.GetEngine(), options);
    steps = std::make_unique<HeldLoginSteps>(*app, h.GetEngine());
    logins = ScopedSubscription(app->Board().Controller().OnLogingFirebaseCompleted,
                                [this](const ProfileSync&) { ++loginEvents; });
    boot.Begin(*steps);
  }
  static engine::HeadlessHarness::Options Options(int width, int height) {
    engine::HeadlessHarness::Options o;
    o.width = width;
    o.height = height;
    return o;
  }
  // Both halves are needed: the loading screen must have gone, and the board behind it must have
  // finished loading its menu.
  bool Playable() {
    return boot.GetState() == BootGame::State::Deactivated && app->Board().Controller().Board().IsMenuLoadCompleted;
  }
  engine::HeadlessHarness h;
  BootGame boot;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<HeldLoginSteps> steps;
  int loginEvents = 0;
  ScopedSubscription logins;
};

// Seconds on the manual clock, enough for the slide, the load, the fade and the board's own
// opening.
constexpr float kToPlayable = 5.0f;

TEST(BootGameAppTest, NoAnswerStillOpensTheBoardOnTheLocalProfile) {
  testing::TempFolder folder;
  BootedGame game(folder.Path());
  EXPECT_FALSE(game.app->IsBoardStarted()) << "the board starts behind the loading screen, not before";
  game.h.Advance(kToPlayable);
  EXPECT_TRUE(game.Playable());
  EXPECT_EQ(game.loginEvents, 0);
  EXPECT_EQ(game.steps->ads, 0);
  // With no sign-in answer the player is known by the device's id, set before the login was
  // requested.
  EXPECT_EQ(game.app->Model().IdUser, game.h.GetEngine().Device().UniqueId());
  // Reads through a new store on the same folder, so the mark must have reached the disk and not
  // just the running game's memory.
  EXPECT_EQ(PreferencesStore(folder.Path()).GetInt(kFirstLoad), 1);
}

TEST(BootGameAppTest, AnAnswerAfterTheLoadingScreenHasGoneIsStillMerged) {
  testing::TempFolder folder;
  BootedGame game(folder.Path());
  game.h.Advance(kToPlayable);
  ASSERT_TRUE(game.Playable());
  // Starts from the player's present data and changes two fields, so the merge has a complete and
  // valid record to read. The values are ones a new player cannot already have.
  ProfileSync online = game.app->Model().GetProfileSync();
  online.ScoreLeaderboard = 4321;
  online.TotalTrophy = 9;
  game.steps->answer(true, ProfileSyncToText(online));
  EXPECT_EQ(game.app->Model().Profile().ScoreLeaderboard, 4321);
  EXPECT_EQ(game.app->Model().Profile().TotalTrophy, 9);
  EXPECT_EQ(game.loginEvents, 1);
  EXPECT_EQ(game.steps->ads, 1);
}

TEST(BootGameAppTest, ASavedLandscapeShowsTheLandscapeLayout) {
  testing::TempFolder folder;
  {
    // The first game lives in its own scope, so it is gone before the second one opens the same
    // folder. What the second knows of the orientation comes from the save.
    BootedGame first(folder.Path());
    first.h.Advance(kToPlayable);
    first.app->Model().GetSettingData().ChangeOrientation(Orientation::LANDSCAPE);
    ASSERT_TRUE(first.app->Save());
  }
  // The window is wide this time, in agreement with the saved choice, and the last fill is then
  // expected on the landscape bar as well.
  BootedGame again(folder.Path(), 960, 540);
  EXPECT_EQ(again.boot.Layout(), BootLayout::Landscape);
  EXPECT_FLOAT_EQ(again.boot.CanvasLandscape()->Opacity(), 1.0f);
  EXPECT_FLOAT_EQ(again.boot.CanvasPotrait()->Opacity(), 0.0f);
  again.h.Advance(kToPlayable);
  EXPECT_TRUE(again.Playable());
  EXPECT_FLOAT_EQ(again.boot.Progress(BootLayout::Landscape)->FillAmount(), 1.0f);
}

TEST(BootGameAppTest, TheLoadingScreenCoversTheBoardAndItsKeysUntilItHasGone) {
  testing::TempFolder folder;
  BootedGame game(folder.Path());
  // A moment after the slide the board has started, but the loading screen has not faded yet. Both
  // asserts are needed for the checks below to mean anything.
  game.h.Advance(BootGame::kSlideSeconds + 0.2f);
  ASSERT_TRUE(game.app->IsBoardStarted());
  EXPECT_TRUE(game.boot.IsShown());
  EXPECT_FALSE(game.app->IsBoardBare());
  // The loading screen draws last, over the board's canvases made after it.
  engine::Node* canvas = game.boot.Root()->Parent();
  // Siblings draw in order, so the last index, the child count less one, is the one on top.
  EXPECT_EQ(canvas->SiblingIndex(), static_cast<int>(canvas->Parent()->ChildCount()) - 1);
  // Back would ask to leave under the loading screen: it waits for the board.
  game.h.PressKey(engine::Key::Back);
  game.h.Advance(kToPlayable);
  EXPECT_FALSE(game.boot.IsShown());
  EXPECT_EQ(game.app->Popups().TotalPopupOnStack(), 1) << "the rules of a first game, and no exit question";
}

}  // namespace
}  // namespace freecell::app
