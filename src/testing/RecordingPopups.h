#pragma once
// The progression's popups, counted instead of shown.

#include <vector>

#include "model/ModelPorts.h"

namespace freecell {

class RecordingPopups final : public ProgressionPopupPort {
 public:
  int RatingShown = 0;
  int GoalPopupShown = 0;
  void ShowRatingPopup() override { ++RatingShown; }
  void ShowGoalPopup(const std::vector<GoalPickup>&, const MineRankData&) override { ++GoalPopupShown; }
};

}  // namespace freecell
