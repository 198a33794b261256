#pragma once
// The reference pictures of the daily challenge, the statistics and the
// leaderboard, each opened from the play menu as a player opens it:
//   daily         the calendar with a few days won (today is the real day)
//   statistics    the statistics after a short series of games
//   leaderboard   ten best scores from a sample list, the player tenth
//   editname      the name popup over the leaderboard, a name typed
#include <string>

namespace freecell::engine {
class HeadlessHarness;
}

namespace freecell::app {

class GameApp;

bool IsDailyScene(const std::string& scene);
const char* const* DailyScenes(int& count);
// Opens the scene's popup on the dealt board; false when it did not open.
bool PlayDailyScene(const std::string& scene, engine::HeadlessHarness& h, GameApp& game);

}  // namespace freecell::app
