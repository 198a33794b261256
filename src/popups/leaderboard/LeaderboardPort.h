#pragma once
// What the leaderboard screens ask of the online services: load the best
// scores again, and send the player's score under a new name. The app gives
// the online client's; an offline game gives none.

#include <functional>

namespace freecell::popups {

class LeaderboardPort {
 public:
  virtual ~LeaderboardPort() = default;
  // Loads the best scores again; `onDone(true)` once the model's rows are
  // fresh, `onDone(false)` when they could not be loaded (no connection, no
  // sign-in). Called on the main thread, later or at once.
  virtual void Refresh(std::function<void(bool isFetched)> onDone) = 0;
  // The player's name changed: the best score is sent again under it.
  virtual void PostName() = 0;
};

}  // namespace freecell::popups
