#pragma once
// The result of a won deal: the final score, the time, the moves and the
// time bonus counting up, and the way on. Close (or the back key) leaves
// the won board; New deal (or a tap on the dimmed background) deals the
// next one. However it closes, the experience banner follows with the
// win's rank points.
//
// Opened with [final score (int), result (ResultData)].

#include "core/ResultData.h"
#include "engine/time/Routine.h"
#include "engine/scene/Node.h"
#include "popups/framework/LayoutPopup.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
}

namespace freecell::popups {

struct PopupResultLayout {
  engine::Node* Root = nullptr;
  ui::Button* Close = nullptr;
  ui::Button* NewDeal = nullptr;
  engine::TextView* FinalScore = nullptr;
  engine::TextView* Time = nullptr;
  engine::TextView* Moves = nullptr;
  engine::TextView* Bonus = nullptr;
};

class PopupResult final : public LayoutPopup<PopupResultLayout> {
 public:
  static constexpr float kCountUpSeconds = 0.5f;
  static constexpr int kBonusDividend = ScoreGame::TIME_ADD_WHEN_FINISH;

  // The numbers shown once counted up.
  static int BonusScore(double seconds);
  static int WholeSeconds(double seconds);

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnBackKey() override { ClickClose(); }

  // The buttons' actions (either layout's button does the same); false
  // when the guard refused.
  bool ClickClose();
  bool ClickNewDeal();

 protected:
  void Build(Layout& layout, bool portrait) override;

 private:
  void CloseSteps();
  engine::Routine CountUp(engine::TextView* text, int target);

  int _finalScore = 0;
  ResultData _result;
};

}  // namespace freecell::popups
