// Tables that read but would break play: each case puts one faulty table in
// the private folder over the sound fixture tables. The fault is an error
// naming the file, the line and the column, so `freecell-tables check`
// fails on it; the row or setting is refused and play goes on without it.

#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "config/FileTextSource.h"
#include "testing/LogCapture.h"
#include "TestSupport.h"

namespace freecell {
namespace {

// Twenty columns. A test row writes the first four (Level, MapId, Winrate, Level Tier) itself and
// takes the other sixteen from kDealTail, so the fault stays in the cells a case spells out.
const std::string kDealHeader =
    "Level,MapId,Winrate,Level Tier,Tier 1 Winrate,Tier 2 Winrate,Tier 3 Winrate,Tier 4 Winrate,Tier 5 Winrate,"
    "Avg Tries,Tier 1 Gain,Tier 2 Gain,Tier 3 Gain,Tier 4 Gain,Tier 5 Gain,Tier 1 Loss,Tier 2 Loss,Tier 3 Loss,"
    "Tier 4 Loss,Tier 5 Loss\n";
// Six ones fill the five tier win rates and Avg Tries, ten zeros the gains and losses. The leading
// comma joins the tail to the fourth cell, and the line break ends the row.
const std::string kDealTail = ",1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0\n";

// A sound deal row, then `row` on line 3.
std::string Deals(const std::string& row) { return kDealHeader + "1,Map_1,0.5,1" + kDealTail + row; }

struct FaultCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and made of
  // letters, digits and underscores.
  const char* name;
  // Takes the place of the fixture table with the same name; the other tables stay sound, so the
  // fault has a single source.
  const char* file;
  std::string text;
  // Looked for inside the logged errors, so a case may give just a part of the message, as
  // FlightTimeEndless does by starting at the setting's name.
  std::string reported;
  // What the loaded tables hold afterwards; may be empty.
  void (*loaded)(const ConfigManager&);
};

// Empty because the parameter is all the cases share; config and log are locals of the test body,
// new for each case.
class TableFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TableFaultTest, IsAnErrorWithFileLineAndColumn) {
  const FaultCase& fault = GetParam();
  test::MemoryTextSource faulty{{fault.file, fault.text}};
  // Starts with the built-in settings, so a refused value shows up as the default: TimeMoveCard is
  // still 0.25 after the sheet asks for -1.
  ConfigManager config;
  // Made before LoadTables, since it has to be listening when the errors are logged.
  LogCapture log;
  // The fixtures are the base and the memory source lies over them, so the faulty table is read in
  // place of the fixture.
  config.LoadTables(FileTextSource(test::FixturePath("data")), &faulty);
  EXPECT_TRUE(log.Contains(LogLevel::Error, fault.reported)) << fault.name;
  // A null function means that the case checks the message alone.
  if (fault.loaded) fault.loaded(config);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableFaultTest,
    ::testing::Values(
        FaultCase{"NoMapIdColumn", "MapConfig.csv",
                  "Level,Winrate,Level Tier,Tier 1 Winrate,Tier 2 Winrate,Tier 3 Winrate,Tier 4 Winrate,"
                  "Tier 5 Winrate,Avg Tries,Tier 1 Gain,Tier 2 Gain,Tier 3 Gain,Tier 4 Gain,Tier 5 Gain,"
                  "Tier 1 Loss,Tier 2 Loss,Tier 3 Loss,Tier 4 Loss,Tier 5 Loss\n1,0.5,1" + kDealTail,
                  "MapConfig.csv line 2: column \"MapId\" is missing",
                  [](const ConfigManager& c) { EXPECT_TRUE(c.MapConfig.ListMapData.empty()); }},
        FaultCase{"TierOutOfRange", "MapConfig.csv", Deals("2,Map_2,0.5,99" + kDealTail),
                  "MapConfig.csv line 3: column \"Level Tier\" holds 99, outside 1 to 5",
                  [](const ConfigManager& c) { EXPECT_EQ(c.MapConfig.ListMapData.size(), 1u); }},
        FaultCase{"PathAsMapId", "MapConfig.csv", Deals("2,../../etc/passwd,0.5,1" + kDealTail),
                  "MapConfig.csv line 3: column \"MapId\" holds \"../../etc/passwd\", which is not a plain file name",
                  [](const ConfigManager& c) { EXPECT_EQ(c.MapConfig.ListMapData.size(), 1u); }},
        FaultCase{"TextInANumberCell", "MapConfig.csv", Deals("2,Map_2,high,1" + kDealTail),
                  "MapConfig.csv line 3: column \"Winrate\" holds \"high\", which is not a number; it reads 0",
                  [](const ConfigManager& c) { EXPECT_EQ(c.MapConfig.ListMapData.size(), 2u); }},
        FaultCase{"EmptyNumberCell", "MapConfig.csv", Deals("2,Map_2,,1" + kDealTail),
                  "MapConfig.csv line 3: column \"Winrate\" is empty; it reads 0", nullptr},
        FaultCase{"QuotedCommaShiftsTheColumns", "RankConfig.csv",
                  "Id,Title,ScoreRequire\n0,Novice,100\n1,\"Apprentice, first class\",300\n2,Master,0\n",
                  "RankConfig.csv line 3: column 2 (\"Title\") opens a quote that a comma splits",
                  [](const ConfigManager& c) { EXPECT_EQ(c.RankConfig.ListRankData.size(), 2u); }},
        FaultCase{"NegativeLevelRequirement", "LevelUserConfig.csv",
                  "Level User,Required XP\n2,100\n3,-150\n",
                  "LevelUserConfig.csv line 3: column \"Required XP\" holds -150, outside 0 to 2147483647",
                  nullptr},
        FaultCase{"NegativeRankRequirement", "RankConfig.csv", "Id,Title,ScoreRequire\n0,Novice,-100\n",
                  "RankConfig.csv line 2: column \"ScoreRequire\" holds -100", nullptr},
        FaultCase{"NegativeGoalProgress", "GoalConfig.csv", "Id,Type,Progress,Bonus\n1,WIN_GAME_SECOND,-120,20\n",
                  "GoalConfig.csv line 2: column \"Progress\" holds -120", nullptr},
        FaultCase{"NegativeGoalBonus", "GoalConfig.csv", "Id,Type,Progress,Bonus\n1,WIN_GAME_SECOND,120,-20\n",
                  "GoalConfig.csv line 2: column \"Bonus\" holds -20", nullptr},
        FaultCase{"NegativeThemeRequirement", "CardFace.csv", "ID,TypeUnlock,LevelReq\n0,NONE,0\n1,LEVEL,-3\n",
                  "CardFace.csv line 3: column \"LevelReq\" holds -3", nullptr},
        FaultCase{"PathAsDailyDeal", "DailyChallengeConfig.csv", "MapID,Day\n/etc/passwd,01/01\n",
                  "DailyChallengeConfig.csv line 2: column \"MapID\" holds \"/etc/passwd\"", nullptr},
        FaultCase{"PathAsNewDeal", "NewDealConfigType1_30.csv", "ID,MapID,Winrate\n1,..,30\n",
                  "NewDealConfigType1_30.csv line 2: column \"MapID\" holds \"..\"", nullptr},
        FaultCase{"TitleThatIsNotUtf8", "RankConfig.csv", "Id,Title,ScoreRequire\n0,Nov\xFFice,0\n",
                  "RankConfig.csv line 2: column \"Title\" holds text that is not UTF-8 (byte 4 of the cell)",
                  nullptr},
        FaultCase{"FlightTimeBelowZero", "SettingConfig.csv", "Name,Value\nTimeMoveCard,-1\n",
                  "SettingConfig.csv line 2: column \"Value\" of \"TimeMoveCard\" holds \"-1\", which is not a "
                  "number from 0 to 10; the built-in value stays",
                  [](const ConfigManager& c) { EXPECT_FLOAT_EQ(c.SettingConfig.TimeMoveCard, 0.25f); }},
        FaultCase{"FlightTimeEndless", "SettingConfig.csv", "Name,Value\nTimeMoveCard,1e30\n",
                  "\"TimeMoveCard\" holds \"1e+30\", which is not a number from 0 to 10", nullptr},
        FaultCase{"CardWithoutSize", "SettingConfig.csv", "Name,Value\nCardSizePotrait,0x0\n",
                  "\"CardSizePotrait\" holds \"0x0\", which is not a size such as 126x176 with sides from 1 to 4000",
                  [](const ConfigManager& c) { EXPECT_EQ(c.SettingConfig.CardSizePotrait, (Vec2{126, 176})); }},
        FaultCase{"LevelCapZero", "SettingConfig.csv", "Name,Value\nMaxLevelUser,0\n",
                  "\"MaxLevelUser\" holds \"0\", which is not a whole number from 2 to 2147483647",
                  [](const ConfigManager& c) { EXPECT_EQ(c.SettingConfig.MaxLevelUser, 100); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell
