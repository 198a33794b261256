#pragma once
// The solver's working position: columns, free cells and foundation counts in plain arrays,
// changed in place by moves that are journalled, so a search tries a move, looks at the result
// and rolls it back without copying the position. Kept up to date as cards come and go: where
// every card lies, each column's ordered base (the alternating run standing on its bottom card)
// and top run. Key() codes the columns that changed since the last key (PositionKey.h) and sorts.
//
// Nothing here checks the rules: the move generator only asks for legal moves.

#include <array>
#include <cstdint>
#include <vector>

#include "solver/PositionKey.h"
#include "solver/SolverCard.h"

namespace freecell::solver {

inline constexpr int kMaxColumnCards = 64;  // more than a deck, so no input can overflow a column

// The columns of the position a search starts from. A column's key names the start column whose
// bottom cards it still holds, so keys stay small and exact whatever the position.
struct RootColumns {
  std::array<std::array<Card, kMaxColumnCards>, kColumns> cards{};
  std::array<std::uint8_t, kColumns> size{};
  std::array<std::int8_t, kDeckSize> columnOfBottom{};  // start column with this bottom card, or -1

  RootColumns() { columnOfBottom.fill(-1); }
};

class Tableau {
 public:
  static constexpr std::uint16_t kInCell = 0xFFFE;  // Where() of a card in a cell
  static constexpr std::uint16_t kAtHome = 0xFFFF;  // Where() of a card home

  // `columns`: how many columns the game has (at most kColumns); the rest never count as empty.
  Tableau(const RootColumns& root, int columns);

  // --- the position -------------------------------------------------------------------------
  int Columns() const { return columns_; }
  int Size(int column) const { return size_[column]; }
  Card At(int column, int index) const { return cards_[column][index]; }
  Card Top(int column) const { return size_[column] ? cards_[column][size_[column] - 1] : kNoCard; }
  const Card* Cards(int column) const { return cards_[column].data(); }
  // How many cards from the bottom of the column form one alternating run.
  int OrderedBase(int column) const { return ordered_[column]; }
  // How many cards at the top of the column form one alternating run (the longest run that
  // could move from it).
  int TopRun(int column) const { return topRun_[column]; }
  // Over all columns: the cards above their column's ordered base, and the cards below their
  // column's top run.
  int Misplaced() const { return misplaced_; }
  int UnderRuns() const { return underRuns_; }
  Card Cell(int cell) const { return cells_[cell]; }
  int Home(int suit) const { return home_[suit]; }
  int EmptyCells() const { return emptyCells_; }
  int EmptyColumns() const { return emptyColumns_; }
  int CardsHome() const { return home_[0] + home_[1] + home_[2] + home_[3]; }
  // Whether the card is the next of its suit to go home.
  bool GoesHome(Card card) const { return home_[SuitOf(card)] == RankOf(card); }
  // column << 6 | place in the column, kInCell or kAtHome.
  std::uint16_t Where(Card card) const { return where_[card]; }
  const std::array<std::uint16_t, kDeckSize>& WhereAll() const { return where_; }

  // Empties everything (all cards home); then Place* builds a position.
  void Clear();
  void PlaceInColumn(int column, Card card);
  void PlaceInCell(int cell, Card card);
  void SetHome(int suit, int count) { home_[suit] = static_cast<std::uint8_t>(count); }

  // --- moves (journalled) ---------------------------------------------------------------------
  void MoveRun(int from, int count, int to);
  void ColumnToCell(int from, int cell);
  void CellToColumn(int cell, int to);
  void ColumnToHome(int from);
  void CellToHome(int cell);

  int Mark() const { return static_cast<int>(journal_.size()); }
  void RollBack(int mark);
  // Keeps every change so far for good (the journal is short; a long replay commits as it goes).
  void Commit() { journal_.clear(); }
  // Room for this many changes before the journal grows (a copy starts with none).
  void ReserveJournal(std::size_t changes) { journal_.reserve(changes); }

  // --- keys -------------------------------------------------------------------------------------
  PositionKey Key();
  void Load(const PositionKey& key);

 private:
  enum class ChangeKind : std::uint8_t { Run, ColumnToCell, CellToColumn, ColumnToHome, CellToHome };
  struct Change {
    ChangeKind kind;
    std::uint8_t a, b, count;
  };

  void Push(ChangeKind kind, int a, int b, int count);
  void Take(int column, int count);
  void Put(int column, const Card* cards, int count);
  void Undo(const Change& change);
  void UpdateCodes();
  std::uint32_t ColumnCode(int column) const;
  // Takes the column out of (sign -1) or back into (+1) the totals.
  void Count(int column, int sign) {
    misplaced_ += sign * (size_[column] - ordered_[column]);
    underRuns_ += sign * (size_[column] - topRun_[column]);
  }
  void FindTopRun(int column);

  const RootColumns& root_;
  int columns_ = kColumns;
  std::array<std::array<Card, kMaxColumnCards>, kColumns> cards_{};
  std::array<std::uint8_t, kColumns> size_{};
  std::array<std::uint8_t, kColumns> ordered_{};
  std::array<std::uint32_t, kColumns> code_{};
  std::uint32_t dirty_ = 0xFF;                   // columns whose code_ is stale
  std::array<std::uint8_t, kColumns> topRun_{};
  int misplaced_ = 0;
  int underRuns_ = 0;
  std::array<Card, kCells> cells_{};
  std::array<std::uint8_t, kSuits> home_{};
  std::array<std::uint16_t, kDeckSize> where_{};
  int emptyCells_ = kCells;
  int emptyColumns_ = kColumns;
  std::vector<Change> journal_;
};

}  // namespace freecell::solver
