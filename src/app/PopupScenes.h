#pragma once
// The reference pictures of the win's popups: a won deal played home, then
// the result popup counted up ("result"), the banner with its coins in the
// air after New deal ("banner"), and the banner after the rank-up its
// points make ("rankup").
#include <string>

namespace freecell::engine {
class HeadlessHarness;
}

namespace freecell::app {

class GameApp;

bool IsPopupScene(const std::string& scene);
// Plays the scene from a freshly dealt board; false when the result never
// showed.
bool PlayPopupScene(const std::string& scene, engine::HeadlessHarness& h, GameApp& game);

}  // namespace freecell::app
