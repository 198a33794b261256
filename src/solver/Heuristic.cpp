/*
 * Turns a position's figures into one weighted number by two routes: Score reads them off a
 * laid-out tableau, while ScoreAfter adjusts the present figures by what a move would change. Both
 * end in Combine, so a weight acts alike on each. A position counts as ordered when no card is
 * misplaced, whatever its score.
 */
#include "solver/Heuristic.h"

#include <algorithm>

#include "solver/AutoPlay.h"

namespace freecell::solver {

int Heuristic::Score(const Tableau& t, bool& ordered) const {
  int nextDepth = 0;
  if (weights_.nextDepth != 0) {
    for (int suit = 0; suit < kSuits; ++suit) {
      // A finished suit has no next card. Otherwise the count already home doubles as the rank of
      // the next one, because ranks start at 0.
      if (t.Home(suit) == kRanks) continue;
      const std::uint16_t where = t.Where(MakeCard(t.Home(suit), suit));
      if (where >= Tableau::kInCell) continue;
      // Counts the cards lying on it: in a column of 10, index 6 gives 10 - 1 - 6 = 3.
      nextDepth += t.Size(where >> 6) - 1 - (where & 63);
    }
  }
  const PositionFigures f{t.Misplaced(), t.UnderRuns(), kCells - t.EmptyCells(), kColumns - t.EmptyColumns(),
                          t.CardsHome()};
  ordered = f.misplaced == 0;
  return Combine(f, nextDepth);
}

int Heuristic::Combine(const PositionFigures& f, int nextDepth) const {
  const int score = weights_.misplaced * f.misplaced + weights_.nextDepth * nextDepth + weights_.cells * f.cellsUsed +
                    weights_.notHome * (kDeckSize - f.cardsHome) + weights_.emptyColumns * f.nonEmpty +
                    weights_.underRun * f.underRuns;
  return std::clamp(score, 0, kMaxScore);
}

bool Heuristic::ScoreFigures(const PositionFigures& figures, int& score, bool& ordered) const {
  // This term depends on where single cards lie, which the figures do not hold.
  if (weights_.nextDepth != 0) return false;
  ordered = figures.misplaced == 0;
  score = Combine(figures, 0);
  return true;
}

bool Heuristic::ScoreAfter(const Tableau& t, const SolverMove& m, int& score, bool& ordered) const {
  if (m.target == MoveTarget::Home) return false;
  PositionFigures f{t.Misplaced(), t.UnderRuns(), kCells - t.EmptyCells(), kColumns - t.EmptyColumns(), t.CardsHome()};
  int moved = 1;
  if (m.fromColumn >= 0) {
    const int s = m.fromColumn;
    const int size = t.Size(s);
    const int run = t.TopRun(s);
    moved = m.count;
    if (moved > run || (m.target == MoveTarget::Cell && moved > 1)) return false;  // a plan
    const int left = size - moved;
    const int base = t.OrderedBase(s);
    // The column's new misplaced share less its old one. With 8 cards, a base of 5 and 2 moved: (6
    // - 5) - (8 - 5) = -2. The min covers a move that cuts into the base.
    f.misplaced += (left - std::min(base, left)) - (size - base);
    int runLeft = 0;
    if (moved < run) {
      runLeft = run - moved;
    } else if (left > 0) {
      // The whole run leaves, so the one now on top is counted afresh from the uncovered card
      // down.
      const Card* cards = t.Cards(s);
      runLeft = 1;
      while (runLeft < left && FitsOn(cards[left - runLeft], cards[left - runLeft - 1])) ++runLeft;
    }
    f.underRuns += (left - runLeft) - (size - run);
    if (left == 0) {
      --f.nonEmpty;
    } else if (AutoPlay::IsSafe(t, t.At(s, left - 1))) {
      return false;  // the card it uncovers goes home at once
    }
  } else {
    --f.cellsUsed;
  }
  switch (m.target) {
    case MoveTarget::Cell:
      ++f.cellsUsed;
      break;
    case MoveTarget::OntoCard:
      // The run extends the target's top run; above a break its cards are misplaced too.
      if (t.OrderedBase(m.toColumn) < t.Size(m.toColumn)) f.misplaced += moved;
      break;
    case MoveTarget::EmptyColumn:
      ++f.nonEmpty;  // the run is the new column's ordered base and its top run
      break;
    case MoveTarget::Home:
      break;
  }
  return ScoreFigures(f, score, ordered);
}

}  // namespace freecell::solver
