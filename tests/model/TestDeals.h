#pragma once
// A deal the tests can win by tapping, and the table row that serves it.

#include <vector>

#include "config/MapData.h"
#include "core/CardGestures.h"
#include "core/LevelData.h"
#include "testing/InMemoryDealTable.h"
#include "testing/MemoryTextSource.h"
#include "testing/ProfiledGame.h"

namespace freecell::testing {

// Each suit in two columns, aces on top: column s holds A..7 of suit s (7 on
// the bottom), column s + 4 holds 8..K (K on the bottom). Cards are dealt
// round the eight columns, bottom row first.
inline std::vector<int> SortedDeal() {
  std::vector<int> cards(52);
  for (int i = 0; i < 52; ++i) {
    const int row = i / 8;
    const int column = i % 8;
    const int rank = column < 4 ? 6 - row : 12 - row;
    cards[static_cast<std::size_t>(i)] = rank * 4 + column % 4;
  }
  return cards;
}

inline MapData SortedDealRow() {
  MapData row;
  row.Level = 1;
  row.MapId = "Map_1";
  row.LevelTier = 1;
  row.ListTierGain = {{1, 2.0f}, {2, 0.5f}, {3, 0}, {4, 0}, {5, 0}};
  row.ListTierLoss = {{1, -1.0f}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  return row;
}

struct SortedDealData {
  InMemoryDealTable Deals{std::vector<MapData>{SortedDealRow()}};
  MemoryTextSource Texts;
  SortedDealData() { Texts.Texts["Data/RandomDeal/Map_1"] = LevelDataToJson(LevelData{SortedDeal(), {}}); }
};

// Taps every card home, suit by suit. False when a tap found no move.
inline bool WinSortedDeal(ProfiledGame& game) {
  CardGestures gestures(game.Controller());
  auto& piles = game.Model().Board.DeckData.ListPile;
  for (int suit = 0; suit < 4; ++suit) {
    for (int column : {suit, suit + 4}) {
      auto& cards = piles[static_cast<std::size_t>(column)].ListCardInPile;
      while (!cards.empty()) {
        if (!gestures.Tap(cards.back()->ID)) return false;
        game.Settle();
      }
    }
  }
  return game.Model().Board.IsCompletedGame;
}

}  // namespace freecell::testing
