#pragma once
// The reference pictures of the goal and theme popups: the goal popup in
// the middle of paying two finished goals ("goals"), and the theme popup on
// its card-face tab ("themes") and on its background tab ("backgrounds"),
// each with themes still locked.
#include <string>

namespace freecell::engine {
class HeadlessHarness;
}

namespace freecell::app {

class GameApp;

bool IsGoalThemeScene(const std::string& scene);
void PlayGoalThemeScene(const std::string& scene, engine::HeadlessHarness& h, GameApp& game);

}  // namespace freecell::app
