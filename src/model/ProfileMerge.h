#pragma once

#include "config/GoalConfigManager.h"
#include "model/ProfileData.h"

namespace freecell {

// Takes from the online copy what it has better than the local record: more
// trophies, a higher leaderboard score, a higher level (with its experience),
// goals when none are held, the tier scores when the online copy was loaded at
// least as often, a further rank, and the launch count. Everything else stays
// local. Online tier lists that do not hold one entry per tier are ignored.
void MergeOnlineProfile(ProfileData& local, const ProfileSync& online, const GoalConfigManager& goalTable);

}  // namespace freecell
