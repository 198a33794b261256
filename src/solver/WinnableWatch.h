#pragma once
// Whether the game in front of the player can still be won, worked out in the background after
// every move: the board shows a quiet notice when a position is proven lost, offers to undo back to
// the newest position known to be winnable, and can take the solver's next move as a hint.
//
// The watch keeps the positions of the current line of play (move 0 is the deal as dealt), and the
// verdict of each it has had solved. When the newest position is proven lost it goes back along
// the line, one position at a time, until one is proven winnable. "Lost" is only ever a proof;
// a solve that gives up (the limits are tight for a phone) leaves the position unknown.
//
// Main thread only; the solving runs on the BackgroundSolver's thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/DeckData.h"
#include "core/StepData.h"
#include "solver/BackgroundSolver.h"

namespace freecell::solver {

class WinnableWatch {
 public:
  enum class Status { Unknown, Winnable, Lost };

  // A search bound for a phone: a few hundred thousand positions, tens of megabytes, a few seconds.
  static constexpr SolveLimits kLimits{.maxStates = 300'000, .maxBytes = std::size_t{64} << 20, .maxSeconds = 5};

  explicit WinnableWatch(SolveLimits limits = kLimits);

  // The board after a new deal, a move or an undo: `moves` moves made since the deal (the undo
  // history's length). Positions beyond `moves` are forgotten; the one at `moves` keeps its verdict
  // when it is the same position (an undo), and anything else starts the line afresh from there.
  void Position(const DeckData& deck, int moves);
  // Takes in the solver's answer, if one came, and asks for the next solve the watch needs. Call it
  // once a frame. True when Current() or LastWinnable() changed.
  bool Update();

  Status Current() const;
  // The number of moves of the newest position of the line proven winnable, or -1.
  int LastWinnable() const;
  // The solver's next move from the current position, when that is proven winnable.
  std::optional<StepData> NextMove() const;

  // An answer of the background solver is awaited (Update should keep looking).
  bool Waiting() const { return asking_ != 0; }
  // Waits until the background solve in progress is done and takes its answer (tests).
  void Settle();

 private:
  struct Entry {
    std::uint64_t id = 0;          // names the entry to the background solver
    std::optional<DeckData> deck;  // none for a move the watch never saw (it started mid-game)
    std::vector<int> cards;        // where every card lies, to tell a position again
    Status status = Status::Unknown;
    bool asked = false;            // a solve was asked for (answers that gave up leave it unknown)
    std::optional<StepData> nextMove;
  };
  static std::vector<int> Cards(const DeckData& deck);

  // The position to solve next, or -1: the newest if not yet asked, else, when it is lost, the
  // newest earlier one not yet asked.
  int Wanted() const;

  BackgroundSolver solver_;
  std::vector<Entry> line_;
  std::uint64_t asking_ = 0;  // the id of the entry whose answer is awaited, 0 for none
  std::uint64_t lastId_ = 0;
};

}  // namespace freecell::solver
