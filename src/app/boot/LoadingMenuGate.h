#pragma once
// The board's menus while the loading screen still covers it: the back key
// would open the exit question under the loading screen, so it waits until
// the board shows (said in the log). The buttons cannot be reached then
// anyway; they pass through.
#include <functional>

#include "board/screen/BoardMenuPort.h"

namespace freecell::app {

class LoadingMenuGate final : public board::BoardMenuPort {
 public:
  LoadingMenuGate(board::BoardMenuPort& menus, std::function<bool()> covered)
      : menus_(menus), covered_(std::move(covered)) {}

  void RequestShowPoupSetting() override { menus_.RequestShowPoupSetting(); }
  void RequestShowPopupPlay() override { menus_.RequestShowPopupPlay(); }
  void OnBoardBackKey() override;

 private:
  board::BoardMenuPort& menus_;
  std::function<bool()> covered_;
};

}  // namespace freecell::app
