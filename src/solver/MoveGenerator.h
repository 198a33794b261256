#pragma once
// The moves worth trying from a position, every one legal under the game's rules: runs of
// alternating colours, as long as (free cells + 1) * 2^(empty columns) onto a card and half that
// onto an empty column (the target does not count as empty), single cards to and from cells and
// home. Moves that only rename a position are left out: a cell card to another cell, a whole
// column onto an empty one, a second empty column or cell as target.
//
// Two more kinds are short plans rather than moves: "dig" a card out of its column (the cards
// above it onto fitting cards, into cells or onto an empty column) and send it home, or put it on
// a column's top card. A greedy search cannot see that filling cells pays off until the card has
// gone; as one step it can. A plan's moves are made one by one with the same rules, and its
// choices depend only on which cards lie where (never on the order of the columns), so replaying
// it gives the same position.

#include "solver/SolverMove.h"
#include "solver/Tableau.h"

namespace freecell::solver {

class MoveGenerator {
 public:
  static constexpr int kMaxMoves = 256;

  // Writes the moves into `out` and returns how many.
  static int Generate(const Tableau& tableau, SolverMove* out);
  // Whether the move is a plan (a dig) rather than a single move.
  static bool IsPlan(const Tableau& tableau, const SolverMove& move);
  // Makes the move on the tableau (journalled). False when a dig cannot be carried out (then the
  // caller rolls back what was made). With `record`, the single moves made are written there
  // (room for kMaxPlan) and `made` tells how many.
  static bool Apply(Tableau& tableau, const SolverMove& move, SolverMove* record = nullptr, int* made = nullptr);
  static constexpr int kMaxPlan = 64;
  // A card dug out to go onto another column's top has at most this many cards above it.
  static constexpr int kMaxDig = 7;
};

}  // namespace freecell::solver
