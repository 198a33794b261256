#pragma once
// The live board and the counters of the game being played. The game model
// holds one; the controller reads and changes it. Not copyable: its card maps
// point into its own decks.

#include <unordered_map>
#include <vector>

#include "config/MapData.h"
#include "core/DeckData.h"
#include "core/ResultData.h"
#include "core/StepData.h"

namespace freecell {

class BoardState {
 public:
  ::freecell::DeckData DeckData;        // the live board
  ::freecell::DeckData BackupDeckData;  // the board as dealt, to restart the same deal
  std::unordered_map<int, CardData*> DicCard;        // ID -> card of the live board
  std::unordered_map<int, CardData*> DicCardNumber;  // NumberID -> card of the live board
  CardData* LastCardInPileSelected = nullptr;  // exposed target card before the latest column move

  MapData CurrentMapData;  // deal table row of the deal being played
  ResultData MyResult;
  int RealScore = 0;
  int FinalScore = 0;
  float TimePlayedInOneDeal = 0.0f;
  float TotalSecondsPlayed = 0.0f;  // board clock at the win
  float TimeInteractGame = 0.0f;

  bool IsCompletedGame = false;
  bool IsActiveAutoComplete = false;
  bool IsTutorial = false;
  bool IsMenuLoadCompleted = false;
  std::vector<HintData> ListHintData;

  BoardState() = default;
  BoardState(const BoardState&) = delete;
  BoardState& operator=(const BoardState&) = delete;

  PileData* GetPileDataOnDeck(int index);
  void InitDictCard(::freecell::DeckData& deck);
  bool IsWinGame() const { return DeckData.IsCompleted(); }

  // Keeps a copy as the backup and another as the live board; with isResetMap
  // the live board gets empty free cells and foundations.
  void SetDeskData(const ::freecell::DeckData& newDeck, bool isResetMap);
  void ReloadDeckData(bool isResetMap);
  // The board part of a new game: a zeroed result and play clock.
  void RenewGamePlay();
  void ResetScore();

  int UpdateMyMove();
  int AddRealScorePerMove(int value);
  float UpdateTimePlayed(float scaledDeltaSeconds);
  int CaculateFinalScore();
  void UpdateTimePlayUser(float second);

  void RenewStepHint() { ListHintData.clear(); }
  bool AddStepHint(int idCard, int idTarget, CardLocation targetLocation);
};

}  // namespace freecell
