#pragma once
// The app-wide state beside the screens: the game state (kept for the
// screens that will ask; nothing changes it yet) and the orientation the
// screen was last switched to. One pointer only and 60 frames a second are
// the engine's own rules on every platform, so nothing is set here for them.
#include <functional>

#include "base/Event.h"
#include "core/SettingData.h"

namespace freecell::app {

enum class GameState { TUTORIAL = 0, MENU = 1, RANDOM_DEAL = 2, DAILY_CHALLENGE = 3, POPUP = 4 };

class GameManager {
 public:
  // Follows every orientation switch of `onOrientationChange`; `recheck`
  // asks the orientation manager to look at the device again.
  GameManager(Event<Orientation>& onOrientationChange, std::function<void()> recheck);
  ~GameManager();
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // The first one alive; later ones stay unregistered.
  static GameManager* Instance();

  GameState GetGameState() const { return _gameState; }
  void ChangeGameState(GameState state) { _gameState = state; }
  Orientation ScreenOrientation = Orientation::POTRAIT;
  void RecheckRotation();

 private:
  GameState _gameState = GameState::TUTORIAL;
  std::function<void()> recheck_;
  bool registered_ = false;
  ScopedSubscription onOrientationChange_;
};

}  // namespace freecell::app
