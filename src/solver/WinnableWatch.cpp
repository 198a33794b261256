/*
 * Keeps one entry per move count and has the solver judge them one at a time. Position trims or
 * extends the line and then runs Update, which matches an answer to its entry by id and requests
 * whatever Wanted picks. While asking_ names an entry still on the line, no other request goes
 * out.
 */
#include "solver/WinnableWatch.h"

namespace freecell::solver {

WinnableWatch::WinnableWatch(SolveLimits limits) : solver_(limits) {}

// A -1 closes each pile, so the same cards split differently give different lists: piles 5 9 and
// none give 5 9 -1 -1, but 5 and 9 give 5 -1 9 -1. Foundations enter by size alone.
std::vector<int> WinnableWatch::Cards(const DeckData& deck) {
  std::vector<int> cards;
  cards.reserve(72);
  for (const PileData& pile : deck.ListPile) {
    for (const CardData* card : pile.ListCardInPile) cards.push_back(card->NumberID);
    cards.push_back(-1);
  }
  for (const Slot& slot : deck.SlotCard.ListSlot) cards.push_back(slot.CardData ? slot.CardData->NumberID : -1);
  for (const FoundationData& foundation : deck.ListFoundation) cards.push_back(static_cast<int>(foundation.ListCard.size()));
  return cards;
}

void WinnableWatch::Position(const DeckData& deck, int moves) {
  if (moves < 0) moves = 0;
  const auto at = static_cast<std::size_t>(moves);
  std::vector<int> cards = Cards(deck);
  if (at < line_.size() && line_[at].cards == cards) {
    line_.resize(at + 1);  // the same position, or back along the line: what is known still holds
  } else {
    // Moves never seen get placeholders without a deck, marked as asked so that Wanted passes over
    // them and Update never reads their missing deck. With 2 entries and moves at 5, places 2 to 4
    // are filled this way.
    line_.resize(std::min(at, line_.size()));
    while (line_.size() < at) line_.push_back(Entry{++lastId_, std::nullopt, {}, Status::Unknown, true, std::nullopt});
    line_.push_back(Entry{++lastId_, deck, std::move(cards), Status::Unknown, false, std::nullopt});
  }
  Update();
}

int WinnableWatch::Wanted() const {
  if (line_.empty()) return -1;
  const int newest = static_cast<int>(line_.size()) - 1;
  if (!line_[static_cast<std::size_t>(newest)].asked) return newest;
  // Only a proven loss starts the walk back; a winnable or undecided newest position ends the
  // asking.
  if (line_[static_cast<std::size_t>(newest)].status != Status::Lost) return -1;
  for (int i = newest - 1; i >= 0; --i) {
    const Entry& e = line_[static_cast<std::size_t>(i)];
    if (e.status == Status::Winnable) return -1;  // found already
    if (!e.asked) return i;
  }
  return -1;
}

bool WinnableWatch::Update() {
  bool changed = false;
  if (std::optional<BackgroundSolver::Answer> answer = solver_.Take()) {
    for (Entry& e : line_) {
      if (e.id != answer->tag) continue;  // an answer for a position no longer on the line is dropped
      const SolveResult& r = answer->result;
      if (r.verdict == SolveVerdict::Solved) {
        e.status = Status::Winnable;
        // A solved result may have no steps, and then nextMove stays empty.
        if (!r.steps.empty()) e.nextMove = r.steps.front();
      } else if (r.verdict == SolveVerdict::ProvenUnsolvable) {
        e.status = Status::Lost;
      }
      changed = e.status != Status::Unknown;
    }
    if (answer->tag == asking_) asking_ = 0;
  }
  // Still waiting for an entry of the line: nothing else is asked meanwhile.
  for (const Entry& e : line_) {
    if (e.id == asking_) return changed;
  }
  // The awaited entry has been answered or has left the line, so the next request may go out.
  asking_ = 0;
  const int wanted = Wanted();
  if (wanted >= 0) {
    Entry& e = line_[static_cast<std::size_t>(wanted)];
    e.asked = true;
    asking_ = e.id;
    solver_.Request(*e.deck, e.id);
  }
  return changed;
}

WinnableWatch::Status WinnableWatch::Current() const {
  return line_.empty() ? Status::Unknown : line_.back().status;
}

int WinnableWatch::LastWinnable() const {
  for (int i = static_cast<int>(line_.size()) - 1; i >= 0; --i) {
    if (line_[static_cast<std::size_t>(i)].status == Status::Winnable) return i;
  }
  return -1;
}

std::optional<StepData> WinnableWatch::NextMove() const {
  if (line_.empty() || line_.back().status != Status::Winnable) return std::nullopt;
  return line_.back().nextMove;
}

void WinnableWatch::Settle() {
  // Taking in a loss can request an earlier position, so one wait may not be enough.
  do {
    solver_.WaitIdle();
    Update();
  } while (asking_ != 0);
}

}  // namespace freecell::solver
