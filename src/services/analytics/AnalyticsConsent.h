#pragma once
// The player's choice on analytics, kept in the preferences (1 on, 0 off;
// on until the player says otherwise) and handed to TrackingLog.

#include "core/ports/ServicePorts.h"
#include "popups/framework/PopupServices.h"
#include "services/analytics/TrackingLog.h"

namespace freecell::services {

class AnalyticsConsent final : public popups::PrivacyPort {
 public:
  static constexpr const char* kPreferenceKey = "AnalyticsEnabled";

  AnalyticsConsent(PreferencesPort& preferences, TrackingLog& tracking)
      : preferences_(preferences), tracking_(tracking) {}

  // What the preferences hold (before the service exists).
  static bool Stored(const PreferencesPort& preferences) { return preferences.GetInt(kPreferenceKey, 1) != 0; }

  bool IsAnalyticsOn() const override { return tracking_.IsEnabled(); }
  void SetAnalyticsOn(bool on) override {
    preferences_.SetInt(kPreferenceKey, on ? 1 : 0);
    tracking_.SetEnabled(on);
  }

 private:
  PreferencesPort& preferences_;
  TrackingLog& tracking_;
};

}  // namespace freecell::services
