/*
 * Models a card board of piles, slots and foundations, lists candidate moves and plays them. A
 * card's id is its position in `numbers_`; the piles, slots and foundations hold ids, and
 * `pileOf_` and `slotOf_` map an id back to its place, so both sides must change together. Deal or
 * SetLayout comes first, since they create the ids. The searches then fill a caller's list with
 * steps and leave the board alone, while the checked moves change it and append a record to
 * `history_`. The two NoCondition methods put a card back from such a record, without rule checks
 * and without touching the history.
 */
#include "tools/dealgen/SolverBoard.h"

#include <algorithm>

namespace freecell::tools {

// --- board state and dealing -----------------------------------------------------------------

void SolverBoard::Deal(const std::vector<int>& numberList, int totalPile) {
  // The list is kept so that Reload can deal the same cards again.
  numbers_ = numberList;
  // At least one pile is forced, because Reload takes a remainder by this count.
  totalPile_ = totalPile > 0 ? totalPile : 1;
  Reload();
}

// Returns to the opening deal by clearing every place, both lookup maps and the history, then
// dealing one card to each pile in turn. With 52 cards and 8 piles, piles 0 to 3 get seven cards
// and piles 4 to 7 get six.
void SolverBoard::Reload() {
  piles_.assign(static_cast<std::size_t>(totalPile_), {});
  slots_.fill(-1);
  for (auto& f : foundations_) f.clear();
  pileOf_.assign(numbers_.size(), -1);
  slotOf_.assign(numbers_.size(), -1);
  history_.clear();
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    AppendToPile(static_cast<int>(i % static_cast<std::size_t>(totalPile_)), static_cast<int>(i));
  }
}

void SolverBoard::SetLayout(const std::vector<std::vector<int>>& pileNumbers,
                            const std::array<int, kTotalSlot>& slotNumbers,
                            const std::array<int, kTotalFoundation>& foundationTops) {
  // Card numbers are collected in the order piles, slots, foundations. The placing loops further
  // down count `id` up in that same order; if the two orders differed, ids would refer to the
  // wrong cards.
  numbers_.clear();
  for (const auto& pile : pileNumbers) numbers_.insert(numbers_.end(), pile.begin(), pile.end());
  for (int n : slotNumbers) {
    if (n >= 0) numbers_.push_back(n);
  }
  for (int top : foundationTops) {
    // A foundation is given by its top number alone and the cards below it are rebuilt in steps of
    // 4: top 9 gives 1, 5, 9. A negative top means an empty foundation and adds nothing.
    for (int n = top % 4; top >= 0 && n <= top; n += 4) numbers_.push_back(n);
  }
  // Calling Reload after this deals the collected numbers round the piles afresh; it does not
  // restore the layout given here.
  totalPile_ = static_cast<int>(pileNumbers.size());
  piles_.assign(pileNumbers.size(), {});
  slots_.fill(-1);
  for (auto& f : foundations_) f.clear();
  pileOf_.assign(numbers_.size(), -1);
  slotOf_.assign(numbers_.size(), -1);
  history_.clear();
  int id = 0;
  for (std::size_t p = 0; p < pileNumbers.size(); ++p) {
    for (std::size_t k = 0; k < pileNumbers[p].size(); ++k) AppendToPile(static_cast<int>(p), id++);
  }
  for (int slot = 0; slot < kTotalSlot; ++slot) {
    if (slotNumbers[static_cast<std::size_t>(slot)] >= 0) PutInSlot(slot, id++);
  }
  for (int f = 0; f < kTotalFoundation; ++f) {
    const int top = foundationTops[static_cast<std::size_t>(f)];
    for (int n = top % 4; top >= 0 && n <= top; n += 4) PutInFoundation(f, id++);
  }
}

// A linear search that returns the first match, or -1 when the number is not on the board.
int SolverBoard::IdOfNumber(int numberId) const {
  const auto it = std::find(numbers_.begin(), numbers_.end(), numberId);
  return it == numbers_.end() ? -1 : static_cast<int>(it - numbers_.begin());
}

// Gives -1 for a card in a slot or on a foundation. The move tests reject a negative index, so
// callers can pass the result straight on.
int SolverBoard::IndexInPile(int idCard) const {
  const int pile = PileOf(idCard);
  if (pile < 0) return -1;
  const auto& cards = Pile(pile);
  const auto it = std::find(cards.begin(), cards.end(), idCard);
  return it == cards.end() ? -1 : static_cast<int>(it - cards.begin());
}

bool SolverBoard::IsExposed(int idCard) const {
  const int pile = PileOf(idCard);
  return pile >= 0 && !Pile(pile).empty() && Pile(pile).back() == idCard;
}

int SolverBoard::GetTotalEmptyFreeCell() const {
  return static_cast<int>(std::count(slots_.begin(), slots_.end(), -1));
}

int SolverBoard::GetTotalEmptyPile() const {
  return static_cast<int>(
      std::count_if(piles_.begin(), piles_.end(), [](const auto& p) { return p.empty(); }));
}

// Takes the lowest free slot, or -1 when all are occupied.
int SolverBoard::GetEmptySlotId() const {
  for (int i = 0; i < kTotalSlot; ++i) {
    if (slots_[static_cast<std::size_t>(i)] == -1) return i;
  }
  return -1;
}

// Counts cards only. That the cards are the right ones rests on the checks made before a card is
// put on a foundation.
bool SolverBoard::IsCompleted() const {
  return std::all_of(foundations_.begin(), foundations_.end(),
                     [](const auto& f) { return f.size() >= 13; });
}

// --- move tests ------------------------------------------------------------------------------

bool SolverBoard::IsOrderedFrom(int pile, int index) const {
  // Compares each card from `index` on with the one it lies on, so the last card of a pile passes
  // without a comparison.
  const auto& cards = Pile(pile);
  if (index < 0 || index >= static_cast<int>(cards.size())) return false;
  for (std::size_t k = static_cast<std::size_t>(index); k + 1 < cards.size(); ++k) {
    if (!Fits(cards[k + 1], cards[k])) return false;
  }
  return true;
}

bool SolverBoard::IsCanMoveAt(int pile, int index, int totalEmptyCell,
                              int totalPileEmpty) const {
  const auto& cards = Pile(pile);
  if (index < 0 || index >= static_cast<int>(cards.size())) return false;
  // The room is (cells + 1) doubled for each empty pile: 2 cells and 1 empty pile allow 6 cards.
  // The sum is widened before the shift.
  const long long limit = static_cast<long long>(totalEmptyCell + 1) << totalPileEmpty;
  const long long length = static_cast<long long>(cards.size()) - index;
  return length <= limit && IsOrderedFrom(pile, index);
}

int SolverBoard::EmptyPileLimit(int totalEmptyCell, int totalPileEmpty) {
  // (F+1) * floor(2^(E-1)): no empty column means no room at all.
  if (totalPileEmpty <= 0) return 0;
  // One empty pile is the destination and cannot help as a stopover, hence the exponent is one
  // lower: 2 cells and 1 empty pile allow 3 cards, 2 cells and 2 empty piles allow 6.
  return (totalEmptyCell + 1) << (totalPileEmpty - 1);
}

bool SolverBoard::IsCanMoveAtThisToEmptyPile(int pile, int index, int totalEmptyCell,
                                             int totalPileEmpty) const {
  const auto& cards = Pile(pile);
  if (index < 0 || index >= static_cast<int>(cards.size())) return false;
  // This is a test of length alone; the order of the cards is IsOrderedFrom's concern.
  const int length = static_cast<int>(cards.size()) - index;
  return length <= EmptyPileLimit(totalEmptyCell, totalPileEmpty);
}

// Tests the card together with everything lying on it, against the cells and piles free right now.
// A card that is not in a pile is refused.
bool SolverBoard::IsCanMoveToPileSkipParent(int idCard, int pile) const {
  const int own = PileOf(idCard);
  if (own < 0) return false;
  if (!IsCanMoveAt(own, IndexInPile(idCard), GetTotalEmptyFreeCell(), GetTotalEmptyPile())) {
    return false;
  }
  const auto& target = Pile(pile);
  if (target.empty()) return true;
  return Fits(idCard, target.back());
}

// Adds one restriction to the test it calls. An empty target is answered before that restriction,
// so a card lying on a fitting card may still go to an empty pile.
bool SolverBoard::IsCanMoveToPile(int idCard, int pile) const {
  if (!IsCanMoveToPileSkipParent(idCard, pile)) return false;
  if (Pile(pile).empty()) return true;
  // A card already lying on a fitting card gains nothing by moving.
  const int index = IndexInPile(idCard);
  if (index > 0 && Fits(idCard, Pile(PileOf(idCard))[static_cast<std::size_t>(index - 1)])) {
    return false;
  }
  return true;
}

// A slot holds a single card, so no run length has to be checked here.
bool SolverBoard::IsCanMoveCardSlotToPile(int idCard, int pile) const {
  const auto& target = Pile(pile);
  return target.empty() || Fits(idCard, target.back());
}

// Finds which foundation would take the card, or -1, without moving it. The remainder by 4 must
// match and the quotient must be one above the top's: number 9 needs 5 on top. Numbers 0 to 3
// start a foundation and take the first empty one. Whether the card is free to move is not tested;
// the searches pass slot cards and the last cards of piles.
int SolverBoard::RequestCheckCanMoveToFoundation(int idCard) const {
  const int number = NumberOf(idCard);
  if (number / 4 == 0) {
    for (int f = 0; f < kTotalFoundation; ++f) {
      if (Foundation(f).empty()) return f;
    }
    return -1;
  }
  for (int f = 0; f < kTotalFoundation; ++f) {
    const auto& cards = Foundation(f);
    if (cards.empty()) continue;
    const int top = NumberOf(cards.back());
    if (top % 4 == number % 4 && top / 4 + 1 == number / 4) return f;
  }
  return -1;
}

// --- searches --------------------------------------------------------------------------------

namespace {

// The other columns cyclically, starting after `own` and ending before it.
template <typename Visit>
void ForScanOrder(int own, int total, Visit visit) {
  // For pile 6 of 8 the order is 7, 0, 1, 2, 3, 4, 5. Starting at 1 keeps a pile from being
  // offered as its own target.
  for (int k = 1; k < total; ++k) visit((own + k) % total);
}

}  // namespace

// Steps that start from a slot carry -1 as pile and as index, and name the slot in OldIdSlot.
void SolverBoard::RequestFindCardOnSlotToFoundation(std::vector<StepData>& out) const {
  out.clear();
  for (int slot = 0; slot < kTotalSlot; ++slot) {
    const int card = SlotCard(slot);
    if (card < 0) continue;
    const int foundation = RequestCheckCanMoveToFoundation(card);
    if (foundation < 0) continue;
    StepData step(0, card, -1);
    step.IdPile = -1;
    step.OldIdSlot = slot;
    step.AddToFoundation(foundation);
    out.push_back(std::move(step));
  }
}

// Looks at the last card of each pile, since nothing deeper can go to a foundation.
void SolverBoard::RequestFindCardOnPileToMoveToFoundation(std::vector<StepData>& out) const {
  out.clear();
  for (int pile = 0; pile < TotalPile(); ++pile) {
    const auto& cards = Pile(pile);
    if (cards.empty()) continue;
    const int foundation = RequestCheckCanMoveToFoundation(cards.back());
    if (foundation < 0) continue;
    StepData step(0, cards.back(), static_cast<int>(cards.size()) - 1);
    step.IdPile = pile;
    step.AddToFoundation(foundation);
    out.push_back(std::move(step));
  }
}

// Considers piles of exactly one card, because moving that card empties the pile. Empty targets
// are left out: they would merely swap one empty pile for another.
void SolverBoard::RequestFindCardOnPileMoveOnPileToMakeEmptyPile(
    std::vector<StepData>& out) const {
  out.clear();
  int running = 0;
  for (int pile = 0; pile < TotalPile(); ++pile) {
    const auto& cards = Pile(pile);
    if (cards.size() != 1) continue;
    // The counter advances even if the step is dropped for lack of a target, so the Ids in the
    // result can have gaps.
    StepData step(running++, cards[0], 0);
    step.IdPile = pile;
    ForScanOrder(pile, TotalPile(), [&](int target) {
      if (!Pile(target).empty() && IsCanMoveToPile(cards[0], target)) step.AddPileCanMove(target);
    });
    if (!step.ListPileCanMove.empty()) out.push_back(std::move(step));
  }
}

// Returns the start of the longest ordered run at the end of the pile that fits the empty-pile
// limit. With limit 3 and seven cards of which the last four are ordered, the index goes from 6 to
// 4 and stops. At least the last card is chosen, even when the limit is 0; an empty pile gives -1.
int SolverBoard::GetIndexCardToMoveEmptyPile(int pile) const {
  const auto& cards = Pile(pile);
  if (cards.empty()) return -1;
  const int limit = EmptyPileLimit(GetTotalEmptyFreeCell(), GetTotalEmptyPile());
  int index = static_cast<int>(cards.size()) - 1;
  // Grow the run upward while it stays ordered and within the limit.
  while (index > 0 && static_cast<int>(cards.size()) - (index - 1) <= limit &&
         Fits(cards[static_cast<std::size_t>(index)], cards[static_cast<std::size_t>(index - 1)])) {
    --index;
  }
  return index;
}

// Offers at most one step per pile, the run picked by GetIndexCardToMoveEmptyPile, with all empty
// piles as targets. With 1 free cell and 1 empty pile the limit is 2, so piles of one or two cards
// are passed over.
void SolverBoard::RequestMoveCardToFillPileEmpty(std::vector<StepData>& out) const {
  out.clear();
  if (GetTotalEmptyPile() == 0) return;
  const int freeCells = GetTotalEmptyFreeCell();
  const int emptyPiles = GetTotalEmptyPile();
  int running = 0;
  for (int pile = 0; pile < TotalPile(); ++pile) {
    const auto& cards = Pile(pile);
    // A column that fits whole would only move to another empty column.
    if (cards.empty() || IsCanMoveAtThisToEmptyPile(pile, 0, freeCells, emptyPiles)) continue;
    const int index = GetIndexCardToMoveEmptyPile(pile);
    StepData step(running++, cards[static_cast<std::size_t>(index)], index);
    step.IdPile = pile;
    for (int target = 0; target < TotalPile(); ++target) {
      if (Pile(target).empty()) step.AddPileCanMove(target);
    }
    out.push_back(std::move(step));
  }
}

// Gives one step per occupied slot, with every fitting non-empty pile gathered in it. Slots whose
// card fits nowhere are left out.
void SolverBoard::RequestFindCardOnSlotToPileNotEmpty(std::vector<StepData>& out) const {
  out.clear();
  int running = 0;
  for (int slot = 0; slot < kTotalSlot; ++slot) {
    const int card = SlotCard(slot);
    if (card < 0) continue;
    StepData step(running++, card, -1);
    step.IdPile = -1;
    step.OldIdSlot = slot;
    for (int target = 0; target < TotalPile(); ++target) {
      if (!Pile(target).empty() && IsCanMoveCardSlotToPile(card, target)) {
        step.AddPileCanMove(target);
      }
    }
    if (!step.ListPileCanMove.empty()) out.push_back(std::move(step));
  }
}

// Tries every start index, so one pile can yield several steps, the longest run first. The run is
// tested before its targets are scanned, which skips that scan for runs that cannot move at all.
void SolverBoard::RequestFindListCardCanMoveOnPile(std::vector<StepData>& out) const {
  out.clear();
  const int freeCells = GetTotalEmptyFreeCell();
  const int emptyPiles = GetTotalEmptyPile();
  int running = 0;
  for (int pile = 0; pile < TotalPile(); ++pile) {
    const auto& cards = Pile(pile);
    for (int index = 0; index < static_cast<int>(cards.size()); ++index) {
      if (!IsCanMoveAt(pile, index, freeCells, emptyPiles)) continue;
      const int card = cards[static_cast<std::size_t>(index)];
      StepData step(running++, card, index);
      step.IdPile = pile;
      ForScanOrder(pile, TotalPile(), [&](int target) {
        if (!Pile(target).empty() && IsCanMoveToPile(card, target)) step.AddPileCanMove(target);
      });
      if (!step.ListPileCanMove.empty()) out.push_back(std::move(step));
    }
  }
}

void SolverBoard::RequestFindCardOnPileToMoveToFreeCell(std::vector<StepData>& out) const {
  out.clear();
  // All candidates share this one slot, the lowest free one; with none free the list stays empty.
  const int slot = GetEmptySlotId();
  if (slot < 0) return;
  for (int pile = 0; pile < TotalPile(); ++pile) {
    const auto& cards = Pile(pile);
    if (cards.empty()) continue;
    // The test below spares piles of two cards or fewer, so their last card is offered even if it
    // lies on a fitting card.
    const std::size_t n = cards.size();
    // A tall column whose exposed card already lies on a fitting card keeps it.
    if (n > 2 && Fits(cards[n - 1], cards[n - 2])) continue;
    StepData step(0, cards.back(), static_cast<int>(n) - 1);
    step.IdPile = pile;
    step.AddSlotTarget(slot);
    out.push_back(std::move(step));
  }
}

// Unlike RequestMoveCardToFillPileEmpty, this offers each movable start index rather than one run
// per pile, and index 0 is included, so a whole pile can be a candidate.
void SolverBoard::RequestFindListCardCanMoveOnEmptyPile(std::vector<StepData>& out) const {
  out.clear();
  if (GetTotalEmptyPile() == 0) return;
  const int freeCells = GetTotalEmptyFreeCell();
  const int emptyPiles = GetTotalEmptyPile();
  int running = 0;
  for (int pile = 0; pile < TotalPile(); ++pile) {
    const auto& cards = Pile(pile);
    for (int index = 0; index < static_cast<int>(cards.size()); ++index) {
      if (!IsCanMoveAt(pile, index, freeCells, emptyPiles)) continue;
      StepData step(running++, cards[static_cast<std::size_t>(index)], index);
      step.IdPile = pile;
      ForScanOrder(pile, TotalPile(), [&](int target) {
        if (Pile(target).empty()) step.AddPileCanMove(target);
      });
      if (!step.ListPileCanMove.empty()) out.push_back(std::move(step));
    }
  }
}

// --- model moves -----------------------------------------------------------------------------

void SolverBoard::AppendToPile(int pile, int idCard) {
  // Records the new place only. The caller must already have taken the card out of its old pile,
  // slot or foundation, or the card would be held twice.
  piles_[static_cast<std::size_t>(pile)].push_back(idCard);
  pileOf_[static_cast<std::size_t>(idCard)] = pile;
  slotOf_[static_cast<std::size_t>(idCard)] = -1;
}

void SolverBoard::RemoveFromPile(int idCard) {
  const int pile = PileOf(idCard);
  if (pile < 0) return;
  auto& cards = piles_[static_cast<std::size_t>(pile)];
  // Erases by id and keeps the order of the others, so the card need not be the last one.
  cards.erase(std::remove(cards.begin(), cards.end(), idCard), cards.end());
  pileOf_[static_cast<std::size_t>(idCard)] = -1;
}

// Overwrites whatever the slot holds, so callers make sure beforehand that it is empty.
void SolverBoard::PutInSlot(int slot, int idCard) {
  slots_[static_cast<std::size_t>(slot)] = idCard;
  slotOf_[static_cast<std::size_t>(idCard)] = slot;
  pileOf_[static_cast<std::size_t>(idCard)] = -1;
}

int SolverBoard::TakeFromSlot(int slot) {
  const int card = slots_[static_cast<std::size_t>(slot)];
  slots_[static_cast<std::size_t>(slot)] = -1;
  // An empty slot yields -1, which must not be used as an index into the map.
  if (card >= 0) slotOf_[static_cast<std::size_t>(card)] = -1;
  return card;
}

// Applies no rule about rank or suit; RequestCheckCanMoveToFoundationWithId tests those first.
void SolverBoard::PutInFoundation(int foundation, int idCard) {
  foundations_[static_cast<std::size_t>(foundation)].push_back(idCard);
  pileOf_[static_cast<std::size_t>(idCard)] = -1;
  slotOf_[static_cast<std::size_t>(idCard)] = -1;
}

// Moves a card with all cards lying on it. Every test comes before the first change, so a refused
// move leaves board and history as they were.
bool SolverBoard::RequestMoveCardPileToNewPile(int idCard, int nextPile) {
  const int source = PileOf(idCard);
  if (source < 0 || nextPile < 0 || nextPile >= TotalPile() || source == nextPile) return false;
  const int index = IndexInPile(idCard);
  const int freeCells = GetTotalEmptyFreeCell();
  const int emptyPiles = GetTotalEmptyPile();
  const auto& target = Pile(nextPile);
  // A non-empty target needs a fitting card and allows the larger run limit; an empty target has
  // the smaller limit, since it is itself one of the empty piles counted.
  if (!target.empty()) {
    if (!Fits(idCard, target.back())) return false;
    if (!IsCanMoveAt(source, index, freeCells, emptyPiles)) return false;
  } else if (!IsCanMoveAtThisToEmptyPile(source, index, freeCells, emptyPiles)) {
    return false;
  }
  auto& from = piles_[static_cast<std::size_t>(source)];
  // The run is copied first because shrinking the source pile discards those cards.
  const std::vector<int> run(from.begin() + index, from.end());
  from.resize(static_cast<std::size_t>(index));
  for (int card : run) AppendToPile(nextPile, card);

  // The record names only the first card of the run. That is enough to reverse the move: the run
  // is found again from where this card lies in its new pile.
  StepData record(0, idCard, -1);
  record.IdPile = source;
  record.AddPileCanMove(nextPile);
  history_.push_back(std::move(record));
  return true;
}

bool SolverBoard::RequestMoveCardSlotToNewPile(int idCard, int nextPile) {
  const int slot = SlotOf(idCard);
  if (slot < 0 || nextPile < 0 || nextPile >= TotalPile()) return false;
  if (!IsCanMoveCardSlotToPile(idCard, nextPile)) return false;
  TakeFromSlot(slot);
  AppendToPile(nextPile, idCard);

  StepData record(0, idCard, -1);
  // Pile -1 together with the old slot marks a move that RequestMoveCardToEmptySlotNoCondition has
  // to reverse; the pile variant refuses a negative IdPile.
  record.IdPile = -1;
  record.OldIdSlot = slot;
  record.AddPileCanMove(nextPile);
  history_.push_back(std::move(record));
  return true;
}

bool SolverBoard::RequestMoveCardDataToSlot(int idCard, int idSlotEmpty) {
  // Moving a card to the slot it already occupies is refused here too, as that slot is not empty.
  if (idSlotEmpty < 0 || idSlotEmpty >= kTotalSlot || SlotCard(idSlotEmpty) != -1) return false;
  StepData record(0, idCard, -1);
  record.AddSlotTarget(idSlotEmpty);
  const int fromSlot = SlotOf(idCard);
  if (fromSlot >= 0) {
    record.IdPile = -1;
    record.OldIdSlot = fromSlot;
    TakeFromSlot(fromSlot);
  } else {
    const int pile = PileOf(idCard);
    // A card from a pile must be the last one; a buried card, or one on a foundation, is refused
    // before anything has changed.
    if (pile < 0 || !IsExposed(idCard)) return false;
    record.IdPile = pile;
    // The index has to be read before the removal, after which IndexInPile would give -1.
    record.IndexCardOnPile = IndexInPile(idCard);
    RemoveFromPile(idCard);
  }
  PutInSlot(idSlotEmpty, idCard);
  history_.push_back(std::move(record));
  return true;
}

// Despite the name, this plays the move when the checks pass. It applies the same number rule as
// RequestCheckCanMoveToFoundation, but to the one foundation given, so an ace may start any empty
// one.
bool SolverBoard::RequestCheckCanMoveToFoundationWithId(int idCard, int idFoundation) {
  if (idFoundation < 0 || idFoundation >= kTotalFoundation) return false;
  const int slot = SlotOf(idCard);
  const int pile = PileOf(idCard);
  // A card outside the slots must be the last of its pile, which also rules out cards already on a
  // foundation.
  if (slot < 0 && !IsExposed(idCard)) return false;
  const auto& cards = Foundation(idFoundation);
  const int number = NumberOf(idCard);
  if (number / 4 == 0) {
    if (!cards.empty()) return false;
  } else {
    if (cards.empty()) return false;
    const int top = NumberOf(cards.back());
    if (top % 4 != number % 4 || top / 4 + 1 != number / 4) return false;
  }
  StepData record(0, idCard, -1);
  record.AddToFoundation(idFoundation);
  if (slot >= 0) {
    record.IdPile = -1;
    record.OldIdSlot = slot;
    TakeFromSlot(slot);
  } else {
    // Pile and index are stored while the card is still in place, because RemoveFromPile clears
    // its entry in the map.
    record.IdPile = pile;
    record.IndexCardOnPile = IndexInPile(idCard);
    RemoveFromPile(idCard);
  }
  PutInFoundation(idFoundation, idCard);
  history_.push_back(std::move(record));
  return true;
}

// Reverses a move that began in a pile: TargetLocation says where the card is now and IdPile where
// it returns. Records should be reversed newest first, since later moves may have covered the card
// or filled its place.
bool SolverBoard::RequestMoveCardToNewPileNoCondition(const StepData& step) {
  if (step.IdPile < 0 || step.IdPile >= TotalPile()) return false;
  switch (step.TargetLocation) {
    case CardLocation::InPile: {
      const int from = PileOf(step.IdCard);
      if (from < 0) return false;
      // Whatever lies on the card goes back with it, which restores a moved run in its order.
      const int index = IndexInPile(step.IdCard);
      auto& cards = piles_[static_cast<std::size_t>(from)];
      const std::vector<int> run(cards.begin() + index, cards.end());
      cards.resize(static_cast<std::size_t>(index));
      for (int card : run) AppendToPile(step.IdPile, card);
      return true;
    }
    case CardLocation::InFoundation: {
      if (step.IdTarget < 0 || step.IdTarget >= kTotalFoundation) return false;
      auto& cards = foundations_[static_cast<std::size_t>(step.IdTarget)];
      if (cards.empty()) return false;
      // Drops the top card without comparing it with IdCard, so the step must describe the last
      // card put on this foundation.
      cards.pop_back();
      AppendToPile(step.IdPile, step.IdCard);
      return true;
    }
    case CardLocation::InEmptySlot:
      if (step.IdTarget < 0 || step.IdTarget >= kTotalSlot) return false;
      TakeFromSlot(step.IdTarget);
      AppendToPile(step.IdPile, step.IdCard);
      return true;
    default:
      return false;
  }
}

// Reverses a move that began in a slot. The old slot must be empty again, otherwise its present
// card would be overwritten.
bool SolverBoard::RequestMoveCardToEmptySlotNoCondition(const StepData& step) {
  if (step.OldIdSlot < 0 || step.OldIdSlot >= kTotalSlot || SlotCard(step.OldIdSlot) != -1) {
    return false;
  }
  switch (step.TargetLocation) {
    case CardLocation::InPile:
      // A slot move carries a single card, so just that card is removed and no run is collected.
      RemoveFromPile(step.IdCard);
      break;
    case CardLocation::InFoundation: {
      if (step.IdTarget < 0 || step.IdTarget >= kTotalFoundation) return false;
      auto& cards = foundations_[static_cast<std::size_t>(step.IdTarget)];
      if (cards.empty()) return false;
      cards.pop_back();
      break;
    }
    case CardLocation::InEmptySlot:
      if (step.IdTarget < 0 || step.IdTarget >= kTotalSlot) return false;
      TakeFromSlot(step.IdTarget);
      break;
    default:
      return false;
  }
  // Placed last, after the card has left its other place, so that both maps end up pointing to the
  // slot.
  PutInSlot(step.OldIdSlot, step.IdCard);
  return true;
}

}  // namespace freecell::tools
