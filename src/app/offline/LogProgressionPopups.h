#pragma once
// The progression's popups (rating, goals) before their screens exist: each
// request is written to the log.

#include <vector>

#include "model/ModelPorts.h"

namespace freecell::app {

class LogProgressionPopups final : public ProgressionPopupPort {
 public:
  void ShowRatingPopup() override;
  void ShowGoalPopup(const std::vector<GoalPickup>& goals, const MineRankData& rank) override;
};

}  // namespace freecell::app
