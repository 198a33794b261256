#pragma once
// Every table file the game reads: its file name (the same in data/ and in the
// private data folder), the setting that holds its download address, and the
// columns its header must have.

#include <span>
#include <string_view>

namespace freecell {

struct TableInfo {
  std::string_view Key;             // short name for the tables tool ("deals")
  std::string_view File;            // "MapConfig.csv"
  std::string_view AddressSetting;  // "MapConfig"
  std::span<const std::string_view> Columns;
};

namespace table_files {
inline constexpr std::string_view kLevels = "LevelUserConfig.csv";
inline constexpr std::string_view kBackgrounds = "ThemeConfig.csv";
inline constexpr std::string_view kCardBacks = "CardBack.csv";
inline constexpr std::string_view kCardFaces = "CardFace.csv";
inline constexpr std::string_view kDailyChallenge = "DailyChallengeConfig.csv";
inline constexpr std::string_view kDeals = "MapConfig.csv";
inline constexpr std::string_view kGoals = "GoalConfig.csv";
inline constexpr std::string_view kRanks = "RankConfig.csv";
inline constexpr std::string_view kNewDealType1_30 = "NewDealConfigType1_30.csv";
inline constexpr std::string_view kNewDealType1_60 = "NewDealConfigType1_60.csv";
inline constexpr std::string_view kNewDealType1_100 = "NewDealConfigType1_100.csv";
inline constexpr std::string_view kNewDealType2_30 = "NewDealConfigType2_30.csv";
inline constexpr std::string_view kNewDealType2_60 = "NewDealConfigType2_60.csv";
inline constexpr std::string_view kNewDealType2_100 = "NewDealConfigType2_100.csv";
inline constexpr std::string_view kSettings = "SettingConfig.csv";
inline constexpr std::string_view kFakeLeaderboard = "FakeLeaderboard.csv";
inline constexpr std::string_view kTutorial = "TutorialText.csv";
}  // namespace table_files

// The tables a program loads. One that reads a deal table of its own (the
// command-line player) leaves the game's out: it is the largest by far.
struct TableChoice {
  bool Deals = true;
};

std::span<const TableInfo> AllTables();
// By key ("deals") or file name ("MapConfig.csv"); null when unknown.
const TableInfo* FindTable(std::string_view keyOrFile);

}  // namespace freecell
