/*
 * Logs the user id in place of sending; the profile JSON is dropped unread.
 */
#include "app/offline/OfflineProfileStore.h"

#include "base/Log.h"

namespace freecell::app {

void OfflineProfileStore::PostUserProfile(const std::string& idUser, const std::string&) {
  Log::Info("Online profile of " + idUser + " not sent: this build has no online store");
}

}  // namespace freecell::app
