#pragma once
// The --data folder the command-line profile tests play on: one deal (Map_1,
// tier 1, every column in order, so the rest plays itself) and small
// progression tables.

#include <filesystem>
#include <fstream>
#include <string>

#include "TestDeals.h"
#include "core/LevelData.h"

namespace freecell::testing {

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

inline void WriteCliData(const std::filesystem::path& root) {
  WriteFile(root / "Config/MapConfig.csv",
            "Level,MapId,Winrate,Level Tier,Tier 1 Winrate,Tier 2 Winrate,Tier 3 Winrate,Tier 4 Winrate,"
            "Tier 5 Winrate,Avg Tries,Tier 1 Gain,Tier 2 Gain,Tier 3 Gain,Tier 4 Gain,Tier 5 Gain,"
            "Tier 1 Loss,Tier 2 Loss,Tier 3 Loss,Tier 4 Loss,Tier 5 Loss\n"
            "1,Map_1,50,1,50,50,50,50,50,1,1,0.5,0,0,0,-1,0,0,0,0\n");
  WriteFile(root / "Data/RandomDeal/Map_1.json", LevelDataToJson(LevelData{SortedDeal(), {}}));
  WriteFile(root / "Config/LevelUserConfig.csv", "Level User,Required XP\n1,0\n2,100\n3,125\n");
  WriteFile(root / "Config/RankConfig.csv", "Id,Title,ScoreRequire\n0,Novice,300\n1,Apprentice,600\n2,Legend,0\n");
  WriteFile(root / "Config/GoalConfig.csv",
            "Id,Type,Progress,Bonus\n1,WIN_GAME_SECOND,600,30\n2,WIN_GAME_MOVES,160,30\n3,USE_UNDO_LESS,3,40\n");
  WriteFile(root / "Config/SettingConfig.csv", "Name,Value\nMaxLevelUser,100\nExpNewDealAdd,50\nMaxGoalCanPick,3\n");
}

}  // namespace freecell::testing
