/*
 * Turns a rank's points and requirement into a bar value and a text, with HasRankProgress as the
 * one test that separates the top rank from the others.
 */
#include "popups/framework/RankProgress.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/ProgressBar.h"

namespace freecell::popups {

void ShowRank(const MineRankData& rank, engine::TextView& title, ui::ProgressBar& bar, engine::TextView& progress) {
  title.SetText(rank.Rank.Title);
  progress.SetText(RankProgressText(rank));
  progress.GetNode().SetActive(HasRankProgress(rank));
  bar.SetValue(RankFraction(rank));
}

bool HasRankProgress(const MineRankData& rank) { return rank.Rank.ScoreRequire > 0; }

float RankFraction(const MineRankData& rank) {
  if (!HasRankProgress(rank)) return 1.0f;
  // The casts come before the division, since 30 / 40 in whole numbers would give 0 instead of
  // 0.75. Points beyond the requirement, such as 50 of 40, are held at 1.
  return std::clamp(static_cast<float>(rank.CurrentProgress) / static_cast<float>(rank.Rank.ScoreRequire), 0.0f,
                    1.0f);
}

std::string RankProgressText(const MineRankData& rank) {
  if (!HasRankProgress(rank)) return {};
  return std::to_string(rank.CurrentProgress) + "/" + std::to_string(rank.Rank.ScoreRequire);
}

}  // namespace freecell::popups
