#pragma once
// What a card view does with a press and release: the tap and drop paths a
// player's gestures reach, through the controller's operations only. The
// board's card views follow the same sequence; the command-line driver and
// the tests use this one.

#include "core/GameController.h"

namespace freecell {

enum class DropTargetKind { Pile, Slot, Foundation };

struct DropTarget {
  DropTargetKind Kind = DropTargetKind::Pile;
  int Id = -1;
};

class CardGestures {
 public:
  explicit CardGestures(GameController& controller) : controller_(controller) {}

  // Press: false (and "no_move") when the rules do not let the card go.
  bool Press(int idCard);
  // A press and release on the same spot. True when the card moved.
  bool Tap(int idCard);
  // A drag released over these targets, nearest first. True when one took the card;
  // otherwise the run flies back to where it was lifted.
  bool Drop(int idCard, const std::vector<DropTarget>& targets);

 private:
  bool TryTarget(int idCard, const DropTarget& target, int sourcePile);

  GameController& controller_;
};

}  // namespace freecell
