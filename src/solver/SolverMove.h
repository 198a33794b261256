#pragma once
// One move on a Tableau. The search stores a move in two bytes (Pack): the moved card, the kind of
// target and, onto a card, which of the two natural parents; the source and the run length follow
// from where that card lies, and any empty cell or column is as good as another.

#include <cstdint>

#include "solver/SolverCard.h"

namespace freecell::solver {

enum class MoveTarget : std::uint8_t { Home, Cell, OntoCard, EmptyColumn };

struct SolverMove {
  Card card = kNoCard;       // the moved card; for a run, its bottom card
  MoveTarget target = MoveTarget::Home;
  std::int8_t fromColumn = -1;  // -1: the card is in a cell
  std::int8_t fromCell = -1;
  std::int8_t toColumn = -1;    // OntoCard and EmptyColumn
  std::int8_t toCell = -1;      // Cell
  std::uint8_t count = 1;       // cards moved

  static SolverMove Make(Card card, MoveTarget target, int fromColumn, int fromCell, int toColumn, int toCell,
                         int count) {
    SolverMove m;
    m.card = card;
    m.target = target;
    m.fromColumn = static_cast<std::int8_t>(fromColumn);
    m.fromCell = static_cast<std::int8_t>(fromCell);
    m.toColumn = static_cast<std::int8_t>(toColumn);
    m.toCell = static_cast<std::int8_t>(toCell);
    m.count = static_cast<std::uint8_t>(count);
    return m;
  }

  // For OntoCard the target column's top card.
  std::uint16_t Pack(Card onto = kNoCard) const {
    const int parentBit = target == MoveTarget::OntoCard ? (SuitOf(onto) & 1) : 0;
    return static_cast<std::uint16_t>(card | static_cast<int>(target) << 6 | parentBit << 8);
  }
  static Card PackedCard(std::uint16_t packed) { return static_cast<Card>(packed & 63); }
  static MoveTarget PackedTarget(std::uint16_t packed) { return static_cast<MoveTarget>(packed >> 6 & 3); }
  static int PackedParentBit(std::uint16_t packed) { return packed >> 8 & 1; }
};

}  // namespace freecell::solver
