#pragma once
// Reference pictures of the board, rendered headless on the manual clock:
// the dealt board, a card mid-drag, a hint showing and auto-complete running,
// on the phone and tablet shapes in both orientations; the win's result
// popup and experience banner (PopupScenes.h); the menus and small popups
// (MenuScenes.h).
#include <filesystem>
#include <string>

namespace freecell::app {

struct ShotRequest {
  std::string Path;
  int Width = 1080;
  int Height = 1920;
  float Seconds = 4.0f;    // play time before the picture (the deal takes about 1.7 s)
  // board, drag, hint, autocomplete, win, turn, freecells-left, result, banner, rankup,
  // and the menus' scenes (MenuScenes.h)
  std::string Scene = "board";
  std::uint32_t Seed = 7;
};

bool RenderScreenshot(const ShotRequest& request, const std::filesystem::path& dataFolder);
bool RenderAllScreenshots(const std::filesystem::path& folder, const std::filesystem::path& dataFolder);

}  // namespace freecell::app
