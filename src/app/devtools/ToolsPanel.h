#pragma once
// The developer panel (developer builds, F12): the deal generator's inputs
// and its run on a worker (on boards of its own: the live board stays
// playable meanwhile), the current deal's figures and the player's tier
// totals, and shortcuts: New deal, Replay, Win (plays the deal's stored
// solution, or the exact solver's when it has none), Renew goal and Delete
// user. While a solution plays, the pointer and the board's keys are held off.
//
// Sections: setup, showing, the buttons, what the tests read.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/devtools/PanelGenerator.h"
#include "base/Event.h"
#include "core/SettingData.h"
#include "core/StepData.h"
#include "engine/time/Routine.h"

namespace freecell {
class GameController;
class GameModel;
class ProgressionController;
namespace content {
class SpriteManager;
}
namespace engine {
class Engine;
class Node;
class TextView;
}  // namespace engine
namespace ui {
class Button;
class TextField;
}  // namespace ui
}  // namespace freecell

namespace freecell::app {

struct ToolsPanelSetup {
  engine::Engine* Engine = nullptr;
  GameController* Controller = nullptr;
  GameModel* Model = nullptr;
  ProgressionController* Progression = nullptr;
  content::SpriteManager* Sprites = nullptr;  // null: the kit's plain colours
  std::string DocumentsFolder;                // the generator's files go under it
  // Delete user: the online record emptied, the local data dropped, quit.
  std::function<void()> DeleteUser;
  // Stops a hint on show before each step of a solution.
  std::function<void()> StopHints;
  // Turns the board (Win in portrait or landscape).
  std::function<void(Orientation)> SwitchOrientation;
};

class ToolsPanel {
 public:
  static constexpr float kStepSeconds = 0.25f;

  enum Field { StepLimit, Attempts, Deals, RandomDeal, DailyDeal, MinWins, MaxWins, FirstDeal, Goal1, Goal2, Goal3,
               kFieldCount };
  enum ButtonId { Generate, LoadMap, DeleteUser, FullTheme, EnableCheat, NewDeal, Replay, RenewGoal, WinPortrait,
                  WinLandscape, kButtonCount };

  explicit ToolsPanel(ToolsPanelSetup setup);
  ~ToolsPanel();
  ToolsPanel(const ToolsPanel&) = delete;
  ToolsPanel& operator=(const ToolsPanel&) = delete;

  // ---- showing
  void Toggle();
  void Show();
  void Hide();
  bool IsShown() const;
  bool IsPlayingSolution() const { return playing_; }
  bool IsGenerating() const { return generating_; }

  // ---- the buttons
  void ClickGenerate();
  void ClickWin(Orientation orientation);
  void ClickNewDeal();
  void ClickReplay();
  void ClickRenewGoal();
  void ClickDeleteUser();

  // The generation has ended (the panel shows "Done").
  Event<> OnDoneGenerate;

  // ---- what the tests read
  ui::TextField& Input(Field field) const { return *fields_[field]; }
  ui::Button& ButtonAt(ButtonId id) const { return *buttons_[id]; }
  const std::string& Status() const;
  const std::string& Count() const;
  const std::string& DealLine() const;
  const std::string& TierTotals() const;
  const std::string& TierGains() const;
  const std::string& TierLosses() const;
  PanelGenerator& Generator() { return generator_; }

 private:
  // How often an idle board looks whether the generator has finished.
  static constexpr float kGeneratorLookSeconds = 0.25f;
  void Build();
  void ShowDeal();
  void Update();
  int Read(Field field, int fallback) const;
  std::vector<StepData> SolutionToPlay();
  engine::Routine PlaySolution(std::vector<StepData> steps);
  engine::Routine ShowProgress();

  ToolsPanelSetup setup_;
  engine::Node* canvas_ = nullptr;
  engine::Node* blocker_ = nullptr;  // over everything while a solution plays
  std::array<ui::TextField*, kFieldCount> fields_{};
  std::array<ui::Button*, kButtonCount> buttons_{};
  engine::TextView* status_ = nullptr;
  engine::TextView* count_ = nullptr;
  engine::TextView* deal_ = nullptr;
  engine::TextView* totals_ = nullptr;
  engine::TextView* gains_ = nullptr;
  engine::TextView* losses_ = nullptr;
  PanelGenerator generator_;
  bool generating_ = false;
  bool playing_ = false;
  engine::RoutineOwner routines_;
  engine::RoutineOwner progress_;
  ScopedSubscription onUpdate_;
  ScopedSubscription onKey_;
  ScopedSubscription onDone_;
};

}  // namespace freecell::app
