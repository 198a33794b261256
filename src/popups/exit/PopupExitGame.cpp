/*
 * Asks whether to leave the game and runs either answer through the popup's guard.
 */
#include "popups/exit/PopupExitGame.h"

#include "base/Log.h"
#include "popups/framework/PopupController.h"

namespace freecell::popups {

PopupExitGame::PopupExitGame()
    : PopupQuestion({"LEAVE THE GAME?", "This game, your rank, goals and settings are kept for next time.", "CANCEL",
                     "EXIT"}) {}

bool PopupExitGame::ClickCancel() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupExit(); });
}

bool PopupExitGame::ClickExit() {
  return RunGuarded([this] {
    // Without a Quit callback the press is only logged: the popup stays open, yet ClickExit still
    // returns true.
    if (Context().Quit) {
      Context().Quit();
    } else {
      Log::Warning("Exit pressed, but nothing here can end the game");
    }
  });
}

}  // namespace freecell::popups
