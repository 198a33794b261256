#include "services/analytics/AnalyticsEvent.h"

#include <nlohmann/json.hpp>
#include <random>

namespace freecell::services {

using Json = nlohmann::ordered_json;

std::string AnalyticsEvent::ToJsonLine() const {
  Json params = Json::array();
  for (const auto& [key, value] : Params) params.push_back(Json::array({key, value}));
  // Replace, not throw, on text that is not UTF-8: an event is never worth a crash.
  return Json{{"id", Id}, {"name", Name}, {"time", Time}, {"params", std::move(params)}}.dump(
      -1, ' ', false, Json::error_handler_t::replace);
}

std::optional<AnalyticsEvent> AnalyticsEvent::FromJsonLine(const std::string& line) {
  const Json value = Json::parse(line, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  const auto id = value.find("id");
  const auto name = value.find("name");
  const auto time = value.find("time");
  const auto params = value.find("params");
  if (id == value.end() || !id->is_string() || name == value.end() || !name->is_string() || time == value.end() ||
      !time->is_number_integer() || params == value.end() || !params->is_array()) {
    return std::nullopt;
  }
  AnalyticsEvent event{id->get<std::string>(), name->get<std::string>(), {}, time->get<std::int64_t>()};
  for (const Json& pair : *params) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) return std::nullopt;
    event.Params.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
  }
  return event;
}

std::string AnalyticsEvent::NewId() {
  static thread_local std::mt19937_64 random{std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int part = 0; part < 2; ++part) {
    std::uint64_t bits = random();
    for (int i = 0; i < 16; ++i, bits >>= 4) id.push_back(kHex[bits & 0xF]);
  }
  return id;
}

}  // namespace freecell::services
