/*
 * Swaps decks in and keeps the score, moves and clocks of the running game. SetDeskData stores the
 * backup, replaces the live deck and rebuilds the card maps; ReloadDeckData feeds the backup
 * through the same path. The final score is worked out from TotalSecondsPlayed, which has to be
 * set before CaculateFinalScore runs.
 */
#include "core/BoardState.h"

#include <algorithm>
#include <cmath>

#include "core/HintSearch.h"

namespace freecell {

PileData* BoardState::GetPileDataOnDeck(int index) {
  for (PileData& pile : DeckData.ListPile) {
    if (pile.Id == index) return &pile;
  }
  return nullptr;
}

void BoardState::InitDictCard(::freecell::DeckData& deck) {
  DicCard.clear();
  DicCardNumber.clear();
  for (PileData& pile : deck.ListPile) {
    for (CardData* card : pile.ListCardInPile) {
      DicCard[card->ID] = card;
      DicCardNumber[card->NumberID] = card;
    }
  }
}

void BoardState::SetDeskData(const ::freecell::DeckData& newDeck, bool isResetMap) {
  BackupDeckData = newDeck;
  DeckData = newDeck;
  // The maps must point into the deck just assigned, so they are rebuilt at once; cards outside
  // the columns get no entry.
  InitDictCard(DeckData);
  LastCardInPileSelected = nullptr;
  ResetScore();
  if (isResetMap) {
    DeckData.ResetFreeCells();
    DeckData.ResetFoundations();
  }
}

void BoardState::ReloadDeckData(bool isResetMap) {
  // A local copy, because SetDeskData assigns BackupDeckData while still reading its argument.
  const ::freecell::DeckData backup = BackupDeckData;
  SetDeskData(backup, isResetMap);
  MyResult = ResultData();
}

void BoardState::RenewGamePlay() {
  MyResult = ResultData();
  TimePlayedInOneDeal = 0.0f;
}

void BoardState::ResetScore() {
  RealScore = 0;
  FinalScore = 0;
  MyResult.PlayScore = 0;
  MyResult.Moves = 0;
  MyResult.Time = 0.0;
}

int BoardState::UpdateMyMove() { return ++MyResult.Moves; }

int BoardState::AddRealScorePerMove(int value) {
  RealScore = std::max(0, RealScore + value);
  return RealScore;
}

float BoardState::UpdateTimePlayed(float scaledDeltaSeconds) {
  TimePlayedInOneDeal += scaledDeltaSeconds;
  return TimePlayedInOneDeal;
}

int BoardState::CaculateFinalScore() {
  const float seconds = TotalSecondsPlayed == 0.0f ? 1.0f : TotalSecondsPlayed;
  // Whole seconds, at least 1: 90.7 divides the bonus by 90, 0.4 by 1.
  long long whole = static_cast<long long>(std::floor(seconds));
  if (whole <= 0) whole = 1;
  FinalScore = static_cast<int>(ScoreGame::TIME_ADD_WHEN_FINISH / whole) + RealScore;
  return FinalScore;
}

void BoardState::UpdateTimePlayUser(float second) {
  MyResult.Time = second;
  TimePlayedInOneDeal = second;
}

bool BoardState::AddStepHint(int idCard, int idTarget, CardLocation targetLocation) {
  return HintSearch::AddStepHint(ListHintData, idCard, idTarget, targetLocation);
}

}  // namespace freecell
