#pragma once
// What the browser checks read off the running game (web/test): where the
// cards and the places they can go are on the canvas, whether the board
// takes input, and a solution of the board as it stands. Plain JSON, so a
// page script can drive the game by touch like a player.
#include <string>

#include "core/SettingData.h"

namespace freecell::engine {
class Engine;
}
namespace freecell::app {
class GameApp;

// The board takes input: every card dealt and the deal's flight over.
bool IsBoardPlayable(GameApp& game);
// {"playable":bool,"won":bool,"popups":N,"popup":"Popup_…" (the top one),"portrait":bool,"cards":[{"id","x","y","w","h"}],
//  "buttons":[{"text","x","y","w","h"}] (the top popup's), "answers":{"yes","no"} (a question popup's buttons), "profile":{"level","exp","score","tierScore","winStreak","orientation"},
//  "places":[{"kind":"pile|slot|foundation","id","x","y","w","h"}]}, canvas pixels.
std::string ProbeJson(engine::Engine& engine, GameApp& game);
// What the settings popup's screen choice does (POTRAIT, LANDSCAPE, AUTO).
void ChooseOrientation(GameApp& game, Orientation orientation);
// {"solved":bool,"steps":[{"card","to":"pile|slot|foundation","target"}]}.
std::string SolutionJson(GameApp& game);

}  // namespace freecell::app
