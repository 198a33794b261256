#include "solver/MoveGenerator.h"

#include "solver/DigPlan.h"

#include <algorithm>
#include <array>

namespace freecell::solver {

namespace {

// A quick look before a plan is tried: could the cards of a column above its first `keep` go
// somewhere? Each run of them needs a fitting column top (not `avoid`) or, card by card, cells.
// It may say yes to a plan that then fails; a no only skips a shortcut the search can still
// take move by move. Each column's cards are looked up once per position.
class PlanFilter {
 public:
  explicit PlanFilter(const Tableau& t) : t_(t) {}

  bool Worth(int column, int keep, int avoid) {
    if (t_.EmptyColumns() > 0) return true;
    if ((known_ >> column & 1) == 0) Learn(column);
    const auto& fits = fits_[static_cast<std::size_t>(column)];
    const Card* cards = t_.Cards(column);
    const std::uint32_t others = ~(avoid >= 0 ? 1u << avoid : 0u);
    int cellsNeeded = 0;
    for (int top = t_.Size(column) - 1; top >= keep;) {
      int bottom = top;
      std::uint32_t targets = fits[static_cast<std::size_t>(top)];
      while (bottom > keep && FitsOn(cards[bottom], cards[bottom - 1])) targets |= fits[static_cast<std::size_t>(--bottom)];
      if ((targets & others) == 0) cellsNeeded += top - bottom + 1;
      top = bottom - 1;
    }
    return cellsNeeded <= t_.EmptyCells();
  }

 private:
  // For each card of the column: the other columns whose top card it may go onto.
  void Learn(int column) {
    const Card* cards = t_.Cards(column);
    auto& fits = fits_[static_cast<std::size_t>(column)];
    for (int i = 0; i < t_.Size(column); ++i) {
      std::uint32_t targets = 0;
      if (RankOf(cards[i]) < kRanks - 1) {
        for (int bit = 0; bit < 2; ++bit) {
          const std::uint16_t where = t_.Where(ParentOf(cards[i], bit));
          if (where >= Tableau::kInCell) continue;
          const int target = where >> 6;
          if (target != column && (where & 63) == t_.Size(target) - 1) targets |= 1u << target;
        }
      }
      fits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(targets);
    }
    known_ |= 1u << column;
  }

  const Tableau& t_;
  std::uint32_t known_ = 0;
  std::array<std::array<std::uint8_t, kMaxColumnCards>, kColumns> fits_;
};

}  // namespace

int MoveGenerator::Generate(const Tableau& t, SolverMove* out) {
  const int columns = t.Columns();
  const int freeCells = t.EmptyCells();
  const int emptyColumns = t.EmptyColumns();
  const int limit = (freeCells + 1) << emptyColumns;
  const int limitToEmpty = emptyColumns > 0 ? (freeCells + 1) << (emptyColumns - 1) : 0;
  int emptyColumn = -1;
  for (int c = 0; c < columns && emptyColumn < 0; ++c) {
    if (t.Size(c) == 0) emptyColumn = c;
  }
  int emptyCell = -1;
  for (int i = 0; i < kCells && emptyCell < 0; ++i) {
    if (t.Cell(i) == kNoCard) emptyCell = i;
  }
  int n = 0;
  auto add = [&](Card card, MoveTarget target, int fromColumn, int fromCell, int toColumn, int toCell, int count) {
    out[n++] = SolverMove::Make(card, target, fromColumn, fromCell, toColumn, toCell, count);
  };

  // The column whose top card is `card`, or -1.
  auto columnTopped = [&t](Card card) {
    const std::uint16_t where = t.Where(card);
    if (where >= Tableau::kInCell) return -1;
    const int column = where >> 6;
    return (where & 63) == t.Size(column) - 1 ? column : -1;
  };

  // Cells: home, onto a card, onto an empty column.
  for (int i = 0; i < kCells; ++i) {
    const Card card = t.Cell(i);
    if (card == kNoCard) continue;
    if (t.GoesHome(card)) add(card, MoveTarget::Home, -1, i, -1, -1, 1);
    if (RankOf(card) < kRanks - 1) {
      for (int bit = 0; bit < 2; ++bit) {
        const int c = columnTopped(ParentOf(card, bit));
        if (c >= 0) add(card, MoveTarget::OntoCard, -1, i, c, -1, 1);
      }
    }
    if (emptyColumn >= 0) add(card, MoveTarget::EmptyColumn, -1, i, emptyColumn, -1, 1);
  }

  for (int s = 0; s < columns; ++s) {
    const int size = t.Size(s);
    if (size == 0) continue;
    const Card* cards = t.Cards(s);
    const Card top = cards[size - 1];
    if (t.GoesHome(top)) add(top, MoveTarget::Home, s, -1, -1, -1, 1);
    const int run = t.TopRun(s);
    // Onto a card: each card of the run may lead, onto a column topped by one of its parents.
    const int longest = std::min(run, limit);
    for (int count = 1; count <= longest; ++count) {
      const Card lead = cards[size - count];
      if (RankOf(lead) == kRanks - 1) break;
      for (int bit = 0; bit < 2; ++bit) {
        const int d = columnTopped(ParentOf(lead, bit));
        if (d >= 0) add(lead, MoveTarget::OntoCard, s, -1, d, -1, count);
      }
    }
    // Onto an empty column: every run length the limit allows, but never the whole column.
    if (emptyColumn >= 0) {
      const int most = std::min(run, limitToEmpty);
      for (int count = 1; count <= most && count < size; ++count) {
        add(cards[size - count], MoveTarget::EmptyColumn, s, -1, emptyColumn, -1, count);
      }
    }
    if (emptyCell >= 0) add(top, MoveTarget::Cell, s, -1, -1, emptyCell, 1);
  }

  // Digs onto a card: a card under a few others that fits a column's top card.
  PlanFilter filter(t);
  {
    for (int d = 0; d < columns; ++d) {
      const Card top = t.Top(d);
      if (top == kNoCard || RankOf(top) == 0) continue;
      for (int bit = 0; bit < 2; ++bit) {
        const Card child = ChildOf(top, bit);
        const std::uint16_t where = t.Where(child);
        if (where >= Tableau::kInCell) continue;
        const int s = where >> 6;
        const int count = t.Size(s) - (where & 63);
        if (s != d && count > t.TopRun(s) && count <= kMaxDig + 1 && filter.Worth(s, t.Size(s) - count + 1, d)) add(child, MoveTarget::OntoCard, s, -1, d, -1, count);
      }
    }
  }

  // Digs: the next card of a suit that lies under other cards.
  for (int suit = 0; suit < kSuits; ++suit) {
    if (t.Home(suit) == kRanks) continue;
    const Card card = MakeCard(t.Home(suit), suit);
    const std::uint16_t where = t.Where(card);
    if (where >= Tableau::kInCell) continue;
    const int column = where >> 6;
    const int count = t.Size(column) - (where & 63);
    if (count > 1 && filter.Worth(column, t.Size(column) - count + 1, -1)) add(card, MoveTarget::Home, column, -1, -1, -1, count);
  }
  return n;
}

namespace {

// The tableau as a board for DigPlan.h: makes each move (journalled) and notes it.
struct TableauBoard {
  Tableau& t;
  SolverMove* record;
  int made = 0;

  int Size(int column) const { return t.Size(column); }
  Card At(int column, int index) const { return t.At(column, index); }
  int TopRun(int column) const { return t.TopRun(column); }
  std::uint16_t Where(Card card) const { return t.Where(card); }
  int EmptyCells() const { return t.EmptyCells(); }
  int EmptyColumns() const { return t.EmptyColumns(); }
  int FirstEmptyCell() const {
    int cell = 0;
    while (t.Cell(cell) != kNoCard) ++cell;
    return cell;
  }
  int FirstEmptyColumn() const {
    int column = 0;
    while (t.Size(column) != 0) ++column;
    return column;
  }
  void MoveRun(int from, int count, int to, Card lead) {
    Note(lead, t.Size(to) == 0 ? MoveTarget::EmptyColumn : MoveTarget::OntoCard, from, to, -1, count);
    t.MoveRun(from, count, to);
  }
  void ToCell(int from, int cell, Card card) {
    Note(card, MoveTarget::Cell, from, -1, cell, 1);
    t.ColumnToCell(from, cell);
  }
  void ToHome(int from, Card card) {
    Note(card, MoveTarget::Home, from, -1, -1, 1);
    t.ColumnToHome(from);
  }

  void Note(Card card, MoveTarget target, int fromColumn, int toColumn, int toCell, int count) {
    if (record != nullptr && made < MoveGenerator::kMaxPlan) {
      record[made] = SolverMove::Make(card, target, fromColumn, -1, toColumn, toCell, count);
    }
    ++made;
  }
};

}  // namespace

bool MoveGenerator::IsPlan(const Tableau& t, const SolverMove& m) {
  return m.fromColumn >= 0 && m.count > 1 &&
         (m.target == MoveTarget::Home || (m.target == MoveTarget::OntoCard && m.count > t.TopRun(m.fromColumn)));
}

bool MoveGenerator::Apply(Tableau& t, const SolverMove& m, SolverMove* record, int* made) {
  if (made != nullptr) *made = 0;
  if (IsPlan(t, m)) {
    TableauBoard board{t, record};
    const bool done = plan::Dig(board, m.fromColumn, m.count, m.target == MoveTarget::Home ? -1 : m.toColumn);
    if (made != nullptr) *made = board.made;
    return done;
  }
  if (record != nullptr) {
    record[0] = m;
    *made = 1;
  }
  switch (m.target) {
    case MoveTarget::Home:
      if (m.fromColumn >= 0) {
        t.ColumnToHome(m.fromColumn);
      } else {
        t.CellToHome(m.fromCell);
      }
      break;
    case MoveTarget::Cell:
      t.ColumnToCell(m.fromColumn, m.toCell);
      break;
    case MoveTarget::OntoCard:
    case MoveTarget::EmptyColumn:
      if (m.fromColumn >= 0) {
        t.MoveRun(m.fromColumn, m.count, m.toColumn);
      } else {
        t.CellToColumn(m.fromCell, m.toColumn);
      }
      break;
  }
  return true;
}

}  // namespace freecell::solver
