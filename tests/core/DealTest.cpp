/*
 * Follows a deal from its numbers to the table. The first tests check how 52 numbers become eight
 * columns and which deal files are accepted. The next ones give a HeadlessGame a small table of
 * deals with their texts in memory, and check which deal it loads, what it falls back to and what
 * leaving a deal sets off. The last ones read through a ResourceFolder on disk. Log messages are
 * part of the expected behaviour, so a LogCapture is created before the step that should write
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "TestBoards.h"
#include "base/BoundedRead.h"
#include "config/ResourceFolder.h"
#include "core/LevelData.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

using test::Names;

// The numbers 0 to 51 in order. They go up rank by rank with four suits each, so 0 to 3 are the
// aces and 48 to 51 the kings.
std::vector<int> Sorted() {
  std::vector<int> numbers(52);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

// A deal without a recorded solution. Its text contains an empty ListMoveData, which the tests
// below find and replace literally.
std::string DealFile(const std::vector<int>& numbers) { return LevelDataToJson({numbers, {}}); }

MapData Row(int level, const std::string& mapId, int tier) {
  MapData row;
  row.Level = level;
  row.MapId = mapId;
  row.LevelTier = tier;
  return row;
}

// Cards are dealt row by row: card 13 goes to column 13 mod 8 = 5 as its second card, since 13 = 5
// + 8 * 1.
TEST(Dealing, CardIGoesOntoColumnIModEight) {
  const DeckData deck = ToolsCheat().ParseListNumberToDeckData(Sorted());
  ASSERT_EQ(deck.ListPile.size(), 8u);
  for (int column = 0; column < 8; ++column) {
    const PileData& pile = deck.ListPile[column];
    // 52 = 6 * 8 + 4, so the first four columns get a seventh card.
    EXPECT_EQ(pile.Size(), column < 4 ? 7 : 6);
    EXPECT_EQ(pile.ListCardInPile.front()->NumberID, column);  // aces then twos at the bases
    EXPECT_EQ(pile.GetLastCardRealTime()->NumberID, column < 4 ? 48 + column : 40 + column);
    for (int i = 0; i < pile.Size(); ++i) {
      const CardData& card = *pile.ListCardInPile[i];
      // The ID is the card's place in the deal, not its face. In this sorted deal the two happen
      // to be equal.
      EXPECT_EQ(card.ID, column + 8 * i);
      EXPECT_EQ(card.Status, CardStatus::Open);
      EXPECT_EQ(card.CurrentPileStay, column);
    }
  }
  EXPECT_EQ(deck.GetTotalEmptyFreeCell(), 4);
}

TEST(Dealing, ASeededShuffleIsTheSameEveryTime) {
  const std::vector<int> first = SeededShuffle(1);
  EXPECT_EQ(first, SeededShuffle(1));
  EXPECT_NE(first, SeededShuffle(2));
  EXPECT_TRUE(CheckDeckNumbers(first).empty());
  // Two calls would still agree with each other if the shuffle itself changed. These fixed numbers
  // notice that, and with it any change to what a given seed deals.
  const std::vector<int> pinned = {45, 26, 24, 3, 34, 28, 22, 48};
  EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 8), pinned);
}

TEST(DealFile, OnlyAFullDeckIsPlayable) {
  // Card 4 comes twice and card 5 is missing. The length stays 52, so counting the cards alone
  // would not find it. The other list uses 52, the first number past the last card.
  std::vector<int> duplicate = Sorted();
  duplicate[5] = 4;
  std::vector<int> outside = Sorted();
  outside[0] = 52;
  // A number beyond an int must not wrap round to a card (2^32 would read as card 0).
  auto withFirstCard = [](const std::string& number) {
    // Edited as text because a vector of int could not hold such a number. The first "[0," is the
    // start of the sorted ListCard.
    std::string text = DealFile(Sorted());
    text.replace(text.find("[0,"), 3, "[" + number + ",");
    return text;
  };
  struct Case {
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {"", "not valid JSON"},
      {"[1,2,3]", "not a JSON object"},
      {R"({"ListMoveData":[]})", "no ListCard"},
      {R"({"ListCard":[0,1,"two"]})", "not an integer"},
      {R"({"ListCard":[0,1,2]})", "3 cards instead of 52"},
      {DealFile(duplicate), "appears twice"},
      {DealFile(outside), "outside 0-51"},
      {withFirstCard("4294967296"), "ListCard holds 4294967296, which is out of range"},
      {withFirstCard("-4294967296"), "ListCard holds -4294967296, which is out of range"},
      {withFirstCard("18446744073709551615"), "which is out of range"},
  };
  for (const Case& c : cases) {
    const LevelDataParse parsed = ParseLevelData(c.text);
    EXPECT_FALSE(parsed.level.has_value()) << c.text;
    // Looks for a part of the message only, so the wording around the reason may change.
    EXPECT_NE(parsed.error.find(c.why), std::string::npos) << parsed.error;
  }
}

TEST(DealFile, TheRecordedSolutionRoundTripsAndABrokenOneIsDropped) {
  // Some fields are set after construction, so that the comparison below covers more than the
  // constructor's three values.
  StepData step(0, 12, 3);
  step.IdPile = 2;
  step.AddPileCanMove(5);
  const LevelData level{SeededShuffle(3), {step}};
  const LevelDataParse parsed = ParseLevelData(LevelDataToJson(level));
  ASSERT_TRUE(parsed.level.has_value());
  EXPECT_EQ(parsed.level->ListCard, level.ListCard);
  EXPECT_EQ(parsed.level->ListMoveData, level.ListMoveData);

  LogCapture log;
  std::string broken = DealFile(Sorted());
  // 17 is the length of the text being replaced. If the writer ever spaced it differently, find()
  // would return npos and replace() would throw, so the test cannot go on with an unchanged text.
  broken.replace(broken.find("\"ListMoveData\":[]"), 17, "\"ListMoveData\":[{\"IdCard\":\"x\"}]");
  const LevelDataParse kept = ParseLevelData(broken);
  // The solution is only an extra: one bad step empties the whole list with a warning, but the
  // cards remain playable.
  ASSERT_TRUE(kept.level.has_value());
  EXPECT_TRUE(kept.level->ListMoveData.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ListMoveData"));

  std::string wrapping = DealFile(Sorted());
  wrapping.replace(wrapping.find("\"ListMoveData\":[]"), 17, "\"ListMoveData\":[{\"IdCard\":4294967299}]");
  const LevelDataParse dropped = ParseLevelData(wrapping);
  ASSERT_TRUE(dropped.level.has_value());
  EXPECT_TRUE(dropped.level->ListMoveData.empty()) << "a step naming card 2^32 + 3 is no step with card 3";
}

// A table of two tier-1 deals, one tier-2 deal and one whose file is broken.
struct DealWorld {
  InMemoryDealTable table{{Row(1, "Map_1", 1), Row(2, "Map_2", 1), Row(3, "Map_3", 2), Row(4, "Map_4", 2)}};
  MemoryTextSource texts;
  // Each good deal has its own seed, so the cards on the table tell which one was loaded. Map_4 is
  // valid JSON with a row in the table and fails only when its cards are counted. Tests create the
  // world before the game, because the game is given pointers into it.
  DealWorld() {
    texts.Texts["Data/RandomDeal/Map_1"] = DealFile(SeededShuffle(11));
    texts.Texts["Data/RandomDeal/Map_2"] = DealFile(SeededShuffle(12));
    texts.Texts["Data/RandomDeal/Map_3"] = DealFile(SeededShuffle(13));
    texts.Texts["Data/RandomDeal/Map_4"] = R"({"ListCard":[1,2,3]})";
  }
};

TEST(GameStart, TheFirstGameShowsTheTutorialOnceAndDealsForTheTier) {
  DealWorld world;
  HeadlessGame game(&world.table, &world.texts);
  // Set before InitGamePlay, which passes these values on to the view and the goal badge.
  game.Progression().IdBackGroundSelected = 3;
  game.Progression().GoalsCompleted = 2;
  std::vector<int> goalBadges;
  game.Controller().OnUpdateGoalDone.Subscribe([&](int n) { goalBadges.push_back(n); });
  LogCapture log;
  game.Controller().InitGamePlay();
  game.Settle();
  EXPECT_TRUE(game.Board().IsTutorial);
  EXPECT_EQ(game.Requests().Count("popup", "Popup_HowToPlay"), 1);
  EXPECT_EQ(game.Requests().Count("analytics", "how_to_play"), 1);
  EXPECT_EQ(game.Services().GetInt("KEY_TUTORIAL", 0), 1);
  EXPECT_EQ(game.View().IdBackground(), 3);
  // Either tier-1 deal may be chosen, so the test checks the tier, and the log line only up to
  // "Map_".
  EXPECT_EQ(game.Board().CurrentMapData.LevelTier, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Load map: Map_"));
  EXPECT_EQ(goalBadges, std::vector<int>{2});
  EXPECT_TRUE(game.Controller().IsCanHint);  // the deal animation ended
  EXPECT_TRUE(game.Board().IsMenuLoadCompleted);

  // The second start uses the same game, where KEY_TUTORIAL is now stored as 1. Clearing the
  // notices makes the counts below belong to this start alone.
  game.Requests().Clear();
  game.Controller().InitGamePlay();
  EXPECT_FALSE(game.Board().IsTutorial);
  EXPECT_EQ(game.Requests().Count("popup", "Popup_HowToPlay"), 0);
}

TEST(GameStart, AnUnreadableDealFallsBackToAnotherOfItsTier) {
  DealWorld world;
  HeadlessGame game(&world.table, &world.texts);
  LogCapture log;
  // Succeeds although deal 4 is broken, since a replacement is found. Map_3 is the only other deal
  // of tier 2, so the result is certain.
  EXPECT_TRUE(game.Controller().RequestLoadGamePlayWithLevel(4, false));
  game.Settle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/RandomDeal/Map_4 is not a playable deal"));
  EXPECT_EQ(game.Board().CurrentMapData.MapId, "Map_3");
  EXPECT_EQ(game.Deck().ListPile[0].ListCardInPile[0]->NumberID, SeededShuffle(13)[0]);

  // A missing text takes the same way as a broken one, with its own message. Map_2 is the only
  // other deal of tier 1.
  world.texts.Texts.erase("Data/RandomDeal/Map_1");
  game.Controller().RequestLoadGamePlayWithLevel(1, false);
  game.Settle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/RandomDeal/Map_1 is missing"));
  EXPECT_EQ(game.Board().CurrentMapData.MapId, "Map_2");
}

TEST(GameStart, WithoutAnyUsableDealAShuffleIsDealt) {
  // There are no rows and no source of texts either, so nothing is left but the shuffle.
  InMemoryDealTable empty;
  HeadlessGame game(&empty, nullptr);
  LogCapture log;
  game.Controller().InitGamePlay();
  game.Settle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "dealing a random shuffle"));
  EXPECT_EQ(static_cast<int>(game.Deck().Cards().size()), 52);
  // 77 is an allowed number without a row in the table. Unlike a number out of range it is not
  // refused, and a full deck is still dealt.
  game.Controller().RequestLoadGamePlayWithLevel(77, false);
  game.Settle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no deal numbered 77"));
  EXPECT_EQ(static_cast<int>(game.Deck().Cards().size()), 52);
}

TEST(GameStart, ANumberedDealMustBeBetweenOneAndTenThousand) {
  DealWorld world;
  HeadlessGame game(&world.table, &world.texts);
  for (int level : {0, -3, 10001}) {
    EXPECT_FALSE(game.Controller().RequestLoadGamePlayWithLevel(level, false)) << level;
  }
  // A refused number must leave the player's record alone: no lost streak and no tier change for a
  // deal that was never left.
  EXPECT_TRUE(game.Progression().Calls.empty());
  // The number is checked against the limits, not against the table, which has only four rows. The
  // request for deal 2 follows without settling in between, and the later request decides what is
  // on the table.
  EXPECT_TRUE(game.Controller().RequestLoadGamePlayWithLevel(10000, false));
  EXPECT_TRUE(game.Controller().RequestLoadGamePlayWithLevel(2, false));
  game.Settle();
  EXPECT_EQ(game.Board().CurrentMapData.MapId, "Map_2");
}

TEST(LeavingAGame, TheGateAsksForAnAdOnlyAfterARealGame) {
  struct Case {
    float seconds;
    int moves;
    bool ad;
  };
  // Both conditions are needed and both limits are included: 9.9 seconds fail in spite of 20
  // moves, 9 moves fail at 10 seconds, and 10 with 10 passes.
  const Case cases[] = {{9.9f, 20, false}, {10.0f, 9, false}, {10.0f, 10, true}, {300.0f, 50, true}, {0.0f, 0, false}};
  for (const Case& c : cases) {
    DealWorld world;
    HeadlessGame game(&world.table, &world.texts);
    game.Controller().InitGamePlay();
    game.Settle();
    // Set once the deal has settled and just before leaving, as the gate looks at the time and
    // moves of the game being left.
    game.View().SetTimePlaying(c.seconds);
    game.Board().MyResult.Moves = c.moves;
    game.Controller().RequestLoadNewDeal(false);
    game.Settle();
    EXPECT_EQ(game.Requests().Count("ad"), c.ad ? 1 : 0) << c.seconds << "s " << c.moves << " moves";
    EXPECT_EQ(game.Board().MyResult.Moves, 0);  // the next deal is on the table either way
  }
}

TEST(LeavingAGame, EachWayOfLeavingAppliesTheLeftDealsTierChange) {
  struct Case {
    const char* name;
    std::function<void(GameController&)> leave;
    std::vector<std::string> calls;
    const char* analytics;
  };
  // Leaving a won deal raises its tier. Leaving an unfinished one first resets the win streak and
  // then lowers the tier. The calls name Map_1, the deal being left, even where deal 3 is asked
  // for. An empty analytics name means that nothing is checked there.
  const Case cases[] = {
      {"new deal, won", [](GameController& c) { c.RequestLoadNewDeal(true); }, {"AddGainTierCurrentMap Map_1"},
       "new_deal"},
      {"new deal, unfinished", [](GameController& c) { c.RequestLoadNewDeal(false); },
       {"ResetWinStreak", "AddLossTierCurrentMap Map_1"}, "new_deal"},
      {"replay, won", [](GameController& c) { c.RequestReplay(true); }, {"AddGainTierCurrentMap Map_1"}, "replay"},
      {"numbered deal", [](GameController& c) { c.RequestLoadGamePlayWithLevel(3, false); },
       {"ResetWinStreak", "AddLossTierCurrentMap Map_1"}, ""},
  };
  for (const Case& c : cases) {
    DealWorld world;
    HeadlessGame game(&world.table, &world.texts);
    game.Controller().RequestLoadGamePlayWithLevel(1, true);
    game.Settle();
    // Loading the first deal made calls and notices of its own, which must not be mixed with those
    // of leaving.
    game.Progression().Calls.clear();
    game.Requests().Clear();
    c.leave(game.Controller());
    game.Settle();
    std::vector<std::string> calls;
    for (const std::string& call : game.Progression().Calls) {
      // Left out of the comparison, which is about the changes to the deal that was left.
      if (call != "CaculatePlayerTier") calls.push_back(call);
    }
    EXPECT_EQ(calls, c.calls) << c.name;
    if (*c.analytics) {
      EXPECT_EQ(game.Requests().Count("analytics", c.analytics), 1) << c.name;
    }
    // The steps for undo belong to the old board and must not reach into the new one.
    EXPECT_TRUE(game.Controller().Tools().ListStepData().empty()) << c.name;
    EXPECT_FALSE(game.Board().IsCompletedGame) << c.name;
  }
}

TEST(LeavingAGame, ReplayDealsTheSameBoardAndKeepsTheRow) {
  DealWorld world;
  HeadlessGame game(&world.table, &world.texts);
  game.Controller().RequestLoadGamePlayWithLevel(2, false);
  game.Settle();
  const std::string before = Names(game.Deck().ListPile[3].ListCardInPile);
  // Makes one move, so that the replay has something to reset. The second tap is tried only when
  // the first is refused.
  ASSERT_TRUE(game.Gestures().Tap(game.Deck().ListPile[0].GetLastCardRealTime()->ID) ||
              game.Gestures().Tap(game.Deck().ListPile[1].GetLastCardRealTime()->ID));
  game.Settle();
  game.Controller().RequestReplay(false);
  game.Settle();
  EXPECT_EQ(game.Board().CurrentMapData.MapId, "Map_2");
  EXPECT_EQ(Names(game.Deck().ListPile[3].ListCardInPile), before);
  EXPECT_EQ(game.Board().MyResult.Moves, 0);
  EXPECT_TRUE(game.Controller().Tools().ListStepData().empty());

  // A deal file that went missing meanwhile replays the deal as it was dealt.
  world.texts.Texts.erase("Data/RandomDeal/Map_2");
  game.Controller().RequestReplay(false);
  game.Settle();
  EXPECT_EQ(Names(game.Deck().ListPile[3].ListCardInPile), before);
}

TEST(ResourceFolder, DealFilesAreFoundWithOrWithoutExtensionAndNeverOutsideTheFolder) {
  const ResourceFolder texts("tests/core/fixtures/data");
  EXPECT_TRUE(texts.ReadText("Data/RandomDeal/Map_1").has_value());
  EXPECT_TRUE(texts.Exists("Data/RandomDeal/Map_1.json"));
  EXPECT_FALSE(texts.ReadText("Data/RandomDeal/Map_404").has_value());
  LogCapture log;
  // One path climbs out with "..", the other is absolute. The second needs its own care, because
  // std::filesystem drops the folder when an absolute path is joined to it.
  EXPECT_FALSE(texts.ReadText("../fixtures/data/Data/RandomDeal/Map_1").has_value());
  EXPECT_FALSE(texts.ReadText("/etc/hostname").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "leaves the data folder"));
}

TEST(ResourceFolder, ADealFileLargerThanAnyDealIsRefused) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "Data/RandomDeal");
  // The file ends in .txt and is asked for without an extension. The size message in the log shows
  // that it was found and then refused, not simply missed.
  testing::WriteBytes(folder.Path() / "Data/RandomDeal/Map_1.txt", std::string(kMaxDealFileBytes + 1, ' '));
  const ResourceFolder texts(folder.Path());
  LogCapture log;
  EXPECT_FALSE(texts.ReadText("Data/RandomDeal/Map_1").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "larger than 1 MB"));
}

}  // namespace
}  // namespace freecell
