// Settings toggles, the notifications that replay them, and the small
// requests the views use.

#include "core/GameController.h"

namespace freecell {

// Replays stored settings through the events the toggles raise, so a view needs just one handler
// for the initial state and later changes. The idle clock is no subscriber here and is told
// directly.
void GameController::LoadSetting() {
  const SettingData& s = ports_.Progression->GetSettingData();
  OnSoundEffChange.Raise(s.IsSoundEffOn);
  OnCardHighlightChange.Raise(s.IsCardHightLightOn);
  OnAutoHintChange.Raise(s.IsAutoHintOn);
  OnEmptyTableauChange.Raise(s.IsEmptyTableauOn);
  OnHighlightNextCardChange.Raise(s.IsHighlightNextCardOn);
  OnFreeCellLocationChange.Raise(s.FreecellLocation);
  OnOrientationChange.Raise(s.Orientation);
  ports_.IdleClock->SetAutoHintActive(ports_.Progression->GetSettingData().IsAutoHintOn);
}

// The setter runs first, as the argument of Raise, and subscribers get the value it returns. With
// sound on, it is called with false. The card highlight, empty tableau and auto-collect toggles
// follow the same pattern.
void GameController::RequestChangeSoundEff() {
  SettingData& s = ports_.Progression->GetSettingData();
  OnSoundEffChange.Raise(s.ChangeSoundEff(!s.IsSoundEffOn));
}

void GameController::RequestChangeCardHighlight() {
  SettingData& s = ports_.Progression->GetSettingData();
  OnCardHighlightChange.Raise(s.ChangeCardHighlightOn(!s.IsCardHightLightOn));
}

void GameController::RequestChangeEmptyTableauHighlight() {
  SettingData& s = ports_.Progression->GetSettingData();
  OnEmptyTableauChange.Raise(s.ChangeEmptyTableauOn(!s.IsEmptyTableauOn));
}

// Shows or hides the highlights according to the value the setter returned, and does so before the
// event, so subscribers hear of the change when the board has already been told.
void GameController::RequestChangeHighlightNextCard() {
  SettingData& s = ports_.Progression->GetSettingData();
  const bool isOn = s.ChangeHighlightNextCard(!s.IsHighlightNextCardOn);
  if (isOn) {
    RequestHighLightNextCardToHomeCell(false);
  } else {
    RequestHideAllHighlightNextCard();
  }
  OnHighlightNextCardChange.Raise(isOn);
}

// The idle clock is started or stopped before the event is raised, for the same reason as in
// RequestChangeHighlightNextCard.
void GameController::RequestChangeAutoHint() {
  SettingData& s = ports_.Progression->GetSettingData();
  const bool isOn = s.ChangeAutoHint(!s.IsAutoHintOn);
  if (isOn) {
    ports_.IdleClock->ActiveAutoHint();
  } else {
    ports_.IdleClock->StopAutoHint();
  }
  OnAutoHintChange.Raise(isOn);
}

void GameController::RequestChangeAutoCollectGoal() {
  SettingData& s = ports_.Progression->GetSettingData();
  OnAutoCollectGoalsChange.Raise(s.ChangeAutoCollectGoals(!s.IsAutoCollectGoals));
}

// Takes the wanted location instead of flipping a flag, so the caller decides the new value.
void GameController::RequestChangeFreeCellLocation(FreeCellLocation location) {
  OnFreeCellLocationChange.Raise(ports_.Progression->GetSettingData().ChangeFreeCellLocation(location));
}

// Reads the setting on each call and keeps no copy, so a toggle takes effect with the next query.
bool GameController::IsCardHighlight() const { return ports_.Progression->GetSettingData().IsCardHightLightOn; }

bool GameController::IsEmptyTableauHighlight() const { return ports_.Progression->GetSettingData().IsEmptyTableauOn; }

void GameController::RequestDelayAction(float time, Action onCompleted) {
  ports_.Scheduler->DelayAction(time, std::move(onCompleted));
}

// Lets views ask for the recalculation; LandOnSlot uses it too, while the other landings raise the
// same event directly.
void GameController::RequestRecaculatePile() { OnRecaculateCardOnPile.Raise(); }

// Raises the same event as NotifyOnBlockPannel, so a subscriber cannot tell the two apart.
void GameController::RequestBlockInteract(bool isBlock) { OnBlockPannel.Raise(isBlock); }

void GameController::CompleteLoadSceneMenu() { board_.IsMenuLoadCompleted = true; }

void GameController::RequestShowPopupHowToPlay() {
  ports_.Popups->ShowHowToPlay();
  ports_.Analytics->LogEvent("how_to_play", {});
}

void GameController::RequestReloadPaddingAllPile() { ports_.Screen->ReloadPaddingAllPile(); }

// A negative id stands for "no column". Callers can pass the source of a card that came from a
// cell or foundation, recorded as -1, without testing it first.
void GameController::RequestReloadPaddingPile(int idPile) {
  if (idPile >= 0) ports_.Screen->ReloadPaddingPile(idPile);
}

// This and the Notify methods below only pass their arguments to the matching event; they change
// no state on the controller or the board.
void GameController::NotifyOnScaleCardChange(int idCard, bool isScaled, int amountCardOpen) {
  OnScaleCardChange.Raise(idCard, isScaled, amountCardOpen);
}
void GameController::NotifyOnBlockPannel(bool isBlock) { OnBlockPannel.Raise(isBlock); }
void GameController::NotifyOnOrientationChange(Orientation orien) { OnOrientationChange.Raise(orien); }
void GameController::NotifyOnRenewNotifyTheme() { OnRenewNotifyTheme.Raise(); }
void GameController::NotifyOnSelectItemTheme(int id, ThemeType type) { OnSelectItemTheme.Raise(id, type); }
void GameController::NotifyOnReloadCardFace() { OnReloadCardFace.Raise(); }
void GameController::NotifyOnUpdateNewRankData(const MineRankData& data) { OnUpdateNewRankData.Raise(data); }
void GameController::NotifyOnUnlockDailyChallenge(std::chrono::year_month_day day) {
  OnUnlockDailyChallenge.Raise(day);
}

}  // namespace freecell
