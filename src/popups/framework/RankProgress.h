#pragma once
// How the rank popups show a rank's progress: the bar's fraction and the
// "points/requirement" text. The top rank has nothing left to reach (its
// requirement is 0): its bar is full and it has no text.

#include <string>

#include "model/MineRankData.h"

namespace freecell::popups {

float RankFraction(const MineRankData& rank);
// Empty at the top rank.
std::string RankProgressText(const MineRankData& rank);
bool HasRankProgress(const MineRankData& rank);

}  // namespace freecell::popups
