/*
 * Fills the general question popup with the rating text and maps its answers to a close, an
 * analytics event and stored preferences. OnCustomShow must run before an event is sent, since it
 * sets the counter that SendEvent reports.
 */
#include "popups/rating/PopupRating.h"

#include <string>

#include "core/GameController.h"
#include "model/GameModel.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupServices.h"

namespace freecell::popups {

PopupRating::PopupRating()
    : PopupQuestion({"ENJOYING FREECELL?", "A rating helps other players find the game. It only takes a moment.",
                     "LATER", "RATE NOW"}) {}

void PopupRating::OnCustomShow(const PopupData& data) {
  GameModel* model = Context().Model;
  // A first opening reads the default 0 and counts as 1. The new count lives only in _timeOpen
  // until OnCustomHide saves it.
  _timeOpen = (model ? model->Preferences().GetInt(PreferenceKeys::TIME_OPEN_RATING, 0) : 0) + 1;
  PopupQuestion::OnCustomShow(data);
}

void PopupRating::OnCustomHide() {
  if (GameModel* model = Context().Model) model->Preferences().SetInt(PreferenceKeys::TIME_OPEN_RATING, _timeOpen);
  PopupQuestion::OnCustomHide();
}

void PopupRating::Close() { Context().Requests->RequestHidePopupRating(); }

void PopupRating::SendEvent(const char* name) {
  if (const GameController* controller = Context().Controller) {
    controller->Ports().Analytics->LogEvent(name, {{"counter", std::to_string(_timeOpen)}});
  }
}

// No wait for the fade-in: a player who never wants to rate is let go at
// once. It still has to be the popup on top, so it never closes another.
bool PopupRating::ClickLater() {
  if (!IsOnTop()) return false;
  Close();
  SendEvent("no_rate");
  return true;
}

bool PopupRating::ClickSubmit() {
  return RunGuarded([this] {
    // Without a review port the answer still counts: the event is sent and the rating remembered.
    if (ReviewPort* review = Context().Review) review->CallReviewGame();
    SendEvent("rate_now");
    if (GameModel* model = Context().Model) model->Preferences().SetInt(PreferenceKeys::KEY_RATING, 1);
    Close();
  });
}

void PopupRating::OnBackKey() {
  // The event depends on the guard's result, so a refused key press is not reported as a no.
  if (RunGuarded([this] { Close(); })) SendEvent("no_rate");
}

bool PopupRating::ClickBackground() {
  return RunGuarded([this] { Close(); });
}

}  // namespace freecell::popups
