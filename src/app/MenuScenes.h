#pragma once
// The reference pictures of the board's menus and small popups, each
// opened as a player opens it and shown once its fade-in has ended:
//   play          the play menu
//   selectlevel   the deal-number popup, reached from the play menu
//   typed         the same with 4242 typed in the focused field
//   settings      the settings; settings-end scrolled to the bottom
//   howto         how to play, first page; howto-end the last page
//   rating        the rating request
//   exit          leaving the game (the back key on the board)
//   offer         the auto-complete offer
#include <string>

namespace freecell::engine {
class HeadlessHarness;
}

namespace freecell::app {

class GameApp;

bool IsMenuScene(const std::string& scene);
// The scenes every screen shape is pictured with.
const char* const* MenuScenes(int& count);
// Opens the scene's popup on the dealt board; false when it did not open.
bool PlayMenuScene(const std::string& scene, engine::HeadlessHarness& h, GameApp& game);

}  // namespace freecell::app
