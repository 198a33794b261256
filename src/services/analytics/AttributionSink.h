#pragma once
// The install-attribution sink of a desktop build: each event becomes one
// JSON line in a file of the private folder, tagged with the app id and the
// attribution key's name (never the key itself):
//   {"sink":"attribution","app_id":"...","event":"new_deal","params":{"level_ID":"3"},"time":1767225600}
// The file is capped: past 1 MiB it starts again, the previous file kept
// once as ".1". A phone build hands the same map to the attribution SDK.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/ports/ServicePorts.h"

namespace freecell::services {

class AttributionSink {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

  AttributionSink(std::filesystem::path folder, std::string appId);

  // False when the line could not be written (logged).
  bool Send(const std::string& name, const AnalyticsParams& params, std::int64_t time);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string appId_;
};

}  // namespace freecell::services
