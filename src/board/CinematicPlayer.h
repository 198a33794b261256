#pragma once
// What plays the win cinematic on the board's foundation cards. The board
// knows only this; the cinematics subsystem provides it (and without one the
// board just fades and reports the win a moment later).
#include <functional>
#include <vector>

namespace freecell::engine {
class Node;
}

namespace freecell::board {

class CinematicPlayer {
 public:
  virtual ~CinematicPlayer() = default;
  // The 52 card nodes in foundation order, each foundation bottom to top.
  virtual void Play(std::vector<engine::Node*> cards, std::function<void()> onCompleted) = 0;
};

}  // namespace freecell::board
