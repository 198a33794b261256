/*
 * Mirrors the orientation event into a public field and passes recheck requests to a callback.
 */
#include "app/boot/GameManager.h"

#include "base/Log.h"

namespace freecell::app {

namespace {
GameManager* gInstance = nullptr;
}

GameManager::GameManager(Event<Orientation>& onOrientationChange, std::function<void()> recheck)
    : recheck_(std::move(recheck)) {
  if (gInstance == nullptr) {
    gInstance = this;
    registered_ = true;
  } else {
    Log::Warning("A second GameManager was made; the first one stays the game's");
  }
  // Subscribes unregistered objects too, so each one follows the orientation.
  onOrientationChange_ = ScopedSubscription(onOrientationChange, [this](Orientation o) { ScreenOrientation = o; });
}

GameManager::~GameManager() {
  // A later object must not clear the first one's pointer.
  if (registered_) gInstance = nullptr;
}

GameManager* GameManager::Instance() { return gInstance; }

void GameManager::RecheckRotation() {
  if (recheck_) recheck_();
}

}  // namespace freecell::app
