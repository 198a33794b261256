// Position keys are exact and canonical: the same position under any order of columns and cells
// has one key, different positions never share one, and a key decodes back to its position.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <array>

#include "core/TestBoards.h"
#include "solver/AutoPlay.h"
#include "solver/ClassicDeals.h"
#include "solver/MoveGenerator.h"
#include "solver/StartPosition.h"

namespace freecell::solver {
namespace {

// The position as text that does not depend on column or cell order.
std::string Canonical(const Tableau& t) {
  static const std::string ranks = "A23456789TJQK";
  static const std::string suits = "SCHD";
  auto name = [](Card c) { return std::string{ranks[static_cast<std::size_t>(RankOf(c))], suits[static_cast<std::size_t>(SuitOf(c))]}; };
  std::multiset<std::string> columns;
  for (int c = 0; c < t.Columns(); ++c) {
    std::string column;
    for (int i = 0; i < t.Size(c); ++i) column += name(t.At(c, i)) + " ";
    columns.insert(column);
  }
  std::multiset<std::string> cells;
  for (int i = 0; i < kCells; ++i) cells.insert(t.Cell(i) == kNoCard ? "--" : name(t.Cell(i)));
  std::string text;
  for (const std::string& column : columns) text += "[" + column + "]";
  for (const std::string& cell : cells) text += " " + cell;
  return text;
}

TEST(PositionKey, ColumnAndCellOrderDoNotChangeTheKey) {
  const StartPosition start = StartPosition::FromDeck(ClassicDeals::Deck(1));
  Tableau x = start.MakeTableau();
  // The same columns in the other order, the same cards in other cells.
  Tableau y(start.root, 8);
  for (int c = 0; c < 8; ++c) {
    for (int i = 0; i < start.root.size[7 - c]; ++i) y.PlaceInColumn(c, start.root.cards[7 - c][i]);
  }
  for (int suit = 0; suit < kSuits; ++suit) y.SetHome(suit, 0);
  x.ColumnToCell(0, 0);
  x.ColumnToCell(1, 1);
  y.ColumnToCell(7, 3);
  y.ColumnToCell(6, 2);
  EXPECT_TRUE(x.Key() == y.Key());
  EXPECT_EQ(Canonical(x), Canonical(y));
  x.ColumnToCell(2, 2);
  EXPECT_FALSE(x.Key() == y.Key());
}

TEST(PositionKey, RandomPlayNeverMergesTwoPositionsAndKeysDecodeBack) {
  std::mt19937 random(7);
  for (std::uint32_t deal : {1u, 2u, 3u, 11982u}) {
    // Keys name positions against their start position, so each deal has its own.
    std::map<std::string, PositionKey> keyOf;
    std::map<std::array<std::uint32_t, kColumns>, std::string> positionOf;
    const StartPosition start = StartPosition::FromDeck(ClassicDeals::Deck(deal));
    ASSERT_TRUE(start.problem.empty()) << start.problem;
    std::optional<Tableau> walk;
    Tableau decoded = start.MakeTableau();
    for (int step = 0; step < 600; ++step) {
      if (step % 60 == 0) walk.emplace(start.MakeTableau());  // random play soon runs out of moves
      Tableau& t = *walk;
      const PositionKey key = t.Key();
      const std::string text = Canonical(t);
      const auto known = keyOf.emplace(text, key).first;
      EXPECT_TRUE(known->second == key) << "one position, two keys: " << text;
      const auto named = positionOf.emplace(key.words, text).first;
      EXPECT_EQ(named->second, text) << "two positions, one key";
      decoded.Load(key);
      EXPECT_EQ(Canonical(decoded), text);
      EXPECT_TRUE(decoded.Key() == key);

      SolverMove moves[MoveGenerator::kMaxMoves];
      const int count = MoveGenerator::Generate(t, moves);
      if (count == 0) {
        walk.emplace(start.MakeTableau());
        continue;
      }
      const int mark = t.Mark();
      if (!MoveGenerator::Apply(t, moves[random() % static_cast<unsigned>(count)])) {
        t.RollBack(mark);
        EXPECT_EQ(Canonical(t), text) << "a failed plan is taken back whole";
        continue;
      }
      AutoPlay::Run(t);
      if (random() % 4 == 0) {
        // Taking a move back restores the position and its key; play on from the decoded layout.
        t.RollBack(mark);
        EXPECT_TRUE(t.Key() == key);
        EXPECT_EQ(Canonical(t), text);
        t.Load(key);
      }
      t.Commit();
    }
    EXPECT_GT(keyOf.size(), 100u) << "deal " << deal;
  }
}

}  // namespace
}  // namespace freecell::solver
