#pragma once
// The result of a won deal: the final score, the time, the moves and the
// time bonus counting up, and the way on. Close (or the back key) leaves
// the won board; New deal (or a tap on the dimmed background) deals the
// next one. However it closes, the experience banner follows with the
// win's rank points.
//
// Opened with [final score (int), result (ResultData)].

#include <array>

#include "core/ResultData.h"
#include "engine/time/Routine.h"
#include "engine/scene/Node.h"
#include "popups/framework/PopupBase.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
}

namespace freecell::popups {

class PopupResult final : public PopupBase {
 public:
  static constexpr float kCountUpSeconds = 0.5f;
  static constexpr int kBonusDividend = ScoreGame::TIME_ADD_WHEN_FINISH;

  // The numbers shown once counted up.
  static int BonusScore(double seconds);
  static int WholeSeconds(double seconds);

  struct Layout {
    engine::Node* Root = nullptr;
    ui::Button* Close = nullptr;
    ui::Button* NewDeal = nullptr;
    engine::TextView* FinalScore = nullptr;
    engine::TextView* Time = nullptr;
    engine::TextView* Moves = nullptr;
    engine::TextView* Bonus = nullptr;
  };

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnBackKey() override { ClickClose(); }

  // The buttons' actions (either layout's button does the same); false
  // when the guard refused.
  bool ClickClose();
  bool ClickNewDeal();

  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }

 private:
  void Build(Layout& layout, bool portrait);
  void CloseSteps();
  engine::Routine CountUp(engine::TextView* text, int target);

  std::array<Layout, 2> layouts_;
  int _finalScore = 0;
  ResultData _result;
};

}  // namespace freecell::popups
