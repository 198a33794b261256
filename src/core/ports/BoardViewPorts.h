#pragma once
// What the rules ask of the board presentation: the board screen, the card
// views' flights, the view pool's effects and the sound player. The board
// screen implements them with real views; src/testing has recording versions
// whose flights land without animation.

#include <functional>
#include <vector>

#include "core/DeckData.h"
#include "core/StepData.h"

namespace freecell {

enum class FlightKind { ToPile, ToSlot, ToFoundation, UndoToPile, UndoToSlot, BackToPlace };

// A card (with the run on it) flying to where the model now has it.
struct CardFlight {
  FlightKind Kind = FlightKind::ToPile;
  int IdCard = -1;
  int IdTarget = -1;  // column, free cell or foundation Id; -1 for BackToPlace
  bool IsDragging = false;
};

enum class CardSound { EndDrag, EnterFoundation, NoMove };
const char* ToString(CardSound sound);  // "end_drag", "enter_foundation", "no_move"

// The board screen (GamePlayUI).
class BoardScreenPort {
 public:
  virtual ~BoardScreenPort() = default;
  // Rebuilds the columns from the deck and runs the deal animation.
  virtual void RenewGamePlayUI(const DeckData& deck, std::function<void()> onDealAnimationEnded) = 0;
  virtual void DisableInput(bool isDisabled) = 0;
  virtual bool IsGameStarted() const = 0;
  virtual void SetGameStarted(bool isStarted) = 0;
  virtual bool IsGamePaused() const = 0;
  virtual float TimePlaying() const = 0;  // board clock, seconds since the first move
  virtual void ShowTopBar(bool isShown) = 0;
  virtual void BlockBottomBoard(bool isBlocked) = 0;
  virtual void SetCardsTouchable(bool isTouchable) = 0;
  virtual void ChangeBg(int idBackground) = 0;
  virtual void PlayCinematicWin(std::function<void()> onEnded) = 0;
  virtual void ReloadPaddingAllPile() = 0;
  virtual void ReloadPaddingPile(int idPile) = 0;
};

// The card views' animations.
class CardFlightPort {
 public:
  virtual ~CardFlightPort() = default;
  // The flight starts a frame later and lasts TimeMoveCard; onArrived runs when it lands.
  virtual void FlyCard(const CardFlight& flight, std::function<void()> onArrived) = 0;
  // The refusal shake of a card that has nowhere to go.
  virtual void ShakeCard(int idCard, std::function<void()> onEnded) = 0;
};

// The view pool's effects and the column and free-cell highlights (PoolManager).
class PoolEffectsPort {
 public:
  virtual ~PoolEffectsPort() = default;
  virtual void StopAllHint() = 0;
  // Animates the first suggestions; onEnded runs when the display is over.
  virtual void ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded) = 0;
  virtual void HintEmptyPile(int idPile) = 0;
  virtual void HintEmptySlot(int idSlot) = 0;
  virtual void PlayFxWinning() = 0;
  virtual void StopFxWinning() = 0;
  virtual void ShuffleHighlight(const std::vector<int>& idCards) = 0;
  virtual void ShowEffectEnterFoundation(int idFoundation) = 0;
};

class SoundPort {
 public:
  virtual ~SoundPort() = default;
  virtual void PlaySoundFx(CardSound sound) = 0;
};

}  // namespace freecell
