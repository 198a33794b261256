#pragma once
// The next-card-home markers: a glow around each card that can go home next
// (the rules name them), taken from the pool and drawn with its card, under
// the cards that lie on it, so the markers need no drawing order of their own.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace freecell::engine {
class Node;
}

namespace freecell::board {

struct BoardContext;
class CardView;

class NextCardMarkers final : public engine::Behaviour {
 public:
  static constexpr float kTurnSeconds = 0.2f;  // a new marker turns in

  explicit NextCardMarkers(BoardContext& context) : context_(context) {}

  // A marker around the card; null when the pool has none left.
  engine::Node* Attach(CardView& card);
  void Detach(engine::Node* marker);
  // The rules re-named these cards: their markers show again once the views
  // have settled (two frames).
  void Shuffle(const std::vector<int>& idCards);

 private:
  engine::Routine ShuffleRoutine(std::vector<int> idCards);

  BoardContext& context_;
};

}  // namespace freecell::board
