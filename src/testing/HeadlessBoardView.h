/*
 * Stands in for the board's screen, card flights, effects and sound in one object. Requests either
 * set a plain flag that a getter reads back or go to the shared log, and those with a completion
 * also go to the scheduler. The flags are records only: disabled input or a pause does not make
 * this view refuse a request.
 */
#pragma once
// The board presentation without a screen: every request is recorded, and
// animations (deal, flights, shakes, cinematic, hint display) end on the
// scheduler at the time a real one would, so completions run in order.

#include <vector>

#include "core/ports/BoardViewPorts.h"
#include "core/ports/DataPorts.h"
#include "testing/ManualScheduler.h"
#include "testing/RequestLog.h"

namespace freecell {

class HeadlessBoardView : public BoardScreenPort, public CardFlightPort, public PoolEffectsPort, public SoundPort {
 public:
  // The length of a BackToPlace flight, in place of the tuned card time.
  static constexpr float kBackToPlaceSeconds = 0.1f;
  // Counted from the frame after the request.
  static constexpr float kShakeSeconds = 0.2f;
  // A larger hint list adds a banner line to the log; the logged count is still the full one.
  static constexpr int kHintsShown = 5;

  // Keeps references to all three, so they must outlive the view and any callback still waiting.
  HeadlessBoardView(SchedulerPort& scheduler, const TuningPort& tuning, RequestLog& log)
      : scheduler_(scheduler), tuning_(tuning), log_(log) {}

  // BoardScreenPort
  void RenewGamePlayUI(const DeckData& deck, std::function<void()> onDealAnimationEnded) override;
  void DisableInput(bool isDisabled) override { isInputDisabled_ = isDisabled; }
  // Changed by SetGameStarted alone; a new deal through RenewGamePlayUI leaves it as it was.
  bool IsGameStarted() const override { return isGameStarted_; }
  void SetGameStarted(bool isStarted) override { isGameStarted_ = isStarted; }
  bool IsGamePaused() const override { return isGamePaused_; }
  // Does not advance by itself: SetTimePlaying stores it and a new deal puts it back to 0.
  float TimePlaying() const override { return timePlaying_; }
  void ShowTopBar(bool isShown) override { isTopBarShown_ = isShown; }
  void BlockBottomBoard(bool isBlocked) override { isBottomBoardBlocked_ = isBlocked; }
  void SetCardsTouchable(bool isTouchable) override { areCardsTouchable_ = isTouchable; }
  void ChangeBg(int idBackground) override { idBackground_ = idBackground; }
  void PlayCinematicWin(std::function<void()> onEnded) override;
  void ReloadPaddingAllPile() override { ++paddingReloads_; }
  void ReloadPaddingPile(int /*idPile*/) override { ++paddingReloads_; }

  // CardFlightPort
  void FlyCard(const CardFlight& flight, std::function<void()> onArrived) override;
  void ShakeCard(int idCard, std::function<void()> onEnded) override;

  // PoolEffectsPort
  void StopAllHint() override { ++hintStops_; }
  void ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded) override;
  void HintEmptyPile(int idPile) override;
  void HintEmptySlot(int idSlot) override;
  void PlayFxWinning() override { isFxWinning_ = true; }
  void StopFxWinning() override { isFxWinning_ = false; }
  // Replaces the earlier set, so an empty list clears the highlight.
  void ShuffleHighlight(const std::vector<int>& idCards) override { highlighted_ = idCards; }
  void ShowEffectEnterFoundation(int idFoundation) override;

  // SoundPort
  void PlaySoundFx(CardSound sound) override { log_.Add("sound", ToString(sound)); }

  // What the screen shows now.
  void SetGamePaused(bool isPaused) { isGamePaused_ = isPaused; }
  // Whoever drives the clock passes the total time here, not a step to add.
  void SetTimePlaying(float seconds) { timePlaying_ = seconds; }
  bool IsInputDisabled() const { return isInputDisabled_; }
  bool IsTopBarShown() const { return isTopBarShown_; }
  bool IsBottomBoardBlocked() const { return isBottomBoardBlocked_; }
  bool AreCardsTouchable() const { return areCardsTouchable_; }
  bool IsFxWinning() const { return isFxWinning_; }
  int IdBackground() const { return idBackground_; }
  int HintStops() const { return hintStops_; }
  // A reference to the live list, so its contents change with the next ShuffleHighlight.
  const std::vector<int>& Highlighted() const { return highlighted_; }
  // Holds flights in request order, including those not yet landed. A new deal does not empty it,
  // and a later FlyCard may move the storage, so copy an element before asking for more flights.
  const std::vector<CardFlight>& Flights() const { return flights_; }

 private:
  SchedulerPort& scheduler_;
  const TuningPort& tuning_;
  RequestLog& log_;
  bool isInputDisabled_ = false;
  bool isGameStarted_ = false;
  bool isGamePaused_ = false;
  bool isTopBarShown_ = true;
  bool isBottomBoardBlocked_ = false;
  bool areCardsTouchable_ = true;
  bool isFxWinning_ = false;
  float timePlaying_ = 0.0f;
  // No background has been chosen yet; ChangeBg stores the first one.
  int idBackground_ = -1;
  int paddingReloads_ = 0;
  int hintStops_ = 0;
  std::vector<int> highlighted_;
  std::vector<CardFlight> flights_;
};

}  // namespace freecell
