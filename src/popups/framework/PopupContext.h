#pragma once
// What every popup reaches: the manager, the controller's popup requests,
// the rules, the player model, the board screen and the kit's skin. The app
// (or a test) fills it once; the manager hands it to each popup it makes.

#include <functional>

#include "ui/Skin.h"

namespace freecell {
class GameController;
class GameModel;
class ProgressionController;
}  // namespace freecell
namespace freecell::content {
class SpriteManager;
}
namespace freecell::board {
class BoardGame;
class GamePlayUI;
class TimerManager;
class OrientationDetectManager;
class SolverSwitches;
class SoundManager;
}  // namespace freecell::board

namespace freecell::popups {

class PopupManager;
class PopupController;
class BannerAdsPort;
class LeaderboardPort;
class ReviewPort;
class PrivacyPort;

struct PopupContext {
  PopupManager* Manager = nullptr;
  PopupController* Requests = nullptr;
  GameController* Controller = nullptr;
  GameModel* Model = nullptr;
  ProgressionController* Progression = nullptr;
  board::GamePlayUI* Screen = nullptr;
  board::TimerManager* Timer = nullptr;
  board::OrientationDetectManager* Orientation = nullptr;
  content::SpriteManager* Sprites = nullptr;
  board::SoundManager* Sound = nullptr;
  board::SolverSwitches* Solver = nullptr;  // the exact solver's switches; none: their rows are greyed
  ui::Skin Skin;
  // The app's services (null or empty where a test does without them).
  BannerAdsPort* Banner = nullptr;
  ReviewPort* Review = nullptr;
  // The online best scores; none: the game is offline.
  LeaderboardPort* Leaderboard = nullptr;
  PrivacyPort* Privacy = nullptr;  // the analytics switch; none: the row is greyed
  // Leaves the game; the app saves the profile on the way out.
  std::function<void()> Quit;
  // The banner ad's height in layout units once it shows (none: 0).
  std::function<float()> BannerHeight;
  // Developer builds only: shortcuts such as the goal popup's 0 key.
  bool DeveloperTools = false;

  // The popups of a board screen on a player model, in the game's look
  // (the kit's plain look without sprites).
  static PopupContext ForBoard(board::BoardGame& board, GameModel& model, ProgressionController& progression,
                               PopupController& requests, content::SpriteManager* sprites);
};

}  // namespace freecell::popups
