#pragma once
// The exact solver at the table, both parts off unless the player's preferences turn them on:
// - "can it still be won?": after every move the position is solved in the background (the next
//   move cancels it); when it is proven lost a quiet notice above the bottom bar says so and
//   offers to undo back to the newest position known to be winnable;
// - the solver's hint: when the hint search finds no useful move, the Hint button shows the
//   solver's next move instead (GameController::HintWhenStuck).
// The player turns them on and off in the settings (SolverSwitches), at any time: the background
// watch runs while either is on and stops, its solve cancelled, when both are off.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "solver/WinnableWatch.h"

namespace freecell::engine {
class Node;
}
namespace freecell::ui {
class Button;
}

namespace freecell::board {

struct BoardContext;

class SolverNotice final : public engine::Behaviour {
 public:
  static constexpr const char* kText = "THIS GAME CAN NO LONGER BE WON";
  static constexpr const char* kUndoCaption = "UNDO TO A WINNABLE POSITION";

  explicit SolverNotice(BoardContext& context) : context_(context) {}

  // Turns the two parts on or off, at any time: the notice is made (hidden) the first time the
  // check is on and hidden when it goes off; the watch starts with the first part on and stops,
  // cancelling its solve, with the last part off.
  void Apply(bool checkWinnable, bool solverHint);

  void Update(float deltaTime) override;

  bool IsShown() const;
  solver::WinnableWatch* Watch() { return watch_.get(); }
  engine::Node* Notice() const { return notice_; }
  ui::Button* UndoButton() const { return undo_; }
  // Undoes move by move back to the newest winnable position (the notice's button).
  void UndoToWinnable();

 private:
  // How often an idle board looks for the background solver's answer.
  static constexpr float kAnswerLookSeconds = 0.1f;
  engine::Routine UndoRoutine(int target);
  void Show(bool shown);
  void BuildNotice();

  BoardContext& context_;
  std::unique_ptr<solver::WinnableWatch> watch_;
  bool checkWinnable_ = false;
  engine::Node* notice_ = nullptr;
  ui::Button* undo_ = nullptr;
  engine::RoutineHandle undoing_;
};

}  // namespace freecell::board
