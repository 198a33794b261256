#pragma once
// What every view of the board reaches: the rules, the tuning record, the
// pictures and the board's parts. One per board screen; the views hold it by
// reference. BoardGame fills it.

namespace freecell {
class GameController;
class CardGestures;
class SettingConfigManager;
namespace content {
class SpriteManager;
}
}  // namespace freecell

namespace freecell::board {

class GamePlayUI;
class PoolManager;
class HintDisplay;
class NextCardMarkers;
class WinSparks;
class SoundManager;
class TimerManager;
class OrientationDetectManager;
class BoardMenuPort;

struct BoardContext {
  GameController* Controller = nullptr;
  CardGestures* Gestures = nullptr;
  const SettingConfigManager* Tuning = nullptr;
  content::SpriteManager* Sprites = nullptr;
  GamePlayUI* Screen = nullptr;
  PoolManager* Pool = nullptr;
  HintDisplay* Hints = nullptr;
  NextCardMarkers* Markers = nullptr;
  WinSparks* Sparks = nullptr;
  SoundManager* Sound = nullptr;
  TimerManager* Timer = nullptr;
  OrientationDetectManager* Orientation = nullptr;
  BoardMenuPort* Menus = nullptr;  // null: the menus are not part of this build
};

}  // namespace freecell::board
