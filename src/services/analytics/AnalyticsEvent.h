#pragma once
// One analytics event as it waits to be sent: a random id (the server counts
// a batch sent twice once), the name, the text parameters in order, and the
// wall-clock second it happened. Kept on disk as one JSON line.

#include <cstdint>
#include <optional>
#include <string>

#include "core/ports/ServicePorts.h"

namespace freecell::services {

struct AnalyticsEvent {
  std::string Id;
  std::string Name;
  AnalyticsParams Params;
  std::int64_t Time = 0;

  // {"id","name","time","params":[[k,v],...]}
  std::string ToJsonLine() const;
  // Nothing when the line is not an event (logged by the caller).
  static std::optional<AnalyticsEvent> FromJsonLine(const std::string& line);
  // 32 hex digits from the system's random source.
  static std::string NewId();
};

}  // namespace freecell::services
