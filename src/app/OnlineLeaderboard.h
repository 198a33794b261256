#pragma once
// The leaderboard screens on the online client: a refresh loads the best
// scores again (and answers at once when the client cannot work at all, so
// the screen never waits for an answer that will not come); a new name sends
// the best score again under it.
#include <functional>

#include "popups/leaderboard/LeaderboardPort.h"

namespace freecell {
class GameModel;
}
namespace freecell::services {
class DatabaseHelper;
}

namespace freecell::app {

class OnlineLeaderboard final : public popups::LeaderboardPort {
 public:
  OnlineLeaderboard(services::DatabaseHelper& database, GameModel& model) : database_(database), model_(model) {}

  void Refresh(std::function<void(bool isFetched)> onDone) override;
  void PostName() override;

 private:
  services::DatabaseHelper& database_;
  GameModel& model_;
};

}  // namespace freecell::app
