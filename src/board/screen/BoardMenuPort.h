#pragma once
// What the board's Settings and Play buttons and its back key open: the
// popups answer. Without one (board-only tests and tools) the press is
// only logged.

namespace freecell::board {

class BoardMenuPort {
 public:
  virtual ~BoardMenuPort() = default;
  virtual void RequestShowPoupSetting() = 0;
  virtual void RequestShowPopupPlay() = 0;
  // The back key this frame, seen by the board: the answer is the exit
  // popup unless a popup takes the key.
  virtual void OnBoardBackKey() = 0;
};

}  // namespace freecell::board
