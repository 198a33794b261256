#pragma once
// What every view of the board reaches: the rules, the tuning record, the
// pictures and the board's managers. One per board screen; the views hold
// it by reference.
#include "base/Geometry.h"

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
class SoundManager;
class TimerManager;
class OrientationDetectManager;

struct BoardContext {
  GameController* Controller = nullptr;
  CardGestures* Gestures = nullptr;
  const SettingConfigManager* Tuning = nullptr;
  content::SpriteManager* Sprites = nullptr;
  GamePlayUI* Screen = nullptr;
  PoolManager* Pool = nullptr;
  SoundManager* Sound = nullptr;
  TimerManager* Timer = nullptr;
  OrientationDetectManager* Orientation = nullptr;
};

}  // namespace freecell::board
