#pragma once
// The play menu, from the board's Play button: the player's rank with its
// progress, and NEW DEAL, REPLAY, GAME NUMBER (the deal-number popup), DAILY
// CHALLENGE, LEADERBOARD, STATISTICS, HOW TO PLAY and CLOSE. A choice's follow-up runs once the menu has finished
// closing; the board stays paused when another popup follows.
//
// Opened with [the profile's MineRankData].

#include <functional>

#include "base/Event.h"
#include "engine/scene/Node.h"
#include "model/MineRankData.h"
#include "popups/framework/LayoutPopup.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
class ProgressBar;
}  // namespace freecell::ui

namespace freecell::popups {

struct PopupPlayLayout {
  engine::Node* Root = nullptr;
  engine::TextView* Title = nullptr;
  engine::TextView* Progress = nullptr;
  ui::ProgressBar* Fill = nullptr;
  ui::Button* NewDeal = nullptr;
  ui::Button* Replay = nullptr;
  ui::Button* SelectLevel = nullptr;
  ui::Button* DailyChallenge = nullptr;
  ui::Button* Leaderboard = nullptr;
  ui::Button* Statistics = nullptr;
  ui::Button* HowToPlay = nullptr;
  ui::Button* Close = nullptr;
};

class PopupPlay final : public LayoutPopup<PopupPlayLayout> {
 public:
  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnBackKey() override { ClickClose(); }

  // False when the guard refused (not on top, or not yet shown).
  bool ClickNewDeal();
  bool ClickReplay();
  bool ClickSelectLevel();
  bool ClickDailyChallenge();
  bool ClickLeaderboard();
  bool ClickStatistics();
  bool ClickHowToPlay();
  bool ClickClose();

  // Whether the deal on the board was won, as read when the menu opened.
  bool IsWinGame() const { return _isWinGame; }

 protected:
  void OnDisable() override;
  void Build(Layout& layout, bool portrait) override;

 private:
  void RefreshTitle();
  // Closes the menu; `followUp` runs once it has closed.
  bool Choose(bool isNextPopup, std::function<void()> followUp);

  MineRankData _mineRank;
  bool _isWinGame = false;
  ScopedSubscription rank_;
};

}  // namespace freecell::popups
