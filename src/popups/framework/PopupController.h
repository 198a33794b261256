#pragma once
// The controller's popup requests: each opens or closes one popup and
// pauses or resumes the board as that popup needs ("paused" is the board
// screen's flag that stops the clock and refuses hints). A request that
// opens nothing (refused, or a type without a popup) pauses nothing.
//
// The rules reach the popups through it (PopupPort), and so do the player
// model (ProgressionPopupPort: the rating prompt, the goal popup) and the
// board's Settings and Play buttons and back key (BoardMenuPort).

#include <string>
#include <vector>

#include "board/screen/BoardMenuPort.h"
#include "core/ports/ServicePorts.h"
#include "model/ModelPorts.h"
#include "popups/framework/PopupData.h"
#include "popups/framework/PopupType.h"

namespace freecell::popups {

class PopupBase;
class PopupManager;

class PopupController final : public PopupPort, public ProgressionPopupPort, public board::BoardMenuPort {
 public:
  // The manager may be built later; its context gives the board and model.
  PopupController(PopupManager& manager, AnalyticsPort& analytics);

  void RequestShowPopupResult(int finalScore, const ResultData& result);
  void RequestHidePopupResult(bool isDailyChallenge);
  void RequestShowPopupAutoComplete();
  void RequestHidePopupAutoComplete();
  void RequestShowPoupSetting() override;
  void RequestHidePopupSetting();
  void RequestShowPopupPlay() override;
  void RequestHidePopupPlay(bool isNextPopup);
  void RequestShowPopupTheme();
  void RequestHidePopupTheme();
  void RequestShowPopupHowToPlay();
  void RequestHidePopupHowToPlay();
  void RequestShowPopupSelectLevel();
  void RequestHidePopupSelectLevel();
  void RequestShowPopupGoal();
  void RequestHidePopupGoal();
  void RequestShowPopupRating();
  void RequestHidePopupRating();
  void RequestShowPopupExit();
  void RequestHidePopupExit();
  // From the play menu (which leaves the board paused); closing unpauses.
  void RequestShowPopupDailyChallenge();
  void RequestHidePopupDailyChallenge();
  void RequestShowPopupStatistics();
  void RequestHidePopupStatistics();
  void RequestShowPopupLeaderboard();
  void RequestHidePopupLeaderboard();
  // Over the leaderboard, which stays open (and the board paused).
  void RequestShowPopupEditName();
  void RequestHidePopupEditName();

  // ---- PopupPort (the rules; they send the "how_to_play" event themselves)
  void ShowHowToPlay() override { ShowPaused(PopupType::Popup_HowToPlay); }
  void ShowAutoComplete() override { RequestShowPopupAutoComplete(); }
  void ShowResult(int finalScore, const ResultData& result) override { RequestShowPopupResult(finalScore, result); }
  void ShowHint(int stepMove, const std::string& info) override;
  void ShowHint(int stepMove, const std::string& info, const std::vector<Rect>& keepClear) override;

  // ---- ProgressionPopupPort (the player model)
  void ShowRatingPopup() override { RequestShowPopupRating(); }
  void ShowGoalPopup(const std::vector<GoalPickup>& goals, const MineRankData& rank) override;

  // ---- BoardMenuPort (the board)
  // With no popup to take the key, none still closing and no win covering
  // the board, the exit popup opens.
  void OnBoardBackKey() override;

 private:
  PopupBase* Show(PopupType type, PopupData data = {});
  // Opens the type and pauses the board when it opened.
  PopupBase* ShowPaused(PopupType type, PopupData data = {});
  void Hide();
  void SetPaused(bool paused);
  bool IsPaused() const;

  PopupManager& manager_;
  AnalyticsPort& analytics_;
};

}  // namespace freecell::popups
