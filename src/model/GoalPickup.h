#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "config/GoalData.h"

namespace freecell {

enum class StatusGoal : std::int32_t { NOT_AVAIABLE = 0, AVAIABLE = 1, DOING = 2, DONE = 3, CLAIMED = 4, OUT_TIME = 5 };

// A goal the player holds. It keeps its own copy of the table row, so a stored
// goal keeps its threshold and bonus when the table changes. A goal whose id
// the table lacks has no data and is skipped wherever the data is read.
struct GoalPickup {
  std::int32_t Id = 0;
  StatusGoal Status = StatusGoal::DOING;
  std::optional<GoalData> Data;

  GoalPickup() = default;
  GoalPickup(std::int32_t id, StatusGoal status, std::optional<GoalData> data)
      : Id(id), Status(status), Data(std::move(data)) {}

  bool IsDone() const { return Status == StatusGoal::DONE; }
  void SetStatusGoal(StatusGoal status) { Status = status; }
};

}  // namespace freecell
