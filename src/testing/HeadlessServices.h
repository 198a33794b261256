/*
 * Stands in for five service ports at once, so one object can be passed wherever game code needs
 * any of them. Popup, ad and analytics calls become entries in a shared RequestLog, in call order.
 * Preferences and the idle-hint state live in members and leave no log entry. The log is held by
 * reference, so it must outlive this object.
 */
#pragma once
// Popups, ads, analytics, preferences and the idle-hint clock without a
// screen or network: each request is recorded. There is never an ad to show,
// so the interstitial gate goes on at once.

#include <map>
#include <string>

#include "core/ports/ServicePorts.h"
#include "testing/RequestLog.h"

namespace freecell {

class HeadlessServices : public PopupPort,
                         public AdsPort,
                         public AnalyticsPort,
                         public PreferencesPort,
                         public IdleHintClockPort {
 public:
  explicit HeadlessServices(RequestLog& log) : log_(log) {}

  void ShowHowToPlay() override { log_.Add("popup", "Popup_HowToPlay"); }
  void ShowAutoComplete() override { log_.Add("popup", "Popup_Autocomplete"); }
  void ShowResult(int finalScore, const ResultData& result) override {
    // Numbers are stored as text: a score of 1200 in 85 moves gives finalScore "1200" and moves
    // "85".
    log_.Add("popup", "Popup_Result",
             {{"finalScore", std::to_string(finalScore)}, {"moves", std::to_string(result.Moves)}});
  }
  // The hint's own text becomes the entry's text and the kind is "banner", so a count of "popup"
  // entries does not include hints.
  void ShowHint(int stepMove, const std::string& info) override {
    log_.Add("banner", info, {{"stepMove", std::to_string(stepMove)}});
  }

  void RequestShowIntersitialAds(std::function<void()> onClosed) override {
    log_.Add("ad", "interstitial");
    // Runs inside the request, after the entry is logged, so whatever the callback requests comes
    // later in the log. Calling an empty std::function would throw, hence the test.
    if (onClosed) onClosed();
  }

  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    log_.Add("analytics", name, params);
  }

  // A missing key gives the fallback without storing it, so the next call may pass a different one
  // and get that.
  int GetInt(const std::string& key, int fallback) const override {
    auto it = preferences_.find(key);
    return it == preferences_.end() ? fallback : it->second;
  }
  void SetInt(const std::string& key, int value) override { preferences_[key] = value; }

  void ResetTimeAutoHint() override { idleSeconds_ = 0.0f; }
  void ActiveAutoHint() override {
    idleSeconds_ = 0.0f;
    isAutoHintActive_ = true;
  }
  void StopAutoHint() override {
    idleSeconds_ = 0.0f;
    isAutoHintActive_ = false;
  }
  // Unlike ActiveAutoHint and StopAutoHint, this leaves the idle time as it is.
  void SetAutoHintActive(bool isActive) override { isAutoHintActive_ = isActive; }
  float ScaledDeltaTime() const override { return scaledDeltaTime_; }

  void SetScaledDeltaTime(float seconds) { scaledDeltaTime_ = seconds; }
  bool IsAutoHintActive() const { return isAutoHintActive_; }
  float IdleSeconds() const { return idleSeconds_; }

 private:
  RequestLog& log_;
  std::map<std::string, int> preferences_;
  bool isAutoHintActive_ = false;
  float idleSeconds_ = 0.0f;
  // Stays 0 until SetScaledDeltaTime is called.
  float scaledDeltaTime_ = 0.0f;
};

}  // namespace freecell
