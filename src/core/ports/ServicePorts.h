#pragma once
// The services the controller calls beside the board: popups, ads, analytics,
// preferences, the idle-hint clock and delayed calls.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "core/ResultData.h"

namespace freecell {

class PopupPort {
 public:
  virtual ~PopupPort() = default;
  virtual void ShowHowToPlay() = 0;     // Popup_HowToPlay
  virtual void ShowAutoComplete() = 0;  // Popup_Autocomplete
  virtual void ShowResult(int finalScore, const ResultData& result) = 0;  // Popup_Result
  // The banner (PopupHintNotify.ShowHint).
  virtual void ShowHint(int stepMove, const std::string& info) = 0;
  // The same, placed clear of the given areas (world units: the hinted card
  // where it lies and where it goes) when its layout leaves room.
  virtual void ShowHint(int stepMove, const std::string& info, const std::vector<Rect>& keepClear) {
    (void)keepClear;
    ShowHint(stepMove, info);
  }
};

class AdsPort {
 public:
  virtual ~AdsPort() = default;
  // Calls onClosed once the interstitial has closed, or at once when none is available.
  virtual void RequestShowIntersitialAds(std::function<void()> onClosed) = 0;
};

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsPort {
 public:
  virtual ~AnalyticsPort() = default;
  virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

class PreferencesPort {
 public:
  virtual ~PreferencesPort() = default;
  virtual int GetInt(const std::string& key, int fallback) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
};

// The idle auto-hint clock and the game clock's frame time (TimerManager).
class IdleHintClockPort {
 public:
  virtual ~IdleHintClockPort() = default;
  virtual void ResetTimeAutoHint() = 0;
  virtual void ActiveAutoHint() = 0;  // restart from 0 and run
  virtual void StopAutoHint() = 0;    // stop and reset
  virtual void SetAutoHintActive(bool isActive) = 0;
  virtual float ScaledDeltaTime() const = 0;  // this frame's time times the time scale
};

// Delayed calls and the waits of long sequences.
class SchedulerPort {
 public:
  virtual ~SchedulerPort() = default;
  // One frame, then `seconds`, then the action.
  virtual void DelayAction(float seconds, std::function<void()> action) = 0;
  // The next frame.
  virtual void NextFrame(std::function<void()> action) = 0;
  // `seconds` from now (a routine's wait).
  virtual void After(float seconds, std::function<void()> action) = 0;
};

}  // namespace freecell
