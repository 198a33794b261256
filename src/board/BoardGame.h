#pragma once
// The board screen put together: the node tree on the engine's scene, the
// pools, the hint display, the effects, the clocks, sound and orientation,
// and the rules' controller wired to them. The game binary, the headless
// tests and the benchmarks all build the board this way; what differs is
// the progression (the player model or a recording), the popups and where
// sounds go.
//
// Where to find things (folders of src/board):
//   screen/       GamePlayUI (the screen), TopBar, BottomBar, RectGamePlay
//   views/        CardView, PileView, PlaceView, DropTargets (tap or drop)
//   pools/        PoolManager, ViewTemplates
//   hints/        HintDisplay, TimerManager (the idle-hint clock), SolverNotice (lost-game
//                 notice and the solver's hint), SolverSwitches (the player's switches of both)
//   effects/      NextCardMarkers, WinSparks, PlaceGlow
//   sound/        SoundManager, SoundOutput, EngineSoundOutput
//   orientation/  OrientationDetectManager, DeviceOrientationSource
//   layout/       BoardGeometry, CardSpacing, Labels (pure arithmetic)
#include <cstdint>
#include <memory>

#include "board/BoardContext.h"
#include "board/BoardEffects.h"
#include "board/EngineScheduler.h"
#include "board/effects/NextCardMarkers.h"
#include "board/effects/WinSparks.h"
#include "board/hints/HintDisplay.h"
#include "board/hints/SolverNotice.h"
#include "board/hints/SolverSwitches.h"
#include "board/hints/TimerManager.h"
#include "board/orientation/OrientationDetectManager.h"
#include "board/pools/PoolManager.h"
#include "board/screen/GamePlayUI.h"
#include "board/sound/SoundManager.h"
#include "board/sound/SoundOutput.h"
#include "core/BoardState.h"
#include "core/CardGestures.h"
#include "core/GameController.h"

namespace freecell::engine {
class Engine;
}

namespace freecell::board {

struct BoardGameSetup {
  engine::Engine* Engine = nullptr;
  const SettingConfigManager* Tuning = nullptr;
  content::SpriteManager* Sprites = nullptr;  // null: cards without pictures (logic tests)
  const DealTable* Deals = nullptr;
  const TextSource* Texts = nullptr;
  BoardState* Board = nullptr;  // the model's live board
  ProgressionPort* Progression = nullptr;
  GoalCounterPort* Goals = nullptr;
  PopupPort* Popups = nullptr;
  BoardMenuPort* Menus = nullptr;  // the Settings and Play buttons and the back key
  AdsPort* Ads = nullptr;
  AnalyticsPort* Analytics = nullptr;
  PreferencesPort* Preferences = nullptr;
  SoundOutput* Sound = nullptr;
  DeviceOrientationSource* Device = nullptr;
  std::uint32_t RandomSeed = 1;
};

class BoardGame {
 public:
  explicit BoardGame(const BoardGameSetup& setup);
  ~BoardGame();
  BoardGame(const BoardGame&) = delete;
  BoardGame& operator=(const BoardGame&) = delete;

  // Settings, the background and the first deal of the player's tier, dealt.
  void Start();

  GameController& Controller() { return *controller_; }
  GamePlayUI& Screen() { return *screen_; }
  PoolManager& Pool() { return *pool_; }
  HintDisplay& Hints() { return *hints_; }
  SolverNotice& Solver() { return *solverNotice_; }
  // The player's switches of the solver's two parts.
  SolverSwitches& SolverSettings() { return *solverSwitches_; }
  NextCardMarkers& Markers() { return *markers_; }
  WinSparks& Sparks() { return *sparks_; }
  SoundManager& Sound() { return *sound_; }
  TimerManager& Timer() { return *timer_; }
  OrientationDetectManager& Orientations() { return *orientation_; }
  CardGestures& Gestures() { return *gestures_; }
  BoardContext& Context() { return context_; }
  engine::Node* Canvas() const { return canvas_; }

 private:
  class Tuning final : public TuningPort {
   public:
    explicit Tuning(const SettingConfigManager& t) : t_(t) {}
    float TimeMoveCard() const override;

   private:
    const SettingConfigManager& t_;
  };

  BoardContext context_;
  Tuning tuning_;
  engine::Node* canvas_ = nullptr;
  std::unique_ptr<EngineScheduler> scheduler_;
  std::unique_ptr<TimerManager> timer_;
  std::unique_ptr<SoundManager> sound_;
  std::unique_ptr<OrientationDetectManager> orientation_;
  GamePlayUI* screen_ = nullptr;  // components live on their nodes
  PoolManager* pool_ = nullptr;
  HintDisplay* hints_ = nullptr;
  SolverNotice* solverNotice_ = nullptr;
  std::unique_ptr<SolverSwitches> solverSwitches_;
  NextCardMarkers* markers_ = nullptr;
  WinSparks* sparks_ = nullptr;
  std::unique_ptr<BoardEffects> effects_;
  std::unique_ptr<GameController> controller_;
  std::unique_ptr<CardGestures> gestures_;
};

}  // namespace freecell::board
