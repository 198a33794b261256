/*
 * Replays the search's moves one by one on a private copy of the board, building each step from
 * the board as the earlier steps left it. A step is kept once the rules have accepted it, and the
 * whole list counts only if the last position is complete. On failure `steps` may hold the
 * accepted moves so far, which the caller must discard.
 */
#include "solver/SolutionWriter.h"

#include <array>

#include "core/BoardMoves.h"

namespace freecell::solver {

namespace {

// The foundation a card goes to: the one building its suit, or for an ace the first empty one.
int FoundationFor(const DeckData& deck, const CardData& card) {
  // An ace takes the first empty foundation whatever its suit; later cards find theirs by the suit
  // on top.
  for (const FoundationData& f : deck.ListFoundation) {
    const CardData* top = f.Top();
    if (card.IsAce() ? top == nullptr : top != nullptr && top->GetTypeCard() == card.GetTypeCard()) return f.Id;
  }
  return -1;
}

}  // namespace

bool SolutionWriter::Write(const DeckData& deck, const std::vector<SolverMove>& moves, std::vector<StepData>& steps,
                           std::string& problem) {
  DeckData board = deck;
  // These pointers lead to the copy's own cards, so they belong to the board the steps are played
  // on.
  std::array<CardData*, 52> byNumber{};
  for (const auto& card : board.Cards()) {
    if (card->NumberID >= 0 && card->NumberID < 52) byNumber[static_cast<std::size_t>(card->NumberID)] = card.get();
  }
  steps.clear();
  steps.reserve(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const SolverMove& m = moves[i];
    // The range test also turns kNoCard (255) into a null card.
    CardData* card = m.card < 52 ? byNumber[m.card] : nullptr;
    if (card == nullptr) {
      problem = "move " + std::to_string(i + 1) + " names a card that is not on the board";
      return false;
    }
    StepData step(0, card->ID, -1);
    step.IdPile = -1;
    if (m.fromColumn >= 0) {
      step.IdPile = m.fromColumn;
      // The index must be read before the step is played, as playing it changes the column.
      const PileData* pile = board.FindPile(m.fromColumn);
      step.IndexCardOnPile = pile != nullptr ? pile->IndexOf(card->ID) : -1;
    } else {
      step.OldIdSlot = m.fromCell;
    }
    switch (m.target) {
      case MoveTarget::Home:
        step.AddToFoundation(FoundationFor(board, *card));
        break;
      case MoveTarget::Cell:
        step.AddSlotTarget(m.toCell);
        break;
      case MoveTarget::OntoCard:
      case MoveTarget::EmptyColumn:
        step.AddPileCanMove(m.toColumn);
        break;
    }
    if (!BoardMoves::PlayStep(board, step)) {
      problem = "the rules refuse move " + std::to_string(i + 1);
      return false;
    }
    steps.push_back(std::move(step));
  }
  if (!board.IsCompleted()) {
    problem = "the moves do not end in a win";
    return false;
  }
  return true;
}

}  // namespace freecell::solver
