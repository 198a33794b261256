/*
 * Keeps the cards of a column and decides how long a run may leave it. AddCard also updates the
 * card's own record of where it lies, while RemoveCard touches only the list. The run tests
 * measure from the exposed card at the back and compare the length with limits computed from the
 * empty free cells and columns.
 */
#include "core/PileData.h"

#include <algorithm>

namespace freecell {

namespace {
// Boards have at most a handful of empty columns; the cap only keeps shifts defined.
constexpr int kMaxShift = 30;
}  // namespace

// Two empty free cells and one empty column give (2+1) << 1 = 6 cards. Negative counts are taken
// as 0, so the limit is at least 1.
long long MoveLimit(int totalEmptyCell, int totalPileEmpty) {
  const int e = std::clamp(totalPileEmpty, 0, kMaxShift);
  return static_cast<long long>(std::max(totalEmptyCell, 0) + 1) << e;
}

long long MoveLimitToEmptyPile(int totalEmptyCell, int totalPileEmpty) {
  if (totalPileEmpty <= 0) return 0;  // 2^(E-1) cut to an integer is 0 for E = 0
  // The target cannot serve as a stopover, hence one column fewer: two empty free cells give 3
  // cards with one empty column and 6 with two.
  const int e = std::clamp(totalPileEmpty - 1, 0, kMaxShift);
  return static_cast<long long>(std::max(totalEmptyCell, 0) + 1) << e;
}

void PileData::AddCard(CardData& card) {
  card.SlotId = -1;
  card.Location = CardLocation::InPile;
  // Must run before CurrentPileStay is overwritten, or the previous column is lost. A card coming
  // from a free cell carries -1 here.
  card.LastPileStay = card.CurrentPileStay;
  card.CurrentPileStay = Id;
  ListCardInPile.push_back(&card);
}

// The card keeps its Location and CurrentPileStay, which a following AddCard copies into
// LastPileStay. A card not in the column is ignored.
void PileData::RemoveCard(const CardData& card) {
  auto it = std::find(ListCardInPile.begin(), ListCardInPile.end(), &card);
  if (it != ListCardInPile.end()) ListCardInPile.erase(it);
}

CardData* PileData::GetLastCardRealTime() const {
  return ListCardInPile.empty() ? nullptr : ListCardInPile.back();
}

int PileData::GetTotalCardOpen() const {
  return static_cast<int>(std::count_if(ListCardInPile.begin(), ListCardInPile.end(),
                                        [](const CardData* c) { return c->Status != CardStatus::Close; }));
}

int PileData::IndexOf(int idCard) const {
  for (int i = 0; i < Size(); ++i) {
    if (ListCardInPile[i]->ID == idCard) return i;
  }
  return -1;
}

bool PileData::IsCardOnIncreasing() const {
  for (int i = Size() - 1; i > 0; --i) {
    if (!FitsOnto(*ListCardInPile[i], *ListCardInPile[i - 1])) return false;
  }
  return true;
}

// Walks from the exposed card back to idCard, with j cards already passed. In a column of 7, index
// 4 means three cards; with one empty free cell and no empty column the limit is 2, so j = 2
// fails.
bool PileData::IsCanMoveAt(int idCard, int totalEmptyCell, int totalPileEmpty) const {
  const int index = IndexOf(idCard);
  if (index < 0 || ListCardInPile[index]->Status == CardStatus::Close) return false;
  const long long limit = MoveLimit(totalEmptyCell, totalPileEmpty);
  const int last = Size() - 1;
  for (int j = 0; j <= last - index; ++j) {
    if (j > limit - 1) return false;
    if (j >= 1 && !FitsOnto(*ListCardInPile[last - j + 1], *ListCardInPile[last - j])) return false;
  }
  return true;
}

bool PileData::IsCanMoveAtThisToEmptyPile(int idCard, int totalEmptyCell, int totalPileEmpty) const {
  const int index = IndexOf(idCard);
  if (index < 0 || ListCardInPile[index]->Status == CardStatus::Close) return false;
  return Size() - index <= MoveLimitToEmptyPile(totalEmptyCell, totalPileEmpty);
}

}  // namespace freecell
