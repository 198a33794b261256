#pragma once
// The win cinematics on a board screen: the manager's node over the board's
// layouts (under the popups), the controller's end and turn events wired to
// it, and the board's win handing its foundation cards to it.
//
//   BoardCinematics cinematics(board, {.WinStreak = [&] { return profile.WinStreak; }});
//   cinematics.Manager().SetTestIndex(0);   // always the win circle
//
// Goes before the board: it lets go of the screen and the controller.
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Event.h"
#include "board/CinematicPlayer.h"

namespace freecell::board {
class BoardGame;
}

namespace freecell::cinematics {

class CinematicManager;

struct BoardCinematicsSetup {
  std::function<int()> WinStreak;  // the profile's streak, read when the win circle shows
  std::uint32_t RandomSeed = 1;
  int TestIndex = -1;  // -1: a random cinematic each win
};

class BoardCinematics final : public board::CinematicPlayer {
 public:
  BoardCinematics(board::BoardGame& board, BoardCinematicsSetup setup);
  ~BoardCinematics() override;
  BoardCinematics(const BoardCinematics&) = delete;
  BoardCinematics& operator=(const BoardCinematics&) = delete;

  CinematicManager& Manager() { return *manager_; }
  void Play(std::vector<engine::Node*> cards, std::function<void()> onCompleted) override;

 private:
  board::BoardGame& board_;
  CinematicManager* manager_ = nullptr;  // a component on its node in the board's canvas
  std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace freecell::cinematics
