// Integrity of everything under data/: every table parses, and the rules' assumptions about
// them hold (a row for every tier and deal number, readable deal files of 52 distinct cards,
// levels up to the cap, a last rank with requirement 0, enough goals).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>

#include "CsvTestReader.h"
#include "config/ConfigManager.h"
#include "config/FileTextSource.h"
#include "core/LevelData.h"
#include "testing/LogCapture.h"
#include "tools/dealgen/DealTable.h"

namespace freecell {
namespace {

// Whether `text` has the shape of `pattern`, character by character: '9' is
// any digit, 'F' any upper-case hexadecimal digit, anything else itself.
// (Not <regex>: GCC 12 cannot build it warning-free with optimisation.)
bool HasShape(std::string_view text, std::string_view pattern) {
  // Equal lengths are required first, so pattern[i] stays in range in the loop.
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    // Each branch is true for a mismatch. With the pattern "99/99", "29/02" passes, while "2a/02"
    // fails at index 1. 'F' also takes the digits 0 to 9, but no lower-case letter.
    if (pattern[i] == '9' ? !digit : pattern[i] == 'F' ? !(digit || (c >= 'A' && c <= 'F')) : c != pattern[i]) {
      return false;
    }
  }
  return true;
}

// "<digits>x<digits>", each part at least one digit.
bool IsSizeText(std::string_view text) {
  // For "126x176" x is 3. "x176" has x at 0 and "126x" has it at the end, so both are refused for
  // an empty part.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos || x == 0 || x + 1 == text.size()) return false;
  // The character test lets an 'x' stand anywhere, so a second search is needed to refuse texts
  // like "1x2x3".
  return std::all_of(text.begin(), text.end(), [](char c) { return c == 'x' || (c >= '0' && c <= '9'); }) &&
         text.find('x', x + 1) == std::string_view::npos;
}

namespace fs = std::filesystem;
using testing::CsvRow;

// A relative path: the tests must be started in the directory that holds data.
const std::string kData = "data";

// A missing table marks the test as failed but still returns an empty list, so the caller goes on.
// Without that failure, loops over the rows would pass having checked nothing. Callers that index
// rows check the size first.
std::vector<CsvRow> Table(const std::string& name) {
  const auto rows = testing::ReadCsvFile(kData + "/Config/" + name);
  if (!rows) ADD_FAILURE() << "missing table data/Config/" << name;
  return rows.value_or(std::vector<CsvRow>{});
}

// A missing column is recorded as a failure and read as 0, so the remaining cells are still
// checked.
int Int(const CsvRow& row, const std::string& column) {
  const auto it = row.find(column);
  if (it == row.end()) {
    ADD_FAILURE() << "missing column " << column;
    return 0;
  }
  std::size_t used = 0;
  const int v = std::stoi(it->second, &used);
  // std::stoi stops at the first character that is not part of the number: "12.5" would give 12
  // with used at 2. Comparing used with the length 4 exposes that.
  EXPECT_EQ(used, it->second.size()) << column << " is not an integer: " << it->second;
  return v;
}

float Float(const CsvRow& row, const std::string& column) {
  const auto it = row.find(column);
  if (it == row.end()) {
    ADD_FAILURE() << "missing column " << column;
    return 0;
  }
  return std::stof(it->second);
}

std::map<std::string, std::string> Settings() {
  std::map<std::string, std::string> out;
  // If a name occurs twice, the later row wins. A row without the Name or Value column makes at()
  // throw, which fails the test.
  for (const CsvRow& row : Table("SettingConfig.csv")) out[row.at("Name")] = row.at("Value");
  return out;
}

// Reads the settings table again on each call, so tests share no state. A missing key is a
// recorded failure and gives 0, which the callers' range checks then also turn down.
int SettingInt(const std::string& key) {
  const auto settings = Settings();
  const auto it = settings.find(key);
  if (it == settings.end()) {
    ADD_FAILURE() << "SettingConfig.csv has no " << key;
    return 0;
  }
  return std::stoi(it->second);
}

// A deal file: readable, 52 distinct cards, no stored solution.
void ExpectDealFile(const std::string& path) {
  const auto text = testing::ReadWholeFile(path);
  // ASSERT leaves only this helper, not the calling test, so a loop over deal files goes on and
  // one run names all the bad ones.
  ASSERT_TRUE(text.has_value()) << "missing deal file " << path;
  // The game's own reader: it also checks for 52 distinct cards.
  const LevelDataParse parsed = ParseLevelData(*text);
  ASSERT_TRUE(parsed.level.has_value()) << path << ": " << parsed.error;
  EXPECT_TRUE(parsed.level->ListMoveData.empty()) << path << " still carries its solution";
}

TEST(ShippedData, GameLoadersReadEveryTableCleanly) {
  ConfigManager config;
  LogCapture log;
  // The capture above must exist before the tables are loaded, or the loaders' messages would be
  // missed. Then a line at any level other than Info fails the test and shows its text.
  config.LoadTables(FileTextSource(kData + "/Config"));
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  }
  EXPECT_EQ(config.MapConfig.ListMapData.size(), 10000u);
  EXPECT_EQ(config.MapConfig.MaxLevelMap, 10000);
  // The table and the setting are edited separately, so their agreement has to be tested: one row
  // for each level up to the cap.
  EXPECT_EQ(config.LevelUserConfig.ListLevelUserData.size(),
            static_cast<std::size_t>(config.SettingConfig.MaxLevelUser));
  EXPECT_GE(config.GoalConfig.ListGoal.size(),
            static_cast<std::size_t>(3 * config.GoalConfig.MaxGoalCanPick));
  EXPECT_EQ(config.RankConfig.ListRankData.back().ScoreRequire, 0);
  // 16 equals the rows of the three sheets checked further down: 4 card faces, 4 card backs and 8
  // themes.
  EXPECT_EQ(config.ThemeConfig.ListThemeData.size(), 16u);
  // The calendar has no year, so it needs a row for 29 February as well: 366 and not 365.
  EXPECT_EQ(config.DailyChallengeConfig.ListMapDataChallenge.size(), 366u);
  EXPECT_EQ(config.NewDealConfig.TotalMapType4, 50);
  EXPECT_EQ(config.SettingConfig.ArrTextTutorial.size(), 5u);
  EXPECT_GE(config.SettingConfig.listFakeLeaderboard.size(), 2u);
  for (const MapData& row : config.MapConfig.ListMapData) {
    // ASSERT stops at the first bad row, which keeps a broken table from printing up to 10000
    // failures.
    ASSERT_EQ(row.ListTierGain.size(), 5u);
    ASSERT_EQ(row.ListTierLoss.size(), 5u);
    ASSERT_EQ(row.ListTierWinrate.size(), 5u);
  }
}

TEST(ShippedData, DealTableIsWhatTheGeneratorWritesForTheRowsTheGameReads) {
  // Written, read by the game and written again, the table does not change by one byte: the
  // game plays exactly the numbers the generator computed.
  const auto text = testing::ReadWholeFile(kData + "/Config/MapConfig.csv");
  ASSERT_TRUE(text.has_value());
  ConfigManager config;
  config.LoadTables(FileTextSource(kData + "/Config"));
  // The comparison is of whole texts, so a number that is read correctly but written with another
  // count of digits fails too.
  EXPECT_EQ(tools::MapTableCsv(config.MapConfig.ListMapData), *text);
}

TEST(ShippedData, EveryTableKeepsTheHeaderWidth) {
  // The reader splits at every comma, so a comma inside a text would shift the columns.
  for (const auto& entry : fs::directory_iterator(kData + "/Config")) {
    const auto text = testing::ReadWholeFile(entry.path().string());
    ASSERT_TRUE(text.has_value());
    const auto lines = testing::SplitLines(*text);
    // The header line sets the width. With a header of three columns, a row whose text holds one
    // extra comma splits into four cells and is reported.
    const std::size_t width = testing::SplitCells(lines[0]).size();
    for (std::size_t i = 1; i < lines.size(); ++i) {
      // Empty lines, such as one after the last newline, split to another width and carry no data.
      if (lines[i].empty()) continue;
      EXPECT_EQ(testing::SplitCells(lines[i]).size(), width)
          << entry.path().filename() << " line " << i + 1;
    }
  }
}

TEST(ShippedData, DealTableHasEveryNumberAndTier) {
  const auto rows = Table("MapConfig.csv");
  ASSERT_EQ(rows.size(), 10000u);
  const int maxLevelMap = SettingInt("MaxLevelMap");
  EXPECT_EQ(maxLevelMap, 10000);
  std::set<int> numbers;
  std::map<int, int> perTier;
  for (const CsvRow& row : rows) {
    const int level = Int(row, "Level");
    numbers.insert(level);
    // The name must follow from the number, as in Map_17 for level 17; the deal file's path is
    // built from this name.
    EXPECT_EQ(row.at("MapId"), "Map_" + std::to_string(level));
    const int tier = Int(row, "Level Tier");
    EXPECT_GE(tier, 1);
    EXPECT_LE(tier, 5);
    ++perTier[tier];
    // The cell must be above 0, not just present: a deal that no attempt won has no place in the
    // table.
    EXPECT_GT(Float(row, "Winrate"), 0) << "deal " << level << " was never won";
    EXPECT_GE(Float(row, "Avg Tries"), 1);
    for (int k = 1; k <= 5; ++k) {
      const std::string t = "Tier " + std::to_string(k);
      const float w = Float(row, t + " Winrate");
      EXPECT_GE(w, 0);
      EXPECT_LE(w, 100);
      // The values may have either sign, so only their form is tested: a missing column is
      // recorded, and text that is no number makes std::stof throw.
      Float(row, t + " Gain");
      Float(row, t + " Loss");
    }
  }
  // With 10000 rows, 10000 distinct numbers, a smallest of 1 and a largest of 10000, each number
  // occurs exactly once, with no gap and no duplicate.
  EXPECT_EQ(numbers.size(), 10000u);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 10000);
  // Five tiers of 2000 use up the 10000 rows, so a row in the wrong tier leaves at least one count
  // short.
  for (int tier = 1; tier <= 5; ++tier) EXPECT_EQ(perTier[tier], 2000) << "tier " << tier;
}

TEST(ShippedData, EveryDealFileIsReadable) {
  for (const CsvRow& row : Table("MapConfig.csv")) {
    ExpectDealFile(kData + "/Data/RandomDeal/" + row.at("MapId") + ".txt");
  }
  const int type4 = SettingInt("TotalMapType4");
  // With a count of 0 the loop below would pass without opening a file.
  EXPECT_GT(type4, 0);
  for (int k = 0; k < type4; ++k) {
    // These names count from 0: a setting of 50 needs Map_4_0 to Map_4_49.
    ExpectDealFile(kData + "/Data/RandomDeal/Map_4_" + std::to_string(k) + ".txt");
  }
}

TEST(ShippedData, NewDealPoolsNameShippedDeals) {
  std::set<std::string> deals;
  // The names in the deal table stand for the files here, since the test above opens the file of
  // each of them.
  for (const CsvRow& row : Table("MapConfig.csv")) deals.insert(row.at("MapId"));
  for (const char* type : {"Type1", "Type2"}) {
    for (const char* cls : {"_30", "_60", "_100"}) {
      // The two loops name six tables, from NewDealConfigType1_30.csv to
      // NewDealConfigType2_100.csv.
      const std::string name = std::string("NewDealConfig") + type + cls + ".csv";
      const auto rows = Table(name);
      EXPECT_FALSE(rows.empty()) << name << " is empty";
      for (std::size_t i = 0; i < rows.size(); ++i) {
        // The ID must equal the row's position, counted from 0, so that looking up by ID and by
        // index gives the same deal.
        EXPECT_EQ(Int(rows[i], "ID"), static_cast<int>(i));
        EXPECT_EQ(deals.count(rows[i].at("MapID")), 1u) << name << ": " << rows[i].at("MapID");
        const int winrate = Int(rows[i], "Winrate");
        EXPECT_GE(winrate, 0);
        EXPECT_LE(winrate, 100);
      }
    }
  }
}

TEST(ShippedData, DailyCalendarCoversEveryDay) {
  const auto rows = Table("DailyChallengeConfig.csv");
  ASSERT_EQ(rows.size(), 366u);
  std::set<std::string> days;
  for (const CsvRow& row : rows) {
    const std::string& day = row.at("Day");
    // The shape test comes first because it fixes the length at five; only then may day[0] and
    // day[3] be read. The day stands before the month, as in "29/02".
    EXPECT_TRUE(HasShape(day, "99/99") && day[0] <= '3' && day[3] <= '1') << day;
    days.insert(day);
    ExpectDealFile(kData + "/Data/DailyChallenge/" + row.at("MapID") + ".txt");
  }
  // As many distinct days as rows means that no date is given twice.
  EXPECT_EQ(days.size(), 366u);
  EXPECT_EQ(days.count("29/02"), 1u);
  EXPECT_EQ(rows.front().at("MapID"), "DailyChallenge_1_0");
}

TEST(ShippedData, LevelsReachTheCapWithRisingRequirements) {
  const int maxLevel = SettingInt("MaxLevelUser");
  ASSERT_GT(maxLevel, 1);
  const auto rows = Table("LevelUserConfig.csv");
  // The level in row i is i + 1, so with this count the last row is exactly the level cap.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(maxLevel));
  int previous = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(Int(rows[i], "Level User"), static_cast<int>(i) + 1);
    const int xp = Int(rows[i], "Required XP");
    // The first level is exempt, as a player starts there and it may need 0. Later levels need
    // more than 0 and no less than the one before; equal neighbours are allowed.
    if (i > 0) {
      EXPECT_GE(xp, previous) << "level " << i + 1;
      EXPECT_GT(xp, 0);
    }
    previous = xp;
  }
  // A gain of 0 would leave the player at the same level however many games are won.
  for (const char* key : {"ExpNewDealAdd", "ExpDailyChallengeAdd", "ExpDailyChallengeOldAdd"}) {
    EXPECT_GT(SettingInt(key), 0) << key;
  }
}

TEST(ShippedData, RanksRiseAndTheLastNeedsNothing) {
  const auto rows = Table("RankConfig.csv");
  ASSERT_GE(rows.size(), 2u);
  int previous = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(Int(rows[i], "Id"), static_cast<int>(i));
    EXPECT_FALSE(rows[i].at("Title").empty());
    const int need = Int(rows[i], "ScoreRequire");
    if (i + 1 < rows.size()) {
      // Starting from 0, each rank but the last must need more than the one before. The sequence
      // 100, 250, 0 passes; 100, 100, 0 fails at rank 1.
      EXPECT_GT(need, previous) << "rank " << i;
      previous = need;
    } else {
      EXPECT_EQ(need, 0) << "the last rank must need 0";
    }
  }
}

TEST(ShippedData, EnoughGoalsOfEveryType) {
  const auto rows = Table("GoalConfig.csv");
  const int pick = SettingInt("MaxGoalCanPick");
  ASSERT_GT(pick, 0);
  std::set<int> ids;
  std::set<std::string> types;
  const std::set<std::string> known = {"WIN_GAME_SECOND", "WIN_GAME_MOVES", "USE_UNDO_LESS",
                                       "USE_LIMIT_FREECELL", "USE_HINT_LESS"};
  for (const CsvRow& row : rows) {
    ids.insert(Int(row, "Id"));
    types.insert(row.at("Type"));
    // This names the unknown type in the failure; the comparison of the sets at the end also finds
    // a known type that has no goal.
    EXPECT_EQ(known.count(row.at("Type")), 1u) << row.at("Type");
    EXPECT_GE(Int(row, "Progress"), 0);
    EXPECT_GT(Int(row, "Bonus"), 0);
    if (row.at("Type") == "WIN_GAME_MOVES") {
      EXPECT_GE(Int(row, "Progress"), 52) << "a game needs 52 moves to the foundations";
    }
  }
  EXPECT_EQ(ids.size(), rows.size()) << "goal ids must be distinct";
  // The tests ask for three times the number picked: if 3 goals are picked, at least 9 must exist.
  EXPECT_GE(ids.size(), static_cast<std::size_t>(3 * pick));
  EXPECT_EQ(types, known);
}

TEST(ShippedData, ThemeSheetsHoldTheAgreedIds) {
  const std::set<std::string> unlocks = {"NONE",   "LEVEL",        "DAILY_CHALLENGE",
                                         "RATING", "REWARD_VIDEO", "TROPHY"};
  struct Sheet {
    const char* file;
    int count;
  };
  // Each sheet numbers its ids from 0 on its own, so the same id occurs in all three.
  for (const Sheet& sheet : {Sheet{"CardFace.csv", 4}, Sheet{"CardBack.csv", 4},
                             Sheet{"ThemeConfig.csv", 8}}) {
    const auto rows = Table(sheet.file);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(sheet.count)) << sheet.file;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(Int(rows[i], "ID"), static_cast<int>(i)) << sheet.file;
      EXPECT_EQ(unlocks.count(rows[i].at("TypeUnlock")), 1u) << sheet.file;
      EXPECT_GE(Int(rows[i], "LevelReq"), 0);
    }
    EXPECT_EQ(rows[0].at("TypeUnlock"), "NONE") << sheet.file << ": id 0 is the default";
  }
  // A free card back would be granted as a card face at the first start.
  const auto backs = Table("CardBack.csv");
  // Starts at 1 because id 0 is the default and was just required to be NONE.
  for (std::size_t i = 1; i < backs.size(); ++i) EXPECT_NE(backs[i].at("TypeUnlock"), "NONE");
  const int rating = SettingInt("idBgRatingReward");
  // The setting has to name one of the eight ids 0 to 7 in ThemeConfig.csv.
  EXPECT_GE(rating, 0);
  EXPECT_LT(rating, 8);
}

TEST(ShippedData, TuningRecordIsComplete) {
  const auto settings = Settings();
  for (const char* key : {"activeCardColor", "blockCardColor"}) {
    // The key is asserted first because settings.at would throw on a missing one, and the failure
    // would then not name it.
    ASSERT_EQ(settings.count(key), 1u) << key;
    // The form is '#' and eight upper-case hexadecimal digits, so "#ffffffff" and a six-digit
    // colour are both refused.
    EXPECT_TRUE(HasShape(settings.at(key), "#FFFFFFFF")) << key;
  }
  for (const char* key : {"CardSizePotrait", "CardSizeLandscape", "CardSize3x4Landscape"}) {
    ASSERT_EQ(settings.count(key), 1u) << key;
    EXPECT_TRUE(IsSizeText(settings.at(key))) << key;
  }
  // The sum is exact: 8 times 126 is 1008, 9 times 8 is 72, together 1080. Another card width
  // needs other gaps.
  EXPECT_EQ(settings.at("CardSizePotrait"), "126x176") << "8 columns of 126 and 9 gaps of 8 fill 1080";
  for (const char* key :
       {"PaddingTopCardCloseNormal", "PaddingTopCardCloseScaled", "PaddingTopCardCantMoveNormal",
        "PaddingTopCardCantMoveScaled", "PaddingTopCardCanMoveNormal",
        "PaddingTopCardCloseNormalLandscape", "PaddingTopCardCloseScaledLandscape",
        "PaddingTopCardCantMoveNormalLandscape", "PaddingTopCardCantMoveScaledLandscape",
        "PaddingTopCardCanMoveNormalLandscape", "PaddingTopCardCanMoveNormalLandscape4x3",
        "TotalCardCanScale", "MaxCardAutoScale_4x3", "MaxCardAutoScale_3x2",
        "MaxCardAutoScale_2x1", "MaxLevelUser", "MaxGoalCanPick"}) {
    ASSERT_EQ(settings.count(key), 1u) << key;
    EXPECT_GT(std::stoi(settings.at(key)), 0) << key;
  }
  const float move = std::stof(settings.at("TimeMoveCard"));
  // Both ends are allowed: the text "0.2" is read as the same float as 0.2f.
  EXPECT_GE(move, 0.2f);
  EXPECT_LE(move, 0.3f);
  EXPECT_GT(std::stof(settings.at("TimeWaitNextAutoHint")), 0);
  EXPECT_GT(std::stof(settings.at("TimeWaitNextShowBottomBar")), 0);
}

TEST(ShippedData, TutorialAndLeaderboardSamples) {
  const auto pages = Table("TutorialText.csv");
  ASSERT_EQ(pages.size(), 5u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(Int(pages[i], "Page"), static_cast<int>(i) + 1);
    // The length is counted in bytes; the check catches pages left empty or cut to a few words.
    EXPECT_GT(pages[i].at("Text").size(), 40u);
  }
  const auto board = Table("FakeLeaderboard.csv");
  ASSERT_GE(board.size(), 2u) << "two different sample rows are drawn";
  // The highest int32 value lets the first row pass; after it, scores must fall strictly, so two
  // rows with the same score fail.
  int previous = INT32_MAX;
  for (const CsvRow& row : board) {
    EXPECT_FALSE(row.at("Name").empty());
    const int score = Int(row, "Score");
    EXPECT_LT(score, previous);
    previous = score;
  }
}

TEST(ShippedData, DataSetStaysSmall) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kData)) {
    // Only regular files are added, as a directory has no portable file size.
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  // The limit is 6291456 bytes and holds for the whole tree, deal files included.
  EXPECT_LT(bytes, 6u * 1024 * 1024);
}

}  // namespace
}  // namespace freecell
