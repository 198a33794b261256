#include "popups/framework/PopupController.h"

#include "board/screen/GamePlayUI.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "popups/framework/PopupManager.h"
#include "popups/hint/PopupHintNotify.h"

namespace freecell::popups {

namespace {

const char* OnOff(bool on) { return on ? "On" : "Off"; }

const char* OrientationName(Orientation orientation) {
  switch (orientation) {
    case Orientation::LANDSCAPE: return "Landscape";
    case Orientation::AUTO: return "Auto";
    default: return "Potrait";
  }
}

}  // namespace

PopupController::PopupController(PopupManager& manager, AnalyticsPort& analytics)
    : manager_(manager), analytics_(analytics) {}

PopupBase* PopupController::Show(PopupType type, PopupData data) { return manager_.ShowPopup(type, std::move(data)); }

PopupBase* PopupController::ShowPaused(PopupType type, PopupData data) {
  PopupBase* popup = Show(type, std::move(data));
  if (popup != nullptr) SetPaused(true);
  return popup;
}

void PopupController::Hide() { manager_.HidePopup(); }

void PopupController::SetPaused(bool paused) {
  if (board::GamePlayUI* screen = manager_.Context().Screen) screen->SetGamePaused(paused);
}

bool PopupController::IsPaused() const {
  const board::GamePlayUI* screen = manager_.Context().Screen;
  return screen != nullptr && screen->IsGamePaused();
}

// ---- the result ------------------------------------------------------------------

void PopupController::RequestShowPopupResult(int finalScore, const ResultData& result) {
  const PopupContext& c = manager_.Context();
  // The win's experience and best result are kept whatever the popup does.
  if (c.Progression != nullptr) c.Progression->RequestRecordWin(finalScore, result);
  // The blocker raised at the win must not cover the result.
  manager_.OnBlockPannel(false);
  Show(PopupType::Popup_Result, {finalScore, result});
}

void PopupController::RequestHidePopupResult(bool) {
  Hide();
  if (board::GamePlayUI* screen = manager_.Context().Screen) {
    screen->BlockBottomBoard(false);
    screen->ShowBottomBar(true);
    screen->ShowBoardCard(true);
    screen->ShowTopBar(true);
  }
}

// ---- the board's offers and menus ---------------------------------------------------

void PopupController::RequestShowPopupAutoComplete() { Show(PopupType::Popup_Autocomplete); }
void PopupController::RequestHidePopupAutoComplete() { Hide(); }

void PopupController::RequestShowPoupSetting() {
  GameModel* model = manager_.Context().Model;
  ShowPaused(PopupType::Popup_Setting, model ? PopupData{model->GetSettingData()} : PopupData{});
}

void PopupController::RequestHidePopupSetting() {
  Hide();
  SetPaused(false);
  const GameModel* model = manager_.Context().Model;
  if (model == nullptr) return;
  const SettingData& s = model->Profile().SettingData;
  analytics_.LogEvent("settings", {{"sound", OnOff(s.IsSoundEffOn)},
                                   {"card_highlight", OnOff(s.IsCardHightLightOn)},
                                   {"empty_highlight", OnOff(s.IsEmptyTableauOn)},
                                   {"auto_hint", OnOff(s.IsAutoHintOn)},
                                   {"orientation", OrientationName(s.Orientation)},
                                   {"fc_location", s.FreecellLocation == FreeCellLocation::LEFT ? "Left" : "Right"},
                                   {"card", std::to_string(model->IdCardFaceSelected)},
                                   {"background", std::to_string(model->IdBackGroundSelected)}});
}

void PopupController::RequestShowPopupPlay() {
  GameModel* model = manager_.Context().Model;
  ShowPaused(PopupType::Popup_Play, model ? PopupData{model->MineRank()} : PopupData{});
}

void PopupController::RequestHidePopupPlay(bool isNextPopup) {
  Hide();
  if (!isNextPopup) SetPaused(false);
}

void PopupController::RequestShowPopupTheme() {
  GameModel* model = manager_.Context().Model;
  Show(PopupType::Popup_Theme,
       model ? PopupData{model->ListBackGroundPref, model->ListCardFacePref} : PopupData{});
}

void PopupController::RequestHidePopupTheme() {
  Hide();
  const PopupContext& c = manager_.Context();
  if (c.Screen != nullptr && c.Model != nullptr) c.Screen->ChangeBg(c.Model->IdBackGroundSelected);
}

// The rules pause the board as every modal popup does: over a new player's
// first deal neither the idle hint nor the bottom bar's timer runs under them.
void PopupController::RequestShowPopupHowToPlay() {
  ShowPaused(PopupType::Popup_HowToPlay);
  analytics_.LogEvent("how_to_play", {});
}

void PopupController::RequestHidePopupHowToPlay() {
  Hide();
  SetPaused(false);
}

void PopupController::RequestShowPopupSelectLevel() { Show(PopupType::Popup_SelectLevel); }

void PopupController::RequestHidePopupSelectLevel() {
  Hide();
  SetPaused(false);
}

void PopupController::RequestShowPopupGoal() {
  GameModel* model = manager_.Context().Model;
  ShowPaused(PopupType::Popup_Goal, model ? PopupData{model->ListGoalPickup(), model->MineRank()} : PopupData{});
}

void PopupController::RequestHidePopupGoal() {
  Hide();
  SetPaused(false);
}

void PopupController::RequestShowPopupRating() { Show(PopupType::Popup_Rating); }
void PopupController::RequestHidePopupRating() { Hide(); }

// The exit popup pauses before it opens (it may look at the paused board);
// a refused open puts the flag back.
void PopupController::RequestShowPopupExit() {
  const bool wasPaused = IsPaused();
  SetPaused(true);
  if (Show(PopupType::Popup_Exit) == nullptr) SetPaused(wasPaused);
}

void PopupController::RequestHidePopupExit() {
  SetPaused(false);
  Hide();
}

// ---- daily challenges, statistics and the leaderboard ----------------------------------

// The window is brought up to today first: the calendar may be opened on a
// later day (or year) than the one the game started on.
void PopupController::RequestShowPopupDailyChallenge() {
  GameModel* model = manager_.Context().Model;
  if (model == nullptr) {
    ShowPaused(PopupType::Popup_DailyChallenge);
    return;
  }
  model->RefreshDailyChallenge();
  ShowPaused(PopupType::Popup_DailyChallenge, {model->ListDataChallengeMonth, model->Dates().Today()});
}

void PopupController::RequestHidePopupDailyChallenge() {
  Hide();
  SetPaused(false);
}

void PopupController::RequestShowPopupStatistics() {
  GameModel* model = manager_.Context().Model;
  ShowPaused(PopupType::Popup_Statistics, model ? PopupData{model->Profile().Statistics} : PopupData{});
}

void PopupController::RequestHidePopupStatistics() {
  Hide();
  SetPaused(false);
}

void PopupController::RequestShowPopupLeaderboard() { ShowPaused(PopupType::Popup_Leaderboard); }

void PopupController::RequestHidePopupLeaderboard() {
  Hide();
  SetPaused(false);
}

void PopupController::RequestShowPopupEditName() {
  const GameModel* model = manager_.Context().Model;
  Show(PopupType::Popup_EditName, model ? PopupData{model->UserName} : PopupData{});
}

void PopupController::RequestHidePopupEditName() { Hide(); }

// ---- the untyped and the model's ------------------------------------------------------

void PopupController::ShowHint(int stepMove, const std::string& info) {
  manager_.PopupNotifyHint().ShowHint(stepMove, info);
}

void PopupController::ShowHint(int stepMove, const std::string& info, const std::vector<Rect>& keepClear) {
  manager_.PopupNotifyHint().ShowHint(stepMove, info, keepClear);
}

// A press while a popup is still fading out belongs to that popup's close:
// pressing back twice to leave a popup does not also ask to leave the game.
// Nor does a press that goes to what covers the game (a full-screen ad).
void PopupController::OnBoardBackKey() {
  if (manager_.BackKeyHeld() || manager_.BackKeyTarget() != nullptr || manager_.IsHidingPopup() ||
      manager_.IsBlocking()) {
    return;
  }
  RequestShowPopupExit();
}

void PopupController::ShowGoalPopup(const std::vector<GoalPickup>&, const MineRankData&) { RequestShowPopupGoal(); }

}  // namespace freecell::popups
