/*
 * Records board requests in the log and passes their callbacks to the scheduler instead of calling
 * them directly. A sequence waiting for an animation therefore moves on only as the scheduler is
 * run.
 */
#include "testing/HeadlessBoardView.h"

#include <string>

namespace freecell {

namespace {

const char* FlightName(FlightKind kind) {
  switch (kind) {
    case FlightKind::ToPile: return "to_pile";
    case FlightKind::ToSlot: return "to_slot";
    case FlightKind::ToFoundation: return "to_foundation";
    case FlightKind::UndoToPile: return "undo_to_pile";
    case FlightKind::UndoToSlot: return "undo_to_slot";
    case FlightKind::BackToPlace: return "back_to_place";
  }
  return "unknown";
}

}  // namespace

// Resets the screen flags for a new deal. Input stays disabled until someone calls
// DisableInput(false); the end of the animation does not change the flag here.
void HeadlessBoardView::RenewGamePlayUI(const DeckData& /*deck*/, std::function<void()> onDealAnimationEnded) {
  timePlaying_ = 0.0f;
  isTopBarShown_ = true;
  isBottomBoardBlocked_ = false;
  areCardsTouchable_ = true;
  isInputDisabled_ = true;  // the deal animation owns the board until it lands
  log_.Add("deal_animation", "");
  scheduler_.NextFrame(std::move(onDealAnimationEnded));
}

void HeadlessBoardView::PlayCinematicWin(std::function<void()> onEnded) {
  log_.Add("cinematic", "win");
  scheduler_.NextFrame(std::move(onEnded));
}

void HeadlessBoardView::FlyCard(const CardFlight& flight, std::function<void()> onArrived) {
  flights_.push_back(flight);
  log_.Add("flight", FlightName(flight.Kind),
           {{"card", std::to_string(flight.IdCard)}, {"target", std::to_string(flight.IdTarget)}});
  // A card going back takes a fixed time, whatever the tuning says; the other flights ask the
  // tuning at each call.
  if (flight.Kind == FlightKind::BackToPlace) {
    scheduler_.After(kBackToPlaceSeconds, std::move(onArrived));
  } else {
    scheduler_.DelayAction(tuning_.TimeMoveCard(), std::move(onArrived));
  }
}

void HeadlessBoardView::ShakeCard(int idCard, std::function<void()> onEnded) {
  log_.Add("shake", std::to_string(idCard));
  // The shake's time starts on the next frame, so the callback comes later than kShakeSeconds
  // alone. The lambda is mutable so that the callback can be moved on rather than copied, and it
  // needs this view alive when it runs.
  scheduler_.NextFrame([this, onEnded = std::move(onEnded)]() mutable {
    scheduler_.After(kShakeSeconds, std::move(onEnded));
  });
}

void HeadlessBoardView::ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded) {
  log_.Add("hint_display", std::to_string(hints.size()));
  // The banner needs more than kHintsShown hints: 5 log none, 6 log it.
  if (static_cast<int>(hints.size()) > kHintsShown) log_.Add("banner", "ADDITIONAL MOVES NOT SHOWN");
  scheduler_.NextFrame(std::move(onEnded));
}

void HeadlessBoardView::HintEmptyPile(int idPile) { log_.Add("hint_empty_pile", std::to_string(idPile)); }

void HeadlessBoardView::HintEmptySlot(int idSlot) { log_.Add("hint_empty_slot", std::to_string(idSlot)); }

void HeadlessBoardView::ShowEffectEnterFoundation(int idFoundation) {
  log_.Add("foundation_effect", std::to_string(idFoundation));
}

}  // namespace freecell
