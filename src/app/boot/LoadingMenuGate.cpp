/*
 * Swallows the back key while covered_ answers true; without a check it passes on.
 */
#include "app/boot/LoadingMenuGate.h"

#include "base/Log.h"

namespace freecell::app {

void LoadingMenuGate::OnBoardBackKey() {
  if (covered_ && covered_()) {
    Log::Info("Back pressed while the game is loading: nothing to leave yet");
    return;
  }
  menus_.OnBoardBackKey();
}

}  // namespace freecell::app
