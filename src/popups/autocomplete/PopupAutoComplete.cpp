/*
 * Pauses the board while the auto-complete offer is up, then sends both answers through one
 * closing path that differs only in the controller call made last.
 */
#include "popups/autocomplete/PopupAutoComplete.h"

#include "board/hints/TimerManager.h"
#include "board/screen/GamePlayUI.h"
#include "core/GameController.h"
#include "popups/framework/PopupController.h"

namespace freecell::popups {

PopupAutoComplete::PopupAutoComplete()
    : PopupQuestion({"AUTO COMPLETE?", "Every card left can go home now.", "NOT NOW", "COMPLETE"}) {}

void PopupAutoComplete::OnCustomShow(const PopupData& data) {
  if (board::GamePlayUI* screen = Context().Screen) screen->SetGamePaused(true);
  PopupQuestion::OnCustomShow(data);
}

bool PopupAutoComplete::Close(const std::function<void()>& followUp) {
  // RunGuarded calls the action before it returns, so followUp can be captured by reference; if
  // the action were stored for later, that reference would dangle.
  return RunGuarded([this, &followUp] {
    const PopupContext& c = Context();
    if (c.Timer != nullptr) c.Timer->ResetTimeAutoHint();
    if (c.Screen != nullptr) c.Screen->SetGamePaused(false);
    c.Requests->RequestHidePopupAutoComplete();
    followUp();
  });
}

bool PopupAutoComplete::ClickAutoComplete() {
  return Close([this] { Context().Controller->ShowAutoCompleteAnim(); });
}

bool PopupAutoComplete::ClickClose() {
  return Close([this] { Context().Controller->RequestCancelAutoComplete(); });
}

}  // namespace freecell::popups
