/*
 * Stands in for the progression popups by logging each request and returning at once.
 */
#include "app/offline/LogProgressionPopups.h"

#include <string>

#include "base/Log.h"

namespace freecell::app {

void LogProgressionPopups::ShowRatingPopup() { Log::Info("Popup_Rating: the rating popup is not part of this build"); }

// Only the number of goals is logged; the rank is ignored.
void LogProgressionPopups::ShowGoalPopup(const std::vector<GoalPickup>& goals, const MineRankData&) {
  Log::Info("Popup_Goal with " + std::to_string(goals.size()) +
            " goals: the goals popup is not part of this build");
}

}  // namespace freecell::app
