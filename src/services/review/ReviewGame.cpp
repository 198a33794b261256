/*
 * Turns a review request into a delayed opening of the store page, through the scheduler and the
 * page opener it was given.
 */
#include "services/review/ReviewGame.h"

#include <cstdlib>

#include "base/Log.h"

#ifndef FREECELL_STORE_PAGE_DEFAULT
#define FREECELL_STORE_PAGE_DEFAULT ""
#endif

namespace freecell::services {

ReviewGame::ReviewGame(SchedulerPort& scheduler, PageOpener& opener, std::string storePage)
    : scheduler_(scheduler), opener_(opener), storePage_(std::move(storePage)) {}

std::string ReviewGame::StorePageFromBuild() {
  // A variable that is set but empty still wins over the build's value, and then no page is
  // opened.
  if (const char* page = std::getenv("FREECELL_STORE_PAGE")) return page;
  return FREECELL_STORE_PAGE_DEFAULT;
}

void ReviewGame::CallReviewGame() {
  Log::Info("ReviewGame RequestReview");
  // The weak pointer expires with this object, so a late callback returns before touching any
  // member.
  scheduler_.DelayAction(kRequestDelaySeconds, [this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    if (storePage_.empty()) {
      Log::Info("ReviewGame: no store page is set; there is nothing to open");
      return;
    }
    opener_.Open(storePage_);
  });
}

}  // namespace freecell::services
