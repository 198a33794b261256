/*
 * Decides which way the board faces, from an explicit request or from how the device is held, and
 * tells the controller after a short delay. In AUTO the poll and the focus event both go through
 * RecheckRotation, which turns the screen, records the orientation and leaves the notice to
 * SwitchForAuto. Explicit requests take their own path and do not touch the cool-down. Bind must
 * come before StartPolling, which does nothing without a loop.
 */
#include "board/orientation/OrientationDetectManager.h"

#include "core/GameController.h"
#include "engine/scene/Input.h"
#include "engine/time/FrameLoop.h"

namespace freecell::board {

namespace {
bool IsLandscape(DeviceOrientation o) {
  return o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
}
bool IsPortrait(DeviceOrientation o) {
  return o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown;
}
}  // namespace

OrientationDetectManager::OrientationDetectManager(float cameraAspect, DeviceOrientationSource* device)
    : aspect_(1.0f), device_(device) {
  SetAspect(cameraAspect);
}

OrientationDetectManager::~OrientationDetectManager() = default;

void OrientationDetectManager::SetAspect(float cameraAspect) {
  // A portrait camera is inverted, so 0.5625 becomes about 1.78.
  aspect_ = cameraAspect >= 1.0f ? cameraAspect : 1.0f / cameraAspect;
}

void OrientationDetectManager::Bind(GameController* controller, IdleHintClockPort* idleClock,
                                    engine::FrameLoop* loop) {
  controller_ = controller;
  idleClock_ = idleClock;
  loop_ = loop;
  if (loop_) owner_.Bind(&loop_->Routines());
}

void OrientationDetectManager::RequestSwitchOrientation(Orientation o,
                                                        const std::function<void(Orientation)>& store) {
  if (o != Orientation::AUTO) {
    currentOrientation_ = o == Orientation::LANDSCAPE ? kScreenLandscape : kScreenPortrait;
    if (controller_) controller_->RequestHideAllHighlightNextCard();
  } else if (device_ != nullptr) {
    // Choosing AUTO adopts the present hold at once instead of waiting for a poll; a device lying
    // flat or unknown leaves the screen as it is.
    const DeviceOrientation held = device_->Current();
    if (IsLandscape(held) && currentOrientation_ != kScreenLandscape) {
      device_->SetScreen(held);
      currentOrientation_ = kScreenLandscape;
    } else if (IsPortrait(held)) {
      device_->SetScreen(held);
      currentOrientation_ = kScreenPortrait;
    }
  }
  if (device_ != nullptr) {
    if (o == Orientation::POTRAIT) device_->SetScreen(DeviceOrientation::Portrait);
    if (o == Orientation::LANDSCAPE) device_->SetScreen(DeviceOrientation::LandscapeLeft);
  }
  if (store) store(o);
  if (loop_ && controller_) {
    // The controller receives the setting itself, so this can be AUTO, whereas SwitchForAuto
    // passes the side actually turned to.
    loop_->Delays().DelayAction(kExplicitSwitchDelay, [this, o] { controller_->NotifyOnOrientationChange(o); });
  }
}

void OrientationDetectManager::CheckRotationWithProfile(const std::function<void(Orientation)>& store) {
  // Without a setting source, start-up falls back to portrait. AUTO is left to the poll, which
  // waits for the first deal.
  const Orientation o = setting_ ? setting_() : Orientation::POTRAIT;
  if (o == Orientation::AUTO) return;
  currentOrientation_ = o == Orientation::POTRAIT ? kScreenPortrait : kScreenLandscape;
  RequestSwitchOrientation(o, store);
}

void OrientationDetectManager::SwitchForAuto(Orientation o) {
  // A rotation restarts the idle wait, so a hint does not come due on time gathered before the
  // turn.
  if (idleClock_) idleClock_->ResetTimeAutoHint();
  currentTimeCooldown_ = kTimeCooldownNextRotation;
  if (loop_ && controller_) {
    loop_->Delays().DelayAction(kAutoSwitchDelay, [this, o] { controller_->NotifyOnOrientationChange(o); });
  }
}

void OrientationDetectManager::RecheckRotation(float lastFrameSeconds) {
  // The poll passes one frame's time, not the poll interval: at 60 frames a second, 0.1 loses
  // about 0.017 per poll and lasts some 0.6 seconds. The focus check passes 0, so it neither
  // shortens a running cool-down nor gets past it.
  if (currentTimeCooldown_ > 0.0f) {
    currentTimeCooldown_ -= lastFrameSeconds;
    return;
  }
  if (device_ == nullptr) return;
  const DeviceOrientation held = device_->Current();
  if (IsLandscape(held)) {
    // Comparing with the screen's exact side lets a flip from landscape left to landscape right
    // through. The portrait branch compares only the kept orientation, so turning upside down
    // changes nothing there.
    if (device_->Screen() == held) return;
    device_->SetScreen(held);
    currentOrientation_ = kScreenLandscape;
    SwitchForAuto(Orientation::LANDSCAPE);
  } else if (IsPortrait(held)) {
    if (currentOrientation_ == kScreenPortrait) return;
    device_->SetScreen(held);
    currentOrientation_ = kScreenPortrait;
    SwitchForAuto(Orientation::POTRAIT);
  }
}

bool OrientationDetectManager::IsFollowingDevice() const {
  // The controller is tested before its board is read, so polling may start before one is bound.
  return setting_ && setting_() == Orientation::AUTO && controller_ != nullptr &&
         controller_->Board().IsMenuLoadCompleted;
}

engine::Routine OrientationDetectManager::Poll() {
  for (;;) {
    // Both conditions are read anew on each pass, so blocking or leaving AUTO pauses the checks
    // without ending the routine.
    if (!isBlockOrientation_ && IsFollowingDevice()) {
      RecheckRotation(loop_ ? loop_->GetClock().UnscaledDeltaTime() : 0.0f);
    }
    co_await engine::RealSeconds{kPollSeconds};
  }
}

void OrientationDetectManager::StartPolling() {
  if (!loop_) return;
  owner_.Start(Poll());
  // Back in focus, the device may have turned meanwhile: one check, blocked or not.
  focus_ = ScopedSubscription(loop_->GetInput().OnApp, [this](engine::AppEvent event) {
    if (event == engine::AppEvent::FocusGained && IsFollowingDevice()) RecheckRotation(0.0f);
  });
}

}  // namespace freecell::board
