#pragma once
// Analytics of a build without an analytics service: each event is written
// to the log ("Analytics event level_start {tier=1, map=Map_3}").

#include <string>

#include "core/ports/ServicePorts.h"

namespace freecell::app {

class LogAnalytics final : public AnalyticsPort {
 public:
  void LogEvent(const std::string& name, const AnalyticsParams& params) override;
  // The log line of an event.
  static std::string Describe(const std::string& name, const AnalyticsParams& params);
};

}  // namespace freecell::app
