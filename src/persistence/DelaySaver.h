#pragma once
// Batches saves that are not urgent: DelaySave() starts a wait of 20 minutes of
// game time and calls ForceSave when it ends. Calls during a pending wait change
// nothing (the first wait's end stands). A pause or quit of the application
// ends a pending wait with an immediate save.
//
// Game time arrives through Tick(): the frame loop passes each frame's game-time
// step (zero while the game is paused), so tests drive it exactly. The app also
// forwards its pause and quit events. Main thread only; no locking.

#include <functional>
#include <optional>
#include <utility>

namespace freecell {

class DelaySaver {
 public:
  static constexpr double DelayInSeconds = 1200.0;

  // The callback that performs the real save.
  std::function<void()> ForceSave;

  explicit DelaySaver(std::function<void()> forceSave) : ForceSave(std::move(forceSave)) {}

  // Starts a wait of DelayInSeconds unless one is pending.
  void DelaySave();
  // Stops the pending wait, if any, without saving.
  void CancelCurrentDelaySaveIfAny();
  // Calls ForceSave at once; a pending wait goes on.
  void forceSave();

  // Advances game time by `gameSeconds` (non-positive or non-finite steps are
  // ignored); saves when the pending wait has elapsed.
  void Tick(double gameSeconds);
  // With a wait pending: cancels it and saves at once. Otherwise nothing.
  void OnApplicationPause();
  void OnApplicationQuit();

  bool IsWaiting() const { return remaining_.has_value(); }
  // Game seconds until the pending save; nothing when idle.
  std::optional<double> Remaining() const { return remaining_; }

 private:
  void FlushPending();
  void RunSave(const char* why);

  std::optional<double> remaining_;
};

}  // namespace freecell
