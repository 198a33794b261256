#pragma once
// The hint display: for up to five suggested moves in turn, a clone of the
// card (and the run on it) glides from its place to where the move would
// put it under a glowing frame, then fades, while the banner says "MOVE 1 OF
// 3"; more moves are announced as "ADDITIONAL MOVES NOT SHOWN". An empty
// column or free cell the hint points at glows instead. Any touch stops it.
#include <functional>
#include <vector>

#include "core/StepData.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

namespace freecell {
class PopupPort;
}
namespace freecell::engine {
class Node;
}

namespace freecell::board {

struct BoardContext;
class CardView;

class HintDisplay final : public engine::Behaviour {
 public:
  static constexpr int kHintsShown = 5;
  static constexpr float kMoveSeconds = 0.7f;
  static constexpr float kFadeSeconds = 0.7f;

  explicit HintDisplay(BoardContext& context) : context_(context) {}
  // Makes the frame under this component's node (call once, before play).
  void Build();

  void ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded);
  // Stops the display and tells the rules no hint is shown.
  void StopAllHint();
  void HintEmptyPile(int idPile);
  void HintEmptySlot(int idSlot);
  bool IsShowingHint() const { return routine_.IsRunning(); }

 private:
  PopupPort* Popups() const;
  void StopHintDisplay();
  engine::Routine HintRoutine(std::vector<HintData> hints, std::function<void()> onEnded);
  Vec2 HintDestination(const HintData& hint);
  void CloneGroupHint(CardView* target);
  void DespawnGroupHint();
  void DespawnHintFx();

  BoardContext& context_;
  engine::RoutineHandle routine_;
  std::function<void()> hintEnded_;
  CardView* cardHintFakeView_ = nullptr;
  std::vector<CardView*> listGroupHint_;
  engine::Node* objHintFx_ = nullptr;  // the frame
  engine::TweenHandle tweenCardHint_, tweenHintObj_, tweenFadeCardHint_, tweenFadeHintObj_;
  bool hintStepCompleted_ = false;
};

}  // namespace freecell::board
