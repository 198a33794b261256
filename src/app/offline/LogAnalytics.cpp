/*
 * Turns each analytics event into one readable log line; LogEvent writes what Describe builds.
 */
#include "app/offline/LogAnalytics.h"

#include "base/Log.h"

namespace freecell::app {

std::string LogAnalytics::Describe(const std::string& name, const AnalyticsParams& params) {
  std::string line = "Analytics event " + name;
  // Without parameters the line ends at the name, with no empty braces.
  if (params.empty()) return line;
  line += " {";
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i > 0) line += ", ";
    line += params[i].first + "=" + params[i].second;
  }
  return line + "}";
}

void LogAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
  Log::Info(Describe(name, params));
}

}  // namespace freecell::app
