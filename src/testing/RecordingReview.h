#pragma once
// The platform's rating flow, counted.

#include "popups/framework/PopupServices.h"

namespace freecell {

class RecordingReview final : public popups::ReviewPort {
 public:
  int Calls = 0;
  void CallReviewGame() override { ++Calls; }
};

}  // namespace freecell
