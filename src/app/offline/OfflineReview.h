#pragma once
// The rating flow of a build without a store to rate in: it says so in the
// log, and the rating popup goes on as if the player had rated.

#include "popups/framework/PopupServices.h"

namespace freecell::app {

class OfflineReview final : public popups::ReviewPort {
 public:
  void CallReviewGame() override;
};

}  // namespace freecell::app
