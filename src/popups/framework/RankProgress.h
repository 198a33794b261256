#pragma once
// How the rank popups (the play menu, the goal popup, the experience
// banner) show a rank's progress: the bar's fraction and the
// "points/requirement" text. The top rank has nothing left to reach (its
// requirement is 0): its bar is full and it has no text.

#include <string>

#include "model/MineRankData.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class ProgressBar;
}

namespace freecell::popups {

// `rank` on a popup's parts: its title, the bar, and the progress text
// (hidden at the top rank).
void ShowRank(const MineRankData& rank, engine::TextView& title, ui::ProgressBar& bar, engine::TextView& progress);

float RankFraction(const MineRankData& rank);
// Empty at the top rank.
std::string RankProgressText(const MineRankData& rank);
bool HasRankProgress(const MineRankData& rank);

}  // namespace freecell::popups
