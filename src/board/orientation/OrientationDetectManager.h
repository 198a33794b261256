#pragma once
// Keeps the orientation the board is laid out for and the screen's aspect,
// and in AUTO mode follows how the device is held: it polls the device
// orientation and asks the controller to switch, with a cool-down between
// automatic rotations. The device is the phone's sensor on phones and the
// window's shape (plus a rotate key) on desktop. Nothing turns before the
// first deal has landed (the rules' IsMenuLoadCompleted); a regained window
// focus checks once more.
#include <functional>

#include "base/Event.h"
#include "board/orientation/DeviceOrientationSource.h"
#include "core/SettingData.h"
#include "engine/time/Routine.h"

namespace freecell {
class GameController;
class IdleHintClockPort;
}  // namespace freecell
namespace freecell::engine {
class FrameLoop;
}

namespace freecell::board {

class OrientationDetectManager {
 public:
  static constexpr int kScreenPortrait = 1;
  static constexpr int kScreenLandscape = 3;
  static constexpr float kPollSeconds = 0.1f;
  static constexpr float kAutoSwitchDelay = 0.05f;
  static constexpr float kExplicitSwitchDelay = 0.1f;
  // Worn down by one frame time per poll, so it lasts about six polls.
  static constexpr float kTimeCooldownNextRotation = 0.1f;

  // `aspect` is the camera's width over height; it is kept as at least 1.
  OrientationDetectManager(float cameraAspect, DeviceOrientationSource* device = nullptr);
  ~OrientationDetectManager();

  void Bind(GameController* controller, IdleHintClockPort* idleClock, engine::FrameLoop* loop);
  int CurrentOrientation() const { return currentOrientation_; }
  void SetCurrentOrientation(int orientation) { currentOrientation_ = orientation; }
  float CameraAspect() const { return aspect_; }
  bool HasDevice() const { return device_ != nullptr; }
  void SetAspect(float cameraAspect);
  void SetBlockOrientation(bool block) { isBlockOrientation_ = block; }
  bool IsBlockOrientation() const { return isBlockOrientation_; }
  void ResetTimeCooldown() { currentTimeCooldown_ = 0.0f; }
  // The setting the player chose (the model's SettingData).
  void SetSettingSource(std::function<Orientation()> setting) { setting_ = std::move(setting); }

  // Start-up: a saved POTRAIT or LANDSCAPE is applied at once.
  void CheckRotationWithProfile(const std::function<void(Orientation)>& store);
  // The settings screen's and start-up's switch.
  void RequestSwitchOrientation(Orientation o, const std::function<void(Orientation)>& store);
  // One poll of the device in AUTO mode.
  void RecheckRotation(float lastFrameSeconds);
  // Starts the poll for the rest of the run.
  void StartPolling();

 private:
  engine::Routine Poll();
  void SwitchForAuto(Orientation o);
  // AUTO is chosen and the first deal has landed.
  bool IsFollowingDevice() const;

  float aspect_;
  DeviceOrientationSource* device_;
  GameController* controller_ = nullptr;
  IdleHintClockPort* idleClock_ = nullptr;
  engine::FrameLoop* loop_ = nullptr;
  std::function<Orientation()> setting_;
  int currentOrientation_ = kScreenPortrait;
  float currentTimeCooldown_ = 0.0f;
  bool isBlockOrientation_ = false;
  engine::RoutineOwner owner_;
  ScopedSubscription focus_;
};

}  // namespace freecell::board
