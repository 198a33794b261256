#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/GoalData.h"
#include "config/RandomSource.h"

namespace freecell {

// The goal table and how many goals a player holds at once.
class GoalConfigManager {
 public:
  std::vector<GoalData> ListGoal;
  std::int32_t MaxGoalCanPick = 3;

  // A uniformly random row; nothing when the table is empty.
  std::optional<GoalData> GetRandomGoal() const;
  // The first row with that id.
  std::optional<GoalData> GetGoalWithId(std::int32_t id) const;
  // The text shown for a goal, e.g. "Use undo less than 3 times".
  static std::string GetDescriptionGoal(const GoalData& goal);

  void SetRandomSource(RandomSource& random) { random_ = &random; }

 private:
  RandomSource* random_ = &DefaultRandomSource();
};

}  // namespace freecell
