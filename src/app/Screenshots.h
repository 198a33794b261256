#pragma once
// Reference pictures of the board, rendered headless on the manual clock:
// the dealt board, a card mid-drag, a hint showing, auto-complete running and
// each win cinematic mid-way and at its peak, on the phone and tablet shapes
// in both orientations; the win's result popup and experience banner
// (PopupScenes.h); the goal and theme popups (GoalThemeScenes.h); the menus
// and small popups (MenuScenes.h); and recordings of a cinematic as an
// animated PNG.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace freecell::engine {
class HeadlessHarness;
}

namespace freecell::app {

class GameApp;

struct ShotRequest {
  std::string Path;
  int Width = 1080;
  int Height = 1920;
  float Seconds = 4.0f;    // play time before the picture (the deal takes about 1.7 s)
  // board, drag, hint, autocomplete, win, turn, freecells-left, result, banner, rankup,
  // cinematic-mid, cinematic-peak, interstitial, interstitial-close, loading (the loading screen half
  // way), loading-fade (it fades over the dealt board), and the menus' scenes (MenuScenes.h)
  std::string Scene = "board";
  std::uint32_t Seed = 7;
  std::optional<int> Cinematic;  // the win cinematic to play (the cinematic scenes: 0 when unset)
  // Recording (RecordCinematic): from the win on, this long at this rate.
  float RecordSeconds = 6.0f;
  int Fps = 15;
};

bool RenderScreenshot(const ShotRequest& request, const std::filesystem::path& dataFolder);
// From a dealt board (a fresh profile with a streak of 2): a sorted deal
// plays itself home, up to the frame the win hands its cards to the
// cinematic, in frames of `step` seconds. False if the win never came.
bool PlayToCinematic(engine::HeadlessHarness& h, GameApp& game, float dealSeconds, float step = 1.0f / 60.0f);
bool RenderAllScreenshots(const std::filesystem::path& folder, const std::filesystem::path& dataFolder);
// The won deal's cinematic from the win on, as an animated PNG at request.Path.
bool RecordCinematic(const ShotRequest& request, const std::filesystem::path& dataFolder);

}  // namespace freecell::app
