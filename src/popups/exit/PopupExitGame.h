#pragma once
// Leaving the game, asked when the back key reaches the board with no popup
// open: CANCEL (or the background, or the back key) goes back to the paused
// board, EXIT leaves the game (the app saves the profile on the way out).

#include "popups/framework/PopupQuestion.h"

namespace freecell::popups {

class PopupExitGame final : public PopupQuestion {
 public:
  PopupExitGame();
  void OnBackKey() override { ClickCancel(); }

  // False when the guard refused (not on top, or not yet shown).
  bool ClickCancel();
  bool ClickExit();

 protected:
  void OnNo() override { ClickCancel(); }
  void OnYes() override { ClickExit(); }
};

}  // namespace freecell::popups
