#pragma once
// A whole game without a screen: board state, recording ports, a virtual
// clock and the controller, wired as the board screen would wire them. Used
// by the command-line driver, the tests and the benchmarks.

#include <memory>

#include "core/BoardState.h"
#include "core/CardGestures.h"
#include "core/GameController.h"
#include "testing/FixedTuning.h"
#include "testing/HeadlessBoardView.h"
#include "testing/HeadlessServices.h"
#include "testing/InMemoryDealTable.h"
#include "testing/ManualScheduler.h"
#include "testing/MemoryTextSource.h"
#include "testing/RecordingProgression.h"
#include "testing/RequestLog.h"

namespace freecell {

// What a player model puts in place of the game's own board and recording
// progression; any left empty keeps the game's own.
struct HeadlessModel {
  BoardState* Board = nullptr;
  ProgressionPort* Progression = nullptr;
  GoalCounterPort* Goals = nullptr;
  PopupPort* Popups = nullptr;
  AdsPort* Ads = nullptr;
};

class HeadlessGame {
 public:
  // Without a table or texts the game has no deals to load (deals fall back to shuffles).
  explicit HeadlessGame(const DealTable* deals = nullptr, const TextSource* texts = nullptr,
                        std::uint32_t randomSeed = 1, float timeMoveCard = 0.3f, const HeadlessModel& model = {});
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  GameController& Controller() { return *controller_; }
  CardGestures& Gestures() { return gestures_; }
  BoardState& Board() { return *activeBoard_; }
  DeckData& Deck() { return activeBoard_->DeckData; }
  HeadlessBoardView& View() { return view_; }
  HeadlessServices& Services() { return services_; }
  RecordingProgression& Progression() { return progression_; }
  ManualScheduler& Scheduler() { return scheduler_; }
  RequestLog& Requests() { return log_; }

  // Lets every pending flight, delay and routine run to its end.
  int Settle() { return scheduler_.RunUntilIdle(); }

 private:
  BoardState board_;
  BoardState* activeBoard_ = &board_;
  RequestLog log_;
  ManualScheduler scheduler_;
  FixedTuning tuning_;
  HeadlessBoardView view_;
  HeadlessServices services_;
  RecordingProgression progression_;
  InMemoryDealTable emptyTable_;
  MemoryTextSource emptyTexts_;
  std::unique_ptr<GameController> controller_;
  CardGestures gestures_;
};

}  // namespace freecell
