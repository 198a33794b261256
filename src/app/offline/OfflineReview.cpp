/*
 * Meets the request to rate with one log line and nothing else.
 */
#include "app/offline/OfflineReview.h"

#include "base/Log.h"

namespace freecell::app {

void OfflineReview::CallReviewGame() { Log::Info("Rating: this build has no store page to open"); }

}  // namespace freecell::app
