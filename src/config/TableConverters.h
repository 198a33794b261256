#pragma once
// One converter per table: reads the table's columns (exact names, spaces
// included) from a row. Faults are reported on the reader; the loader skips
// such rows.

#include <string>
#include <string_view>

#include "config/DailyChallengeMapData.h"
#include "config/GoalData.h"
#include "config/LeaderboardData.h"
#include "config/LevelUserData.h"
#include "config/MapData.h"
#include "config/NewDealData.h"
#include "config/RankData.h"
#include "config/RowReader.h"
#include "config/ThemeData.h"

namespace freecell {

// A name that stays inside the folder it is joined to: not empty, not "." or
// "..", no path separator, no control character.
bool IsPlainFileName(std::string_view name);

LevelUserData ToLevelUserData(RowReader& row);
MapData ToMapData(RowReader& row);
GoalData ToGoalData(RowReader& row);
RankData ToRankData(RowReader& row);
// Each theme sheet holds one kind; the loader says which.
ThemeData ToThemeData(RowReader& row, ThemeType sheetKind);
DailyChallengeMapData ToDailyChallengeMapData(RowReader& row);
NewDealData ToNewDealData(RowReader& row);
LeaderboardData ToLeaderboardData(RowReader& row);
// The how-to-play pages, in table order (other columns, such as a page number, are ignored).
std::string ToTutorialText(RowReader& row);

}  // namespace freecell
