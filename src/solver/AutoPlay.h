#pragma once
// Safe moves home, made without asking: a card goes when it is next on its foundation and both
// cards of the other colour one rank lower are already home (aces and twos always). Nothing could
// ever be put on such a card again, so any win from the position before is still a win after it:
// the search never loses a solution by these moves, and never has to try them in another order.

#include "solver/SolverMove.h"
#include "solver/Tableau.h"

namespace freecell::solver {

class AutoPlay {
 public:
  static bool IsSafe(const Tableau& tableau, Card card);
  // The same rule on bare counts: a card of this rank whose other-colour suits have this many home.
  static bool IsSafeRank(int rank, int otherHome0, int otherHome1) {
    return rank <= 1 || (otherHome0 >= rank && otherHome1 >= rank);
  }
  // Makes every safe move until none is left (journalled). When `record` is given the moves are
  // written there in order (room for kDeckSize). Returns how many were made. With `safeOnly`
  // false every card that may go home goes: the close of a game whose columns are all in order.
  static int Run(Tableau& tableau, SolverMove* record = nullptr, bool safeOnly = true);
};

}  // namespace freecell::solver
