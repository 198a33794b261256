// Speed of the searches the game, the hint and the deal generator's solver
// run: the hint on a mid-game board, the tap search, random legal playouts,
// and a tap through the whole controller with its flight and undo.

#include <benchmark/benchmark.h>

#include <random>

#include "base/Log.h"
#include "core/BoardMoves.h"
#include "core/BoardSearch.h"
#include "core/HintSearch.h"
#include "core/MoveRules.h"
#include "core/TapSearch.h"
#include "core/ToolsCheat.h"
#include "testing/HeadlessGame.h"

namespace freecell {
namespace {

// The solver's greedy choice: the first search with candidates, one at random.
bool PlayRandomStep(DeckData& deck, std::mt19937& random) {
  using S = BoardSearch;
  // The order of this list is the priority: a later search runs only when each one before it
  // returned nothing. Reordering it changes the line every seed plays, and so the board
  // MidGameBoard returns.
  for (auto search : {S::RequestFindCardOnSlotToFoundation, S::RequestFindCardOnPileToMoveToFoundation,
                      S::RequestFindCardOnPileMoveOnPileToMakeEmptyPile, S::RequestMoveCardToFillPileEmpty,
                      S::RequestFindCardOnSlotToPileNotEmpty, S::RequestFindListCardCanMoveOnPile,
                      S::RequestFindCardOnPileToMoveToFreeCell, S::RequestFindListCardCanMoveOnEmptyPile}) {
    std::vector<StepData> candidates = search(deck);
    if (candidates.empty()) continue;
    StepData step = candidates[random() % candidates.size()];
    // A candidate that goes to a pile can list several target piles. One is drawn and the list cut
    // to it, so the step that gets played names a single destination.
    if (step.TargetLocation == CardLocation::InPile) {
      step.ListPileCanMove = {step.ListPileCanMove[random() % step.ListPileCanMove.size()]};
    }
    BoardMoves::PlayStep(deck, step);
    return true;
  }
  return false;
}

// Deal 1 after at least 20 random moves, at a position offering several hints
// (the first random line, by seed, that reaches one).
DeckData MidGameBoard() {
  // The deal is parsed once and copied for each seed, so every attempt starts from the same
  // untouched cards.
  const DeckData dealt = ToolsCheat().ParseListNumberToDeckData(SeededShuffle(1));
  for (std::uint32_t seed = 1; seed < 1000; ++seed) {
    DeckData deck = dealt;
    std::mt19937 random(seed);
    // The move is played in the loop condition, before the body looks at the board. At i = 20 the
    // deck therefore has 21 moves behind it, and a seed is given up after 80 moves or as soon as
    // no step is left.
    for (int i = 0; i < 80 && PlayRandomStep(deck, random); ++i) {
      if (i >= 20 && HintSearch::CollectHints(deck).size() >= 4) return deck;
    }
  }
  // If none of the seeds 1 to 999 reaches such a board, the fresh deal is returned, so callers
  // still get a valid position.
  return dealt;
}

void BM_HintSearch(benchmark::State& state) {
  const DeckData deck = MidGameBoard();
  std::size_t hints = 0;
  for (auto _ : state) {
    std::vector<HintData> list = HintSearch::CollectHints(deck);
    hints = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["hints"] = static_cast<double>(hints);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HintSearch);

void BM_TapSearch(benchmark::State& state) {
  const DeckData deck = MidGameBoard();
  // These pointers refer to cards owned by deck, which stays in scope and unchanged for the whole
  // run.
  std::vector<const CardData*> tappable;
  for (const auto& card : deck.Cards()) {
    if (MoveRules::IsCanDragCard(deck, *card)) tappable.push_back(card.get());
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TapSearch::FindTapMove(deck, *tappable[next]));
    // Cycling through the cards averages the cost over easy and hard taps instead of timing one
    // card.
    next = (next + 1) % tappable.size();
  }
  state.counters["tappable"] = static_cast<double>(tappable.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TapSearch);

void BM_RandomPlayouts(benchmark::State& state) {
  const DeckData dealt = ToolsCheat().ParseListNumberToDeckData(SeededShuffle(1));
  // The generator lives outside the loop, so successive playouts of the same deal take different
  // lines, while a whole run stays repeatable.
  std::mt19937 random(9);
  long long moves = 0;
  long long wins = 0;
  for (auto _ : state) {
    DeckData deck = dealt;
    // A playout ends on a win, when no step is left, or after 300 moves, which stops lines that
    // shuffle cards back and forth.
    for (int step = 0; step < 300 && !deck.IsCompleted() && PlayRandomStep(deck, random); ++step) ++moves;
    wins += deck.IsCompleted() ? 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["win %"] = 100.0 * static_cast<double>(wins) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RandomPlayouts)->Unit(benchmark::kMicrosecond);

void BM_ControllerTapAndUndo(benchmark::State& state) {
  Log::SetSink([](LogLevel, std::string_view) {});
  HeadlessGame game;
  game.Controller().LoadGamePlayWithDeck(MidGameBoard());
  game.Settle();
  int card = -1;
  // There is no early exit, so the last card with a tap move is the one used. One choice serves
  // every iteration because the undo puts the board back.
  for (const auto& c : game.Deck().Cards()) {
    if (TapSearch::FindTapMove(game.Deck(), *c)) card = c->ID;
  }
  for (auto _ : state) {
    game.Gestures().Tap(card);
    // The flight has to finish before the undo is requested, and the undo before the next tap.
    game.Settle();
    game.Controller().RequestUndo();
    game.Settle();
    game.Requests().Clear();
  }
  state.SetItemsProcessed(state.iterations());
  Log::SetSink({});
}
BENCHMARK(BM_ControllerTapAndUndo)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace freecell

BENCHMARK_MAIN();
