#pragma once
// The platform's review flow. A phone build asks the store for its in-app
// review dialog; the desktop has none, so it opens the game's store or
// project page (a setting) in the browser, and nothing at all when none is
// set. As with the store dialog, the game learns nothing of what the
// player did there.

#include <memory>
#include <string>

#include "core/ports/ServicePorts.h"
#include "popups/framework/PopupServices.h"
#include "services/review/PageOpener.h"

namespace freecell::services {

class ReviewGame final : public popups::ReviewPort {
 public:
  static constexpr float kRequestDelaySeconds = 0.1f;

  // `storePage`: empty for none. The build setting FREECELL_STORE_PAGE gives
  // it, and the environment variable of the same name overrides it.
  ReviewGame(SchedulerPort& scheduler, PageOpener& opener, std::string storePage);
  static std::string StorePageFromBuild();

  void CallReviewGame() override;

 private:
  SchedulerPort& scheduler_;
  PageOpener& opener_;
  std::string storePage_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace freecell::services
