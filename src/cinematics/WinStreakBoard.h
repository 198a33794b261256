#pragma once
// The "<n> Win Streaks" board the win circle shows under (or beside) itself
// once the player has won two deals or more in a row.
#include <string>

#include "base/Geometry.h"

namespace freecell::engine {
class Node;
class TextView;
}  // namespace freecell::engine
namespace freecell::content {
class SpriteManager;
}

namespace freecell::cinematics {

class WinStreakBoard {
 public:
  static bool IsShownFor(int winStreak) { return winStreak > 1; }
  static std::string TextFor(int winStreak) { return std::to_string(winStreak) + " Win Streaks"; }

  void Build(engine::Node* parent, content::SpriteManager* sprites);
  // Shows the board for the streak, or hides it when the streak is too short.
  void Show(int winStreak, Vec2 position, Vec2 size);
  void Hide();
  bool IsShown() const;
  const std::string& Text() const;

 private:
  engine::Node* gameObjStreakBoard_ = nullptr;
  engine::TextView* txtWinStreak_ = nullptr;
};

}  // namespace freecell::cinematics
