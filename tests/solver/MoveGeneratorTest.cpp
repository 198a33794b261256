// The moves the solver tries are the game's moves: run lengths within the limits the rules set,
// safe moves home only when nothing could need the card, digs made of legal single moves.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/TestBoards.h"
#include "solver/AutoPlay.h"
#include "solver/MoveGenerator.h"

namespace freecell::solver {
namespace {

Card C(const std::string& name) { return static_cast<Card>(test::Number(name)); }

// A tableau from text: columns base first, up to four cells, cards home per suit (S C H D).
struct Board {
  RootColumns root;  // empty: every column counts as one put together in play
  Tableau t{root, 8};

  Board(const std::vector<std::string>& columns, const std::vector<std::string>& cells,
        std::array<int, kSuits> home = {0, 0, 0, 0}) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      for (const std::string& name : test::Split(columns[c])) t.PlaceInColumn(static_cast<int>(c), C(name));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (!cells[i].empty()) t.PlaceInCell(static_cast<int>(i), C(cells[i]));
    }
    for (int suit = 0; suit < kSuits; ++suit) t.SetHome(suit, home[static_cast<std::size_t>(suit)]);
  }

  std::vector<SolverMove> Moves() {
    SolverMove moves[MoveGenerator::kMaxMoves];
    const int count = MoveGenerator::Generate(t, moves);
    return {moves, moves + count};
  }
};

TEST(MoveGenerator, RunsAreAsLongAsTheRulesAllowAndNoLonger) {
  // Column 0 is one alternating run of ten; the four other tops take its 1st, 5th, 7th and 9th card
  // from the top. Cells and empty columns set F and E.
  struct Case {
    const char* name;
    int freeCells, emptyColumns;
    int longestOntoCard, longestOntoEmpty;
  };
  const Case cases[] = {
      {"no room: single cards", 0, 0, 1, 0},
      {"four cells: five cards", 4, 0, 5, 0},
      {"two cells and an empty column: six, three onto it", 2, 1, 5, 3},
      {"one cell and two empty columns: eight, four onto one", 1, 2, 7, 4},
      {"four cells and an empty column: ten, five onto it", 4, 1, 9, 5},
  };
  const std::vector<std::string> cellCards = {"QC", "TC", "8C", "6C"};
  for (const Case& c : cases) {
    std::vector<std::string> columns = {"KD QS JH TS 9H 8S 7H 6S 5H 4S", "9D", "JD", "KH", "5D", "2C", "3C", "2S"};
    for (int e = 0; e < c.emptyColumns; ++e) columns[static_cast<std::size_t>(7 - e)] = "";
    const std::vector<std::string> cells(cellCards.begin(), cellCards.begin() + (4 - c.freeCells));
    Board board(columns, cells, {kRanks, kRanks, kRanks, kRanks});
    int ontoCard = 0, ontoEmpty = 0;
    for (const SolverMove& m : board.Moves()) {
      if (m.fromColumn != 0) continue;
      if (m.target == MoveTarget::OntoCard) ontoCard = std::max<int>(ontoCard, m.count);
      if (m.target == MoveTarget::EmptyColumn) ontoEmpty = std::max<int>(ontoEmpty, m.count);
    }
    EXPECT_EQ(ontoCard, c.longestOntoCard) << c.name;
    EXPECT_EQ(ontoEmpty, c.longestOntoEmpty) << c.name;
  }
}

TEST(MoveGenerator, MovesThatOnlyRenameAPositionAreLeftOut) {
  Board board({"9C", "", "KD", "QS", "JH", "TS", "5H", "4S"}, {"7D"}, {kRanks, kRanks, kRanks, kRanks});
  for (const SolverMove& m : board.Moves()) {
    EXPECT_FALSE(m.fromColumn == 0 && m.target == MoveTarget::EmptyColumn) << "a lone card to an empty column";
    EXPECT_FALSE(m.fromCell >= 0 && m.target == MoveTarget::Cell) << "a cell card to another cell";
  }
}

TEST(AutoPlay, SendsHomeOnlyWhatNothingCouldNeed) {
  struct Case {
    const char* name;
    std::array<int, kSuits> home;  // S C H D
    const char* card;
    bool safe;
  };
  const Case cases[] = {
      {"an ace", {0, 0, 0, 0}, "AH", true},
      {"a two, whatever else is home", {0, 0, 1, 0}, "2H", true},
      {"a red three with both black twos home", {2, 2, 2, 0}, "3H", true},
      {"a red three with a black two still out", {2, 1, 2, 0}, "3H", false},
      {"a black six with both red fives home", {5, 0, 5, 5}, "6S", true},
      {"a black six with a red four still out", {5, 0, 5, 4}, "6S", false},
      {"not the next card of its suit", {3, 3, 3, 3}, "5S", false},
  };
  for (const Case& c : cases) {
    Board board({c.card}, {}, c.home);
    EXPECT_EQ(AutoPlay::IsSafe(board.t, C(c.card)), c.safe) << c.name;
  }
}

TEST(MoveGenerator, ADigClearsTheWayWithSingleMovesAndSendsTheCardHome) {
  // 2H lies under 9S and 4C; 9S fits on TD, 4C has to go to a cell.
  Board board({"2H 9S 4C", "TD", "KS", "KC", "QS", "QC", "JS", "JC"}, {"", "", "", ""}, {0, 0, 1, 0});
  SolverMove dig;
  for (const SolverMove& m : board.Moves()) {
    if (m.target == MoveTarget::Home && m.count > 1) dig = m;
  }
  ASSERT_EQ(dig.card, C("2H"));
  SolverMove plan[MoveGenerator::kMaxPlan];
  int made = 0;
  ASSERT_TRUE(MoveGenerator::Apply(board.t, dig, plan, &made));
  ASSERT_EQ(made, 3);
  EXPECT_EQ(plan[0].card, C("4C"));
  EXPECT_EQ(plan[0].target, MoveTarget::Cell);
  EXPECT_EQ(plan[1].card, C("9S"));
  EXPECT_EQ(plan[1].target, MoveTarget::OntoCard);
  EXPECT_EQ(plan[2].card, C("2H"));
  EXPECT_EQ(plan[2].target, MoveTarget::Home);
  EXPECT_EQ(board.t.Home(2), 2);
  EXPECT_EQ(board.t.Size(0), 0);
}

TEST(MoveGenerator, ADigWithNoRoomFailsAndIsTakenBackWhole) {
  Board board({"2H 9S 4C", "TS", "KS", "KC", "QS", "QC", "JS", "JC"}, {"AS", "AC", "3D", "5D"}, {0, 0, 1, 0});
  SolverMove dig;
  dig.card = C("2H");
  dig.target = MoveTarget::Home;
  dig.fromColumn = 0;
  dig.count = 3;
  const PositionKey before = board.t.Key();
  const int mark = board.t.Mark();
  EXPECT_FALSE(MoveGenerator::Apply(board.t, dig));
  board.t.RollBack(mark);
  EXPECT_TRUE(board.t.Key() == before);
}

}  // namespace
}  // namespace freecell::solver
