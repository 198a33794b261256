/*
 * Assembles a playable board from the caller's setup, starts it and takes it down again. The
 * constructor makes the clocks, sound and scene components first, hands them to the rules'
 * controller as ports, and then lets the views build against that controller. The parts find one
 * another through one shared context of non-owning pointers, filled in as each part appears.
 * Start() comes after construction and deals the cards; the destructor detaches everything that
 * refers to the controller while it is still alive.
 */
#include "board/BoardGame.h"

#include "config/SettingConfigManager.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/XButton.h"

namespace freecell::board {

float BoardGame::Tuning::TimeMoveCard() const { return t_.TimeMoveCard; }

// Engine, Tuning, Sound and Board are dereferenced here, so they must not be null. The setup
// itself is not kept, but the objects it points to must outlive the board.
BoardGame::BoardGame(const BoardGameSetup& setup) : tuning_(*setup.Tuning) {
  engine::Engine& engine = *setup.Engine;
  engine::FrameLoop& loop = engine.Loop();
  engine::Scene& scene = engine.GetScene();

  context_.Tuning = setup.Tuning;
  context_.Sprites = setup.Sprites;
  context_.Menus = setup.Menus;
  scheduler_ = std::make_unique<EngineScheduler>(loop);
  timer_ = std::make_unique<TimerManager>(loop, setup.Tuning->TimeWaitNextAutoHint);
  sound_ = std::make_unique<SoundManager>(*setup.Sound);
  orientation_ = std::make_unique<OrientationDetectManager>(scene.Screen().Aspect(), setup.Device);
  // Seeds the orientation from the screen's present shape, so a value exists before any device
  // reading.
  orientation_->SetCurrentOrientation(scene.Screen().IsPortrait() ? OrientationDetectManager::kScreenPortrait
                                                                  : OrientationDetectManager::kScreenLandscape);
  context_.Timer = timer_.get();
  context_.Sound = sound_.get();
  context_.Orientation = orientation_.get();

  engine::Node* background = scene.AddCanvas("BoardBackground", engine::CanvasScaler::Background());
  canvas_ = scene.AddCanvas("Board");
  screen_ = &canvas_->Add<GamePlayUI>(context_);
  context_.Screen = screen_;
  engine::Node* poolNode = canvas_->CreateChild("PoolManager");
  poolNode->Stretch();
  pool_ = &poolNode->Add<PoolManager>(context_);
  context_.Pool = pool_;
  hints_ = &poolNode->CreateChild("Hints")->Add<HintDisplay>(context_);
  context_.Hints = hints_;
  markers_ = &poolNode->CreateChild("Markers")->Add<NextCardMarkers>(context_);
  context_.Markers = markers_;
  effects_ = std::make_unique<BoardEffects>(context_);

  ControllerPorts ports;
  ports.Screen = screen_;
  ports.Flights = screen_;
  ports.Pool = effects_.get();
  ports.Sound = sound_.get();
  ports.Popups = setup.Popups;
  ports.Ads = setup.Ads;
  ports.Analytics = setup.Analytics;
  ports.Preferences = setup.Preferences;
  ports.IdleClock = timer_.get();
  ports.Scheduler = scheduler_.get();
  ports.Progression = setup.Progression;
  ports.Goals = setup.Goals;
  ports.Deals = setup.Deals;
  ports.Texts = setup.Texts;
  ports.Tuning = &tuning_;
  // The controller takes its ports as raw pointers, so the screen, effects, timer, sound and
  // scheduler must exist by now.
  controller_ = std::make_unique<GameController>(*setup.Board, ports, setup.RandomSeed);
  gestures_ = std::make_unique<CardGestures>(*controller_);
  context_.Controller = controller_.get();
  context_.Gestures = gestures_.get();

  // Building waits until here because the views reach the controller and gestures through the
  // context, where both were null until just above.
  screen_->Build(canvas_, background);
  engine::Node* holder = poolNode->CreateChild("Holder");
  pool_->Build(holder);
  hints_->Build();
  sparks_ = &poolNode->CreateChild("FxWinning")->Add<WinSparks>(context_);
  context_.Sparks = sparks_;
  sparks_->Build();
  solverNotice_ = &canvas_->CreateChild("Solver")->Add<SolverNotice>(context_);
  solverSwitches_ = std::make_unique<SolverSwitches>(setup.Preferences, *solverNotice_);
  timer_->Bind(controller_.get(), screen_);
  sound_->Listen(controller_->OnSoundEffChange);
  // Every button of the board and its popups clicks with its sound type.
  SoundManager* sound = sound_.get();
  // The player is set for the whole button class and captures a raw pointer, so the destructor
  // clears it before the sound manager goes.
  engine::XButton::SetClickSoundPlayer([sound](int type) { sound->PlaySoundFx(static_cast<TypeSound>(type)); });
  orientation_->Bind(controller_.get(), timer_.get(), &loop);
  ProgressionPort* progression = setup.Progression;
  orientation_->SetSettingSource([progression] { return progression->GetSettingData().Orientation; });
}

BoardGame::~BoardGame() {
  // Views and managers let go of the controller's events before it goes.
  engine::XButton::SetClickSoundPlayer(nullptr);
  controller_->HintWhenStuck = nullptr;  // it asks the notice, which outlives the board by a frame
  // Members die in reverse order of declaration, which would destroy the controller before these
  // three; resetting them by hand ends their subscriptions and pointers first.
  sound_.reset();
  timer_.reset();
  orientation_.reset();
  screen_->Stop();
  if (canvas_ != nullptr) canvas_->Destroy();
}

void BoardGame::Start() {
  ProgressionPort* progression = controller_->Ports().Progression;
  // Without a device the orientation seeded in the constructor stands.
  if (orientation_->HasDevice()) {
    orientation_->CheckRotationWithProfile(
        [progression](Orientation o) { progression->GetSettingData().ChangeOrientation(o); });
  }
  screen_->Start();
  solverSwitches_->Apply();
  pool_->MarkPlaying();
  controller_->InitGamePlay();
  orientation_->StartPolling();
}

}  // namespace freecell::board
