#pragma once
// The sparks that rise over the board while a win is celebrated: a fixed set
// of nodes made once, switched on and off, the same scatter every win.
#include "engine/scene/Behaviour.h"

namespace freecell::engine {
class Node;
}

namespace freecell::board {

struct BoardContext;

class WinSparks final : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 1.2f;  // one rise
  static constexpr int kCount = 24;

  explicit WinSparks(BoardContext& context) : context_(context) {}
  // Makes the sparks under this component's node (call once, before play).
  void Build();
  void Play();
  void Stop();
  bool IsPlaying() const { return isPlaying_; }

 private:
  BoardContext& context_;
  bool isPlaying_ = false;
};

}  // namespace freecell::board
