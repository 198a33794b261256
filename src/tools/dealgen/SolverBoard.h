#pragma once
// A self-contained FreeCell board with the move tests, searches and model moves the deal solver
// needs, so that each generator worker plays on a board of its own without the game's
// singletons. Names and rules follow the game's controller: the column, free-cell and foundation
// rules, the search candidates (StepData lists) and the history records of each move.
//
// Index:
//   board state and dealing
//   move tests (run order, move limits, target rules)
//   searches used by the solver, in its order of preference
//   model moves (with history records) and their reversals

#include <array>
#include <vector>

#include "tools/dealgen/LevelData.h"

namespace freecell::tools {

class SolverBoard {
 public:
  static constexpr int kTotalSlot = 4;
  static constexpr int kTotalFoundation = 4;

  // --- board state and dealing ---------------------------------------------------------------
  // Card i of the list becomes the card with ID i, appended to column i mod `totalPile`.
  void Deal(const std::vector<int>& numberList, int totalPile);
  // Back to the deal as dealt (empty free cells and foundations, empty history).
  void Reload();
  // Lays out a position directly (for tests and tools): columns and free cells given by
  // NumberID (-1 for an empty cell), foundations by the NumberID of their top card (-1 empty).
  // IDs are given in that order; Reload() afterwards deals those cards as a deal.
  void SetLayout(const std::vector<std::vector<int>>& pileNumbers,
                 const std::array<int, kTotalSlot>& slotNumbers,
                 const std::array<int, kTotalFoundation>& foundationTops);
  // The ID of the card with this NumberID, or -1.
  int IdOfNumber(int numberId) const;

  int TotalPile() const { return static_cast<int>(piles_.size()); }
  const std::vector<int>& Pile(int id) const { return piles_[static_cast<std::size_t>(id)]; }
  int SlotCard(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  const std::vector<int>& Foundation(int id) const {
    return foundations_[static_cast<std::size_t>(id)];
  }
  int NumberOf(int idCard) const { return numbers_[static_cast<std::size_t>(idCard)]; }
  const std::vector<int>& DealtNumbers() const { return numbers_; }
  // Column holding the card, or -1 (free cell or foundation).
  int PileOf(int idCard) const { return pileOf_[static_cast<std::size_t>(idCard)]; }
  // Free cell holding the card, or -1.
  int SlotOf(int idCard) const { return slotOf_[static_cast<std::size_t>(idCard)]; }
  // Position in its column, or -1.
  int IndexInPile(int idCard) const;
  bool IsExposed(int idCard) const;

  int GetTotalEmptyFreeCell() const;
  int GetTotalEmptyPile() const;
  int GetEmptySlotId() const;
  bool IsCompleted() const;

  // The move history (newest last): one record per model move, in the game's history form.
  const std::vector<StepData>& History() const { return history_; }
  std::vector<StepData>& History() { return history_; }

  // --- move tests ---------------------------------------------------------------------------
  // The run from position `index` of column `pile` to its exposed card is ordered and at most
  // (F+1)*2^E long.
  bool IsCanMoveAt(int pile, int index, int totalEmptyCell, int totalPileEmpty) const;
  // That run is at most (F+1)*floor(2^(E-1)) long (E counts the target); order is not checked.
  bool IsCanMoveAtThisToEmptyPile(int pile, int index, int totalEmptyCell,
                                  int totalPileEmpty) const;
  // The run from `index` to the exposed card is ordered.
  bool IsOrderedFrom(int pile, int index) const;
  static int EmptyPileLimit(int totalEmptyCell, int totalPileEmpty);
  bool IsCanMoveToPile(int idCard, int pile) const;
  bool IsCanMoveToPileSkipParent(int idCard, int pile) const;
  bool IsCanMoveCardSlotToPile(int idCard, int pile) const;
  // Foundation a free-cell or exposed card may go to (an ace: the first empty one), or -1.
  int RequestCheckCanMoveToFoundation(int idCard) const;

  // --- searches (the solver tries them in this order) ----------------------------------------
  void RequestFindCardOnSlotToFoundation(std::vector<StepData>& out) const;
  void RequestFindCardOnPileToMoveToFoundation(std::vector<StepData>& out) const;
  void RequestFindCardOnPileMoveOnPileToMakeEmptyPile(std::vector<StepData>& out) const;
  void RequestMoveCardToFillPileEmpty(std::vector<StepData>& out) const;
  void RequestFindCardOnSlotToPileNotEmpty(std::vector<StepData>& out) const;
  void RequestFindListCardCanMoveOnPile(std::vector<StepData>& out) const;
  void RequestFindCardOnPileToMoveToFreeCell(std::vector<StepData>& out) const;
  void RequestFindListCardCanMoveOnEmptyPile(std::vector<StepData>& out) const;
  // First position of the column whose run to the exposed card is ordered and fits an empty
  // column; -1 for an empty column.
  int GetIndexCardToMoveEmptyPile(int pile) const;

  // --- model moves --------------------------------------------------------------------------
  bool RequestMoveCardPileToNewPile(int idCard, int nextPile);
  bool RequestMoveCardSlotToNewPile(int idCard, int nextPile);
  bool RequestMoveCardDataToSlot(int idCard, int idSlotEmpty);
  bool RequestCheckCanMoveToFoundationWithId(int idCard, int idFoundation);
  // The reversals of undo: no legality test.
  bool RequestMoveCardToNewPileNoCondition(const StepData& step);
  bool RequestMoveCardToEmptySlotNoCondition(const StepData& step);

 private:
  int Rank(int idCard) const { return NumberOf(idCard) / 4; }
  bool IsRed(int idCard) const { return NumberOf(idCard) % 4 >= 2; }
  // `lower` may lie on `upper`: one rank lower, opposite colour.
  bool Fits(int lower, int upper) const {
    return Rank(upper) == Rank(lower) + 1 && IsRed(upper) != IsRed(lower);
  }
  void AppendToPile(int pile, int idCard);
  void RemoveFromPile(int idCard);
  void PutInSlot(int slot, int idCard);
  int TakeFromSlot(int slot);
  void PutInFoundation(int foundation, int idCard);

  std::vector<int> numbers_;
  int totalPile_ = 8;
  std::vector<std::vector<int>> piles_;
  std::array<int, kTotalSlot> slots_{-1, -1, -1, -1};
  std::array<std::vector<int>, kTotalFoundation> foundations_;
  std::vector<int> pileOf_;
  std::vector<int> slotOf_;
  std::vector<StepData> history_;
};

}  // namespace freecell::tools
