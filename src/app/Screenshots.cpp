#include "app/Screenshots.h"

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "app/ApngWriter.h"
#include "app/DailyScenes.h"
#include "app/GameApp.h"
#include "app/GoalThemeScenes.h"
#include "app/boot/BootGame.h"
#include "app/boot/GameBootSteps.h"
#ifdef FREECELL_DEVELOPER
#include "app/devtools/ToolsPanel.h"
#endif
#include "app/MenuScenes.h"
#include "app/PopupScenes.h"
#include "app/SortedDeck.h"
#include "base/Log.h"
#include "board/views/CardView.h"
#include "cinematics/BoardCinematics.h"
#include "cinematics/CinematicManager.h"
#include "core/GameController.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "model/GameModel.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"
#include "solver/ClassicDeals.h"
#include "solver/LosingMove.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdNetwork.h"

namespace freecell::app {

namespace {

struct Shape {
  const char* name;
  int width, height;
};
// Phone and tablet shapes, portrait and landscape, at half their pixel size.
constexpr Shape kShapes[] = {
    {"9x16", 540, 960},   {"9x19.5", 540, 1170}, {"3x4", 768, 1024},  {"2x3", 640, 960},
    {"16x9", 960, 540},   {"19.5x9", 1170, 540}, {"4x3", 1024, 768},  {"3x2", 960, 640},
};
constexpr float kDragSeconds = 0.3f;
constexpr std::uint32_t kHintSeed = 8;  // a first deal with a move to suggest
constexpr float kHintSeconds = 0.5f;
constexpr float kAutoCompleteSeconds = 1.2f;
constexpr int kTurnTaps = 4;
constexpr float kTapSeconds = 0.6f;
constexpr float kWinSeconds = 15.0f;  // every card home, the board faded, sparks rising
constexpr float kAutoCompleteLimit = 30.0f;  // the sorted deal is home well before this
constexpr int kStreakBeforeWin = 2;  // so the win circle's streak board shows ("3 Win Streaks")

// Seconds after the win: each cinematic on its way, and at its fullest.
struct CinematicMoments {
  float mid, peak;
};
constexpr CinematicMoments kCinematicMoments[] = {
    {1.2f, 3.5f},  // win circle: cards dealing / all dealt
    {2.4f, 4.5f},  // line: streams leaving / crossing the screen
    {1.0f, 3.5f},  // rotate: gathering / spinning
    {1.3f, 2.6f},  // clock: gathered / turning
    {1.3f, 2.0f},  // square: gathered / hopping
    {1.3f, 2.0f},  // triangle
};
constexpr float kDealSeconds = 2.5f;

// The first card that can be lifted and its column's last card position.
board::CardView* MovableCard(board::BoardGame& board) {
  for (board::CardView* card : board.Pool().ListCardViewUsing()) {
    const CardData* data = board.Controller().Board().DeckData.FindCard(card->Id);
    if (data && data->Location == CardLocation::InPile && board.Controller().IsCanDragCard(card->Id) &&
        card->StackedCard() == nullptr)
      return card;
  }
  return nullptr;
}

bool IsCinematicScene(const std::string& scene) { return scene == "cinematic-mid" || scene == "cinematic-peak"; }

// Classic deal 1 along the solver's winning line, then a card into the last free cell that
// throws the game away; the background solve proves it and the notice comes up.
void PlayToALoss(engine::HeadlessHarness& h, board::BoardGame& board) {
  const DeckData deal = solver::ClassicDeals::Deck(1);
  const std::optional<solver::LosingLine> line = solver::LosingMove::Find(deal, 10);
  if (!line) return;
  board.Controller().LoadGamePlayWithDeck(deal);
  h.Advance(kDealSeconds);
  std::vector<StepData> moves = line->winning;
  moves.push_back(line->losing);
  for (const StepData& step : moves) {
    DropTarget target{DropTargetKind::Pile, step.ListPileCanMove.empty() ? -1 : step.ListPileCanMove.front()};
    if (step.TargetLocation == CardLocation::InFoundation) target = {DropTargetKind::Foundation, step.IdTarget};
    if (step.TargetLocation == CardLocation::InEmptySlot) target = {DropTargetKind::Slot, step.IdTarget};
    board.Gestures().Drop(step.IdCard, {target});
    h.Advance(kTapSeconds);
  }
  h.Frame();
  if (solver::WinnableWatch* watch = board.Solver().Watch()) watch->Settle();
  h.Advance(kTapSeconds);
}

bool IsLoadingScene(const std::string& scene) { return scene == "loading" || scene == "loading-fade"; }

// The loading screen's steps for its pictures: the screen's shape is the saved
// orientation, and "loading" holds the board back so the bar is caught half way.
class ShotBootSteps final : public GameBootSteps {
 public:
  ShotBootSteps(GameApp& game, engine::Engine& engine, bool holdBoard)
      : GameBootSteps(game, engine), game_(game), engine_(engine), hold_(holdBoard) {}
  Orientation CheckRotationWithProfile() override {
    const bool landscape = engine_.GetScene().Screen().PixelWidth() > engine_.GetScene().Screen().PixelHeight();
    game_.Model().GetSettingData().ChangeOrientation(landscape ? Orientation::LANDSCAPE : Orientation::POTRAIT);
    return GameBootSteps::CheckRotationWithProfile();
  }
  float BoardLoadProgress() override { return hold_ ? 0.5f : GameBootSteps::BoardLoadProgress(); }

 private:
  GameApp& game_;
  engine::Engine& engine_;
  bool hold_;
};

// The game on a headless harness with a fresh profile, started; `scene`
// plays it and says whether it went well. The profile is thrown away.
bool WithGame(const ShotRequest& request, const std::filesystem::path& dataFolder,
              const std::function<bool(engine::HeadlessHarness&, GameApp&)>& scene) {
  engine::HeadlessHarness::Options options;
  options.width = request.Width;
  options.height = request.Height;
  engine::HeadlessHarness h(options);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("freecell-shot-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // A player who has seen how to play: no rules popup over the first deal.
  std::filesystem::create_directories(folder);
  {
    PreferencesStore preferences(folder);
    preferences.SetInt(GameController::kTutorialKey, 1);
    // The solver's lost-game notice is a setting: on for this picture.
    if (request.Scene == "lost") preferences.SetInt(PreferenceKeys::SolverWinnableCheck, 1);
    preferences.Save();
  }
  GameAppOptions appOptions;
  appOptions.DataFolder = dataFolder;
  appOptions.PrivateFolder = folder;
  appOptions.RandomSeed = request.Seed;
  appOptions.CinematicIndex = request.Cinematic;
  appOptions.Ads = true;  // the pictures show what a player sees, the house banner included
  bool ok = false;
  if (IsLoadingScene(request.Scene)) {
    // The loading screen made first, the game built behind it, as the binary starts.
    BootGame boot(h.GetEngine());
    GameApp game(h.GetEngine(), appOptions);
    ShotBootSteps steps(game, h.GetEngine(), request.Scene == "loading");
    boot.Begin(steps);
    ok = scene(h, game);
  } else {
    GameApp game(h.GetEngine(), appOptions);
    game.Start();
    ok = scene(h, game);
  }
  std::filesystem::remove_all(folder);
  return ok;
}

// Brings the started game to the request's scene.
bool PlayScene(engine::HeadlessHarness& h, GameApp& game, const ShotRequest& request) {
  // The bar half way with its dots; or the screen fading over the dealt board.
  if (request.Scene == "loading") {
    h.Advance(2.0f);
    return true;
  }
#ifdef FREECELL_DEVELOPER
  if (request.Scene == "tools") {
    h.Advance(request.Seconds);
    if (game.Tools() == nullptr) return false;
    game.Tools()->Show();
    h.Advance(0.1f);
    return true;
  }
#endif
  if (request.Scene == "loading-fade") {
    h.Advance(BootGame::kSlideSeconds + 0.5f);
    return true;
  }
  if (IsCinematicScene(request.Scene)) {
    h.Advance(request.Seconds);
    if (!PlayToCinematic(h, game, request.Seconds)) return false;
    const int index = game.Cinematics().Manager().TestIndex();
    const CinematicMoments& at = kCinematicMoments[index >= 0 ? index : 0];
    h.Advance(request.Scene == "cinematic-mid" ? at.mid : at.peak);
    return true;
  }
  if (request.Scene == "freecells-left") game.Board().Controller().RequestChangeFreeCellLocation(FreeCellLocation::LEFT);
  if (request.Scene == "autocomplete" || request.Scene == "win") {
    h.Advance(request.Seconds);
    game.Board().Controller().LoadGamePlayWithDeck(SortedDeck());
  }
  h.Advance(request.Seconds);
  if (IsPopupScene(request.Scene)) {
    PlayPopupScene(request.Scene, h, game);
  } else if (IsGoalThemeScene(request.Scene)) {
    PlayGoalThemeScene(request.Scene, h, game);
  } else if (IsMenuScene(request.Scene)) {
    PlayMenuScene(request.Scene, h, game);
  } else if (IsDailyScene(request.Scene)) {
    PlayDailyScene(request.Scene, h, game);
  } else if (request.Scene == "drag") {
    if (board::CardView* card = MovableCard(game.Board())) {
      h.Press(card->Face());
      const Vec2 from = h.NodePixel(card->Face());
      const Vec2 to = from + Vec2{0, -static_cast<float>(request.Height) / 5};
      h.GetEngine().GetInput().PushPointerMove(to);
      h.Advance(kDragSeconds);
    }
  } else if (request.Scene == "interstitial" || request.Scene == "interstitial-close") {
    // The house interstitial between deals, counting down, then with its close button.
    if (services::AdsManager* ads = game.Ads()) ads->RequestShowIntersitialAds([] {});
    h.Advance(request.Scene == "interstitial" ? 0.5f : services::HouseAdNetwork::kCloseCountdownSeconds + 0.3f);
  } else if (request.Scene == "hint") {
    game.Board().Screen().ClickHintGame();
    h.Advance(kHintSeconds);
  } else if (request.Scene == "autocomplete") {
    game.Board().Controller().ShowAutoCompleteAnim();
    h.Advance(kAutoCompleteSeconds);
  } else if (request.Scene == "turn") {
    // A few moves by tap, then the screen turns under them.
    for (int i = 0; i < kTurnTaps; ++i) {
      if (board::CardView* card = MovableCard(game.Board())) {
        h.Press(card->Face());
        h.Release();
        h.Advance(kTapSeconds);
      }
    }
    h.Resize(request.Height, request.Width);
    game.Board().Orientations().SetCurrentOrientation(request.Width > request.Height
                                                          ? board::OrientationDetectManager::kScreenPortrait
                                                          : board::OrientationDetectManager::kScreenLandscape);
    game.Board().Controller().NotifyOnOrientationChange(request.Width > request.Height ? Orientation::POTRAIT
                                                                                       : Orientation::LANDSCAPE);
    h.Advance(kTapSeconds);
  } else if (request.Scene == "win") {
    game.Board().Controller().ShowAutoCompleteAnim();
    h.Advance(kWinSeconds);
  } else if (request.Scene == "lost") {
    PlayToALoss(h, game.Board());
  }
  return true;
}

}  // namespace

bool PlayToCinematic(engine::HeadlessHarness& h, GameApp& game, float dealSeconds, float step) {
  game.Model().Profile().WinStreak = kStreakBeforeWin;
  game.Board().Controller().LoadGamePlayWithDeck(SortedDeck());
  h.Advance(dealSeconds, step);
  game.Board().Controller().ShowAutoCompleteAnim();
  const cinematics::CinematicManager& cinematic = game.Cinematics().Manager();
  for (float waited = 0.0f; waited < kAutoCompleteLimit; waited += step) {
    if (cinematic.IsPlaying()) return true;
    h.Frame(step);
  }
  Log::Error("The sorted deal was not won; no cinematic to show");
  return false;
}

bool RenderScreenshot(const ShotRequest& request, const std::filesystem::path& dataFolder) {
  ShotRequest shot = request;
  if (IsCinematicScene(shot.Scene) && !shot.Cinematic) shot.Cinematic = 0;
  const bool ok = WithGame(shot, dataFolder, [&shot](engine::HeadlessHarness& h, GameApp& game) {
    return PlayScene(h, game, shot) && h.SaveScreenshot(shot.Path);
  });
  if (!ok) Log::Error("Could not write " + request.Path);
  return ok;
}

bool RecordCinematic(const ShotRequest& request, const std::filesystem::path& dataFolder) {
  ShotRequest shot = request;
  if (!shot.Cinematic) shot.Cinematic = 0;
  const std::filesystem::path frames =
      std::filesystem::temp_directory_path() / ("freecell-frames-" + std::to_string(::getpid()));
  std::filesystem::remove_all(frames);
  std::filesystem::create_directories(frames);
  std::vector<std::filesystem::path> paths;
  bool ok = WithGame(shot, dataFolder, [&](engine::HeadlessHarness& h, GameApp& game) {
    h.Advance(shot.Seconds);
    if (!PlayToCinematic(h, game, shot.Seconds)) return false;
    const int count = static_cast<int>(shot.RecordSeconds * static_cast<float>(shot.Fps));
    for (int i = 0; i < count; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "frame-%04d.png", i);
      paths.push_back(frames / name);
      if (!h.SaveScreenshot(paths.back().string())) return false;
      h.Advance(1.0f / static_cast<float>(shot.Fps));
    }
    return true;
  });
  if (ok) {
    const ApngResult written = WriteApng(paths, shot.Fps, shot.Path);
    if (!written.Ok) Log::Error("Could not write the recording: " + written.Error);
    ok = written.Ok;
  }
  std::filesystem::remove_all(frames);
  return ok;
}

bool RenderAllScreenshots(const std::filesystem::path& folder, const std::filesystem::path& dataFolder) {
  std::filesystem::create_directories(folder);
  bool ok = true;
  for (const Shape& shape : kShapes) {
    for (const char* scene : {"board", "drag", "hint", "autocomplete", "win"}) {
      ShotRequest r;
      r.Width = shape.width;
      r.Height = shape.height;
      r.Scene = scene;
      if (std::string(scene) == "hint") r.Seed = kHintSeed;
      r.Path = (folder / (std::string(shape.name) + "-" + scene + ".png")).string();
      ok = RenderScreenshot(r, dataFolder) && ok;
    }
  }
  ShotRequest turn;
  turn.Width = kShapes[0].width;
  turn.Height = kShapes[0].height;
  turn.Scene = "turn";
  turn.Path = (folder / "9x16-turned-to-landscape.png").string();
  ok = RenderScreenshot(turn, dataFolder) && ok;
  // Each scene on each shape, named shape-scene.png.
  auto scenes = [&](std::initializer_list<Shape> shapes, std::initializer_list<const char*> names) {
    for (const Shape& shape : shapes) {
      for (const char* scene : names) {
        ShotRequest r;
        r.Width = shape.width;
        r.Height = shape.height;
        r.Scene = scene;
        r.Path = (folder / (std::string(shape.name) + "-" + scene + ".png")).string();
        ok = RenderScreenshot(r, dataFolder) && ok;
      }
    }
  };
  // The win's popups in both orientations.
  scenes({kShapes[0], kShapes[4]}, {"result", "banner", "rankup"});
  // The goal and theme popups: portrait, landscape and the two short portraits.
  scenes({kShapes[0], kShapes[4], kShapes[2], kShapes[3]}, {"goals", "themes", "backgrounds"});
  // The house interstitial, counting down and ready to close.
  scenes({kShapes[0], kShapes[4]}, {"interstitial", "interstitial-close"});
  // The loading screen in both orientations: half way, and fading over the board.
  scenes({kShapes[0], kShapes[4]}, {"loading", "loading-fade"});
  // The solver's lost-game notice (a setting; the scene turns it on).
  scenes({kShapes[0], kShapes[4]}, {"lost"});
  // The menus and small popups on the phone and tablet shapes, both ways up.
  int menuCount = 0;
  const char* const* menus = MenuScenes(menuCount);
  for (const Shape& shape : {kShapes[0], kShapes[1], kShapes[2], kShapes[4], kShapes[5], kShapes[6]}) {
    for (int i = 0; i < menuCount; ++i) {
      ShotRequest r;
      r.Width = shape.width;
      r.Height = shape.height;
      r.Scene = menus[i];
      r.Path = (folder / (std::string(shape.name) + "-" + menus[i] + ".png")).string();
      ok = RenderScreenshot(r, dataFolder) && ok;
    }
  }
  // The daily challenge, statistics and leaderboard screens on the phone
  // and tablet shapes, both ways up.
  int dailyCount = 0;
  const char* const* daily = DailyScenes(dailyCount);
  for (const Shape& shape : {kShapes[0], kShapes[1], kShapes[2], kShapes[4], kShapes[5], kShapes[6]}) {
    for (int i = 0; i < dailyCount; ++i) {
      ShotRequest r;
      r.Width = shape.width;
      r.Height = shape.height;
      r.Scene = daily[i];
      r.Path = (folder / (std::string(shape.name) + "-" + daily[i] + ".png")).string();
      ok = RenderScreenshot(r, dataFolder) && ok;
    }
  }
  ShotRequest left;
  left.Width = kShapes[0].width;
  left.Height = kShapes[0].height;
  left.Scene = "freecells-left";
  left.Path = (folder / "9x16-freecells-left.png").string();
  ok = RenderScreenshot(left, dataFolder) && ok;
  // Each win cinematic at its peak on every shape, and mid-way on the phone
  // both ways up.
  constexpr const Shape* kPhonePortrait = &kShapes[0];
  constexpr const Shape* kPhoneLandscape = &kShapes[4];
  for (int index = 0; index < cinematics::CinematicManager::kCinematicCount; ++index) {
    for (const Shape& shape : kShapes) {
      for (const char* moment : {"mid", "peak"}) {
        const bool phone = &shape == kPhonePortrait || &shape == kPhoneLandscape;
        if (std::string(moment) == "mid" && !phone) continue;
        ShotRequest r;
        r.Width = shape.width;
        r.Height = shape.height;
        r.Scene = std::string("cinematic-") + moment;
        r.Cinematic = index;
        r.Path = (folder / ("cinematic" + std::to_string(index) + "-" + shape.name + "-" + moment + ".png")).string();
        ok = RenderScreenshot(r, dataFolder) && ok;
      }
    }
  }
  return ok;
}

}  // namespace freecell::app
