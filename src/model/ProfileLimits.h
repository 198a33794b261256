#pragma once
// The ranges a profile's counters live in. A stored or online record is
// brought into them when it is read (a damaged or hostile file may hold a
// negative level or a value at the integer limit), and additions saturate,
// so no counter ever overflows: the next win after a damaged load must not
// wrap a value round, nor stop a sanitizer build.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Saturating.h"
#include "model/ProfileData.h"

namespace freecell {

// Far beyond any real play, far enough from the integer limit that adding
// one game's worth to it cannot overflow either.
inline constexpr std::int32_t kMaxProfileCount = 1'000'000'000;

// Level 1 and up; experience, streak, trophies, leaderboard score, launches
// and rank points 0 and up; each at most kMaxProfileCount. Returns the
// members changed ("Level", "MineRank.CurrentProgress", ...).
std::vector<std::string> ClampProfileNumbers(ProfileData& profile);
std::vector<std::string> ClampSyncNumbers(ProfileSync& sync);

// Logs a warning naming the members `changed` of `what`; nothing when none.
void ReportClamped(std::string_view what, const std::vector<std::string>& changed);

}  // namespace freecell
