#pragma once
// How freecell-solve prints a solution: numbered lines a player can follow, or freecell-cli drop
// requests (one JSON line per move) that play it in a session. Places are the game's own Ids:
// columns 0-7, free cells 0-3, foundations 0-3.

#include <string>
#include <vector>

#include "core/DeckData.h"
#include "core/StepData.h"

namespace freecell::tools {

class SolutionText {
 public:
  // Rank then suit: "AS", "TD", "KH" (suits S C H D are 0..3).
  static std::string CardName(int numberId);
  // One line per move, for example "12. 9H-8S from column 3 onto TC (column 5)".
  static std::vector<std::string> Lines(const DeckData& start, const std::vector<StepData>& steps);
  // {"cmd":"deal","cards":[...]}: a freecell-cli session starts on these cards.
  static std::string CliDeal(const std::vector<int>& cards);
  // {"cmd":"drop","card":ID,"target":"pile"|"slot"|"foundation","id":N} per move.
  static std::vector<std::string> CliDrops(const std::vector<StepData>& steps);
  // One line of a board: the columns, cells and foundations, for a verdict's context.
  static std::string Board(const DeckData& deck);
};

}  // namespace freecell::tools
