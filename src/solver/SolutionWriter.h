#pragma once
// Turns a search's moves into the game's steps and plays each one on a copy of the board with the
// game's own rules (BoardMoves): a step the rules refuse, or a last step that does not win, is a
// solver fault and is reported as such, never handed out as a solution.
//
// Steps are written as the deal generator writes its solutions: Id 0, the moved card's ID (for a
// run its first card), IndexCardOnPile its place in the source column or -1 from a cell, IdPile
// the source column or -1, OldIdSlot the source cell or -1, and one target.

#include <string>
#include <vector>

#include "core/DeckData.h"
#include "core/StepData.h"
#include "solver/SolverMove.h"

namespace freecell::solver {

class SolutionWriter {
 public:
  // `problem` says what went wrong when the answer is false.
  static bool Write(const DeckData& deck, const std::vector<SolverMove>& moves, std::vector<StepData>& steps,
                    std::string& problem);
};

}  // namespace freecell::solver
