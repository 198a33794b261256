/*
 * Draws or finds rows of the in-memory goal table and words a goal for display. Lookups return
 * copies, so a caller's goal is unaffected by later changes to ListGoal.
 */
#include "config/GoalConfigManager.h"

#include "base/Log.h"
#include "config/InvariantNumber.h"

namespace freecell {

std::optional<GoalData> GoalConfigManager::GetRandomGoal() const {
  // Range(0, 0) returns 0, which would index past the end of an empty table.
  if (ListGoal.empty()) {
    Log::Error("The goal table is empty; no goal can be drawn. Add rows to GoalConfig.csv");
    return std::nullopt;
  }
  const auto index = random_->Range(0, static_cast<std::int32_t>(ListGoal.size()));
  return ListGoal[static_cast<std::size_t>(index)];
}

std::optional<GoalData> GoalConfigManager::GetGoalWithId(std::int32_t id) const {
  for (const GoalData& goal : ListGoal) {
    if (goal.Id == id) return goal;
  }
  return std::nullopt;
}

std::string GoalConfigManager::GetDescriptionGoal(const GoalData& goal) {
  // Whole thresholds print without a decimal point: 120.0f gives "120".
  const std::string n = FormatPlainDecimal(goal.Progress.ProgressRequire);
  switch (goal.Type) {
    case TypeGoal::WIN_GAME_SECOND: return "Win the game in " + n + " secs";
    case TypeGoal::WIN_GAME_MOVES: return "Win the game in " + n + " moves";
    case TypeGoal::USE_UNDO_LESS: return "Use undo less than " + n + " times";
    case TypeGoal::USE_LIMIT_FREECELL: return "Use only " + n + " Free Cells";
    case TypeGoal::USE_HINT_LESS: return "Use Hint less than " + n + " times";
  }
  // Reached only when Type holds a number outside the five members.
  return {};
}

}  // namespace freecell
