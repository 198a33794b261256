/*
 * Changes a card position in place and can take each change back. Every column change goes through
 * Put and Take, which also keep the totals, the runs and the stale-column bits; a move calls them
 * and then journals one Change, and RollBack applies the inverses, newest first. Key turns the
 * position into sorted codes, working out again just the columns touched since the last key. Load
 * rebuilds the columns, cells and counts from a key, and needs the same root columns the key was
 * made with, because a code may name a start column and a length instead of the cards.
 */
#include "solver/Tableau.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace freecell::solver {

Tableau::Tableau(const RootColumns& root, int columns) : root_(root), columns_(columns) {
  journal_.reserve(256);
  Clear();
}

void Tableau::Clear() {
  size_.fill(0);
  ordered_.fill(0);
  code_.fill(0);
  dirty_ = 0xFF;
  topRun_.fill(0);
  misplaced_ = 0;
  underRuns_ = 0;
  cells_.fill(kNoCard);
  // Cleared means finished: each suit is full. Placing a card does not lower its suit's count, so
  // whoever builds a position sets that with SetHome.
  home_.fill(kRanks);
  where_.fill(kAtHome);
  emptyCells_ = kCells;
  emptyColumns_ = columns_;
  journal_.clear();
}

void Tableau::PlaceInColumn(int column, Card card) { Put(column, &card, 1); }

void Tableau::PlaceInCell(int cell, Card card) {
  if (cells_[cell] == kNoCard) --emptyCells_;
  cells_[cell] = card;
  where_[card] = kInCell;
}

// --- raw column changes ----------------------------------------------------------------------

void Tableau::Take(int column, int count) {
  // The column's old share leaves the totals before its sizes change, and its new share goes in at
  // the end. A size changed outside this pair would make Misplaced and UnderRuns drift.
  Count(column, -1);
  const int size = size_[column] - count;
  size_[column] = static_cast<std::uint8_t>(size);
  if (size == 0) {
    ordered_[column] = 0;
    topRun_[column] = 0;
    ++emptyColumns_;
  } else {
    // The base cannot be longer than the column: with 7 cards and a base of 5, taking 3 leaves
    // both at 4.
    if (ordered_[column] > size) ordered_[column] = static_cast<std::uint8_t>(size);
    // Part of a run leaves the rest of it on top: 5 less 2 is 3. Taking the whole run or more
    // uncovers cards whose run is not known, so it is counted anew.
    if (count < topRun_[column]) {
      topRun_[column] = static_cast<std::uint8_t>(topRun_[column] - count);
    } else {
      FindTopRun(column);
    }
  }
  Count(column, +1);
  dirty_ |= 1u << column;
}

void Tableau::Put(int column, const Card* cards, int count) {
  Count(column, -1);
  const int oldSize = size_[column];
  Card* into = cards_[column].data();
  // A handful of cards: a plain loop beats a call to memcpy, and notes where each went.
  for (int i = 0; i < count; ++i) {
    const Card card = cards[i];
    into[oldSize + i] = card;
    // Six bits hold the place, enough for kMaxColumnCards: column 3, place 5 gives 197.
    where_[card] = static_cast<std::uint16_t>(column << 6 | (oldSize + i));
  }
  if (oldSize == 0) {
    --emptyColumns_;
    ordered_[column] = 1;
  }
  const int size = oldSize + count;
  size_[column] = static_cast<std::uint8_t>(size);
  // The base grows only when it reached the old top; a break lower down stays where it is. A
  // column that was empty starts from the base of 1 set above.
  if (int b = ordered_[column]; b >= oldSize) {
    while (b < size && FitsOn(into[b], into[b - 1])) ++b;
    ordered_[column] = static_cast<std::uint8_t>(b);
  }
  int run = 1;
  while (run < count && FitsOn(into[size - run], into[size - run - 1])) ++run;
  // The old top run, still in topRun_ here, is added only when the new cards are one run and fit
  // on the old top card: 2 cards on a run of 3 make 5.
  if (run == count && oldSize > 0 && FitsOn(into[oldSize], into[oldSize - 1])) run += topRun_[column];
  topRun_[column] = static_cast<std::uint8_t>(run);
  Count(column, +1);
  dirty_ |= 1u << column;
}

// --- journalled moves ------------------------------------------------------------------------

void Tableau::Push(ChangeKind kind, int a, int b, int count) {
  journal_.push_back({kind, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                      static_cast<std::uint8_t>(count)});
}

void Tableau::MoveRun(int from, int count, int to) {
  // Put comes first, as the source address is worked out from the size before Take shrinks it.
  // Take leaves where_ alone, so the places Put wrote stand. The two columns must differ.
  Put(to, cards_[from].data() + size_[from] - count, count);
  Take(from, count);
  Push(ChangeKind::Run, from, to, count);
}

void Tableau::ColumnToCell(int from, int cell) {
  // Needs a card in the column and an empty cell; the card is read before Take lowers the size.
  const Card card = cards_[from][size_[from] - 1];
  cells_[cell] = card;
  where_[card] = kInCell;
  --emptyCells_;
  Take(from, 1);
  Push(ChangeKind::ColumnToCell, from, cell, 1);
}

void Tableau::CellToColumn(int cell, int to) {
  // Put reads the card straight from the cell, so the cell is cleared afterwards.
  Put(to, &cells_[cell], 1);
  cells_[cell] = kNoCard;
  ++emptyCells_;
  Push(ChangeKind::CellToColumn, cell, to, 1);
}

void Tableau::ColumnToHome(int from) {
  const Card card = cards_[from][size_[from] - 1];
  ++home_[SuitOf(card)];
  where_[card] = kAtHome;
  Take(from, 1);
  // Here b carries the card and not a destination, because home_ keeps counts and Undo must know
  // the suit.
  Push(ChangeKind::ColumnToHome, from, card, 1);
}

void Tableau::CellToHome(int cell) {
  const Card card = cells_[cell];
  ++home_[SuitOf(card)];
  where_[card] = kAtHome;
  Push(ChangeKind::CellToHome, cell, card, 1);
  cells_[cell] = kNoCard;
  ++emptyCells_;
}

// Reverses a change without journalling it. It takes moved cards from the column tops, so it is
// right only while no later change is still standing.
void Tableau::Undo(const Change& c) {
  switch (c.kind) {
    case ChangeKind::Run:
      Put(c.a, cards_[c.b].data() + size_[c.b] - c.count, c.count);
      Take(c.b, c.count);
      break;
    case ChangeKind::ColumnToCell:
      Put(c.a, &cells_[c.b], 1);
      cells_[c.b] = kNoCard;
      ++emptyCells_;
      break;
    case ChangeKind::CellToColumn: {
      const Card card = cards_[c.b][size_[c.b] - 1];
      cells_[c.a] = card;
      where_[card] = kInCell;
      --emptyCells_;
      Take(c.b, 1);
      break;
    }
    case ChangeKind::ColumnToHome: {
      const Card card = c.b;
      --home_[SuitOf(card)];
      Put(c.a, &card, 1);
      break;
    }
    case ChangeKind::CellToHome: {
      const Card card = c.b;
      --home_[SuitOf(card)];
      cells_[c.a] = card;
      where_[card] = kInCell;
      --emptyCells_;
      break;
    }
  }
}

void Tableau::RollBack(int mark) {
  while (static_cast<int>(journal_.size()) > mark) {
    // Copied out, since a reference into the journal would dangle after pop_back.
    const Change change = journal_.back();
    journal_.pop_back();
    Undo(change);
  }
}

// --- keys ------------------------------------------------------------------------------------

std::uint32_t Tableau::ColumnCode(int column) const {
  // The low 10 bits are the origin: a bottom card, or 0x200 with a start column and a length, so
  // column 2 with 4 cards kept gives 644. Above them stands one bit for each further card, closed
  // by a marker bit. An empty column is 0, which no other column can give.
  const int size = size_[column];
  if (size == 0) return 0;
  const Card* cards = cards_[column].data();
  std::uint32_t origin;
  int start;
  if (const int o = root_.columnOfBottom[cards[0]]; o >= 0) {
    // The longest stretch of its start column the column still holds, from the bottom.
    const auto& root = root_.cards[static_cast<std::size_t>(o)];
    const int limit = std::min<int>(size, root_.size[static_cast<std::size_t>(o)]);
    start = 1;
    while (start < limit && cards[start] == root[static_cast<std::size_t>(start)]) ++start;
    origin = 0x200u | static_cast<std::uint32_t>(o) << 6 | static_cast<std::uint32_t>(start);
  } else {
    start = 1;
    origin = cards[0];
  }
  const int chain = size - start;
  // The cards above the origin must form a run, as Load rebuilds each from the card below it and
  // one bit. Low bits 1 then 0 give binary 101 with the marker, and on bottom card 17 the code is
  // 5 << 10 | 17 = 5137.
  assert(chain <= 12);
  std::uint32_t bits = 1u << chain;
  for (int j = 0; j < chain; ++j) bits |= static_cast<std::uint32_t>(cards[start + j] & 1) << j;
  return bits << 10 | origin;
}

void Tableau::FindTopRun(int column) {
  const int size = size_[column];
  const Card* cards = cards_[column].data();
  int run = size > 0 ? 1 : 0;
  while (run < size && FitsOn(cards[size - run], cards[size - run - 1])) ++run;
  topRun_[column] = static_cast<std::uint8_t>(run);
}

void Tableau::UpdateCodes() {
  // Clearing the lowest set bit each time visits just the stale columns: binary 101 gives column
  // 0, then 2.
  for (std::uint32_t d = dirty_; d != 0; d &= d - 1) {
    const int column = __builtin_ctz(d);
    code_[column] = ColumnCode(column);
  }
  dirty_ = 0;
}

namespace {

template <typename T, std::size_t N>
void SortDescending(std::array<T, N>& values) {
  // Insertion sort: a handful of values, mostly in order already.
  for (std::size_t i = 1; i < N; ++i) {
    const T v = values[i];
    std::size_t j = i;
    while (j > 0 && values[j - 1] < v) {
      values[j] = values[j - 1];
      --j;
    }
    values[j] = v;
  }
}

}  // namespace

PositionKey Tableau::Key() {
  UpdateCodes();
  // A copy is sorted, because code_ must stay in column order. Positions that differ only in which
  // column or cell holds what thus share one key.
  std::array<std::uint32_t, kColumns> codes = code_;
  SortDescending(codes);
  std::array<std::uint32_t, kCells> cells;
  // Card numbers start at 0, so one is added to keep 0 for an empty cell.
  for (int i = 0; i < kCells; ++i) cells[i] = cells_[i] == kNoCard ? 0u : cells_[i] + 1u;
  SortDescending(cells);
  PositionKey key;
  for (int i = 0; i < kColumns; ++i) key.words[i] = codes[i];
  for (int i = 0; i < kCells; ++i) key.words[i] |= cells[i] << kCellShift;
  return key;
}

// Columns and cells come back in the key's sorted order, so column numbers from before Key no
// longer apply. The journal is emptied too, which ends any earlier mark.
void Tableau::Load(const PositionKey& key) {
  std::array<int, kSuits> onTable{};
  size_.fill(0);
  emptyColumns_ = columns_;
  where_.fill(kAtHome);
  misplaced_ = 0;
  underRuns_ = 0;
  for (int column = 0; column < kColumns; ++column) {
    const std::uint32_t code = key.words[column] & kColumnCodeMask;
    ordered_[column] = 0;
    topRun_[column] = 0;
    code_[column] = code;
    if (code == 0) continue;
    --emptyColumns_;
    Card* cards = cards_[column].data();
    const std::uint32_t origin = code & 0x3FF;
    int size;
    if (origin & 0x200) {
      const int o = static_cast<int>(origin >> 6 & 7);
      size = static_cast<int>(origin & 63);
      std::memcpy(cards, root_.cards[o].data(), static_cast<std::size_t>(size));
    } else {
      cards[0] = static_cast<Card>(origin);
      size = 1;
    }
    const std::uint32_t chain = code >> 10;
    // The marker's position is the chain length: 101 gives 2, with bits 1 and 0 read from the low
    // end. A non-empty column has at least the marker, and clz needs a non-zero value.
    const int length = 31 - __builtin_clz(chain);
    for (int j = 0; j < length; ++j) {
      cards[size] = ChildOf(cards[size - 1], static_cast<int>(chain >> j & 1));
      ++size;
    }
    size_[column] = static_cast<std::uint8_t>(size);
    int ordered = 1;
    while (ordered < size && FitsOn(cards[ordered], cards[ordered - 1])) ++ordered;
    ordered_[column] = static_cast<std::uint8_t>(ordered);
    FindTopRun(column);
    Count(column, +1);
    for (int i = 0; i < size; ++i) {
      ++onTable[SuitOf(cards[i])];
      where_[cards[i]] = static_cast<std::uint16_t>(column << 6 | i);
    }
  }
  // The codes were just copied from the key, so no column is stale.
  dirty_ = 0;
  emptyCells_ = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    const std::uint32_t value = key.words[cell] >> kCellShift;
    cells_[cell] = value == 0 ? kNoCard : static_cast<Card>(value - 1);
    if (value == 0) {
      ++emptyCells_;
    } else {
      ++onTable[SuitOf(cells_[cell])];
      where_[cells_[cell]] = kInCell;
    }
  }
  // Cards found in no column or cell are home, so each suit's count is what remains; where_ was
  // filled with kAtHome for them at the start.
  for (int suit = 0; suit < kSuits; ++suit) home_[suit] = static_cast<std::uint8_t>(kRanks - onTable[suit]);
  journal_.clear();
}

}  // namespace freecell::solver
