#include "services/analytics/AttributionSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace freecell::services {

using Json = nlohmann::ordered_json;

AttributionSink::AttributionSink(std::filesystem::path folder, std::string appId)
    : path_(std::move(folder) / kFileName), appId_(std::move(appId)) {}

bool AttributionSink::Send(const std::string& name, const AnalyticsParams& params, std::int64_t time) {
  Json map = Json::object();
  for (const auto& [key, value] : params) map[key] = value;
  const std::string line = Json{{"sink", "attribution"}, {"app_id", appId_}, {"event", name}, {"params", map},
                                {"time", time}}
                               .dump(-1, ' ', false, Json::error_handler_t::replace) +
                           "\n";
  std::error_code error;
  if (std::filesystem::file_size(path_, error) + line.size() > kMaxBytes && !error) {
    std::filesystem::rename(path_, path_.string() + ".1", error);
  }
  // One write of a whole line with O_APPEND: a crash leaves whole lines.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("Attribution events cannot be written to " + path_.string());
    return false;
  }
  const ssize_t written = ::write(fd, line.data(), line.size());
  ::close(fd);
  if (written != static_cast<ssize_t>(line.size())) {
    Log::Error("Attribution event " + name + " was not written whole");
    return false;
  }
  return true;
}

}  // namespace freecell::services
