/*
 * Turns one POST of analytics events into rows for the Store. Post settles who is calling, then
 * whether the body parses and has the right shape, then whether the account is within its rate,
 * and only then looks at the events themselves. ReadEvent checks one event and fills one row,
 * using the small text predicates above it. Storage of events is reached by a single AddEvents
 * call after the last event has passed, which is how a batch stays whole.
 */
#include "EventApi.h"

#include <algorithm>

namespace freecell::server {
namespace {

// The "auth" parameter wins whenever it is present, even if it is empty, and the header is then
// not looked at. The prefix match is case-sensitive. An empty result means no token, which Post
// answers with 401.
std::string TokenOf(const ApiRequest& request) {
  if (const std::string* auth = request.Param("auth")) return *auth;
  constexpr std::string_view kBearer = "Bearer ";
  if (request.Authorization.starts_with(kBearer)) return request.Authorization.substr(kBearer.size());
  return {};
}

// Event and parameter names: lower-case words, digits and "_" (and the
// catalogue's "level_ID").
bool IsName(const std::string& text) {
  if (text.empty() || text.size() > EventApi::kMaxNameBytes) return false;
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Length is counted in bytes, and empty text passes. Taking unsigned char matters: where char is
// signed, the bytes of a non-ASCII UTF-8 letter would be negative, fall below 0x20 and be refused.
bool IsPlainText(const std::string& text, std::size_t max) {
  if (text.size() > max) return false;
  return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

bool IsEventId(const std::string& text) {
  if (text.empty() || text.size() > EventApi::kMaxIdBytes) return false;
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// The event, or why it is refused.
std::string ReadEvent(const Json& item, std::int64_t now, EventRow& row) {
  if (!item.is_object()) return "each event is an object";
  // The key is the client's own text and goes back in the reply, so only its first 32 bytes are
  // repeated.
  for (const auto& [member, value] : item.items()) {
    if (member != "id" && member != "name" && member != "time" && member != "params") {
      return "unknown member " + member.substr(0, 32);
    }
  }
  const auto id = item.find("id");
  if (id == item.end() || !id->is_string() || !IsEventId(id->get<std::string>())) return "a bad event id";
  const auto name = item.find("name");
  if (name == item.end() || !name->is_string() || !IsName(name->get<std::string>())) return "a bad event name";
  const auto time = item.find("time");
  if (time == item.end() || !time->is_number_integer()) return "an event without a whole-number time";
  const auto params = item.find("params");
  if (params == item.end() || !params->is_array() || params->size() > EventApi::kMaxParams) {
    return "params must be a list of at most 16 pairs";
  }
  for (const Json& pair : *params) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string() ||
        !IsName(pair[0].get<std::string>()) || !IsPlainText(pair[1].get<std::string>(), EventApi::kMaxValueBytes)) {
      return "each parameter is a [name, text] pair";
    }
  }
  // The row is written only from here on, once every check has passed.
  const std::int64_t happened = time->get<std::int64_t>();
  row.EventId = id->get<std::string>();
  row.Name = name->get<std::string>();
  row.Params = params->dump();
  // Both ends of the range are kept. With now = 1767225600, the oldest time believed is 1767225600
  // - 2592000 = 1764633600; 1764633599 or 1767225601 would be stored as 1767225600.
  row.Happened = happened > now || happened < now - EventApi::kMaxAgeSeconds ? now : happened;
  return {};
}

}  // namespace

EventApi::EventApi(Store& store, const IdTokens& tokens, RateLimiter& limiter, const Clock& clock,
                   const ServerLimits& limits)
    : store_(store), tokens_(tokens), limiter_(limiter), clock_(clock), limits_(limits) {}

Reply EventApi::Post(const ApiRequest& request) {
  const std::string token = TokenOf(request);
  const IdTokens::Check check = tokens_.Verify(token);
  if (check.status == IdTokens::Status::Expired) return Reply::Error(401, ErrorText::TokenExpired);
  // Past this line the status is Valid, the one case in which check.uid is filled; the rate bucket
  // and the stored rows rely on it.
  if (token.empty() || check.status != IdTokens::Status::Valid) return Reply::Error(401, ErrorText::PermissionDenied);

  const BoundedJson body = BoundedJson::Parse(request.Body, kMaxDepth);
  if (body.problem == BoundedJson::Problem::Malformed) return Reply::Error(400, ErrorText::InvalidJson);
  if (body.problem == BoundedJson::Problem::TooDeep) return Reply::Error(400, ErrorText::TooDeep);
  const Json& value = body.value;
  // The tests run in this order because operator[] on a const object needs the key to exist. A
  // size of 1 together with contains() means "events" is the only member.
  if (!value.is_object() || value.size() != 1 || !value.contains("events") || !value["events"].is_array()) {
    return Reply::Error(400, "Invalid data; the body is {\"events\": [...]}.");
  }
  const Json& list = value["events"];
  if (list.empty() || list.size() > kMaxEvents) return Reply::Error(400, "Invalid data; send 1 to 100 events.");
  // A batch costs one hit whether it holds 1 event or 100. Bodies refused above cost none, while a
  // batch refused below for a bad event has already been counted.
  if (!limiter_.Allow("events:" + check.uid, limits_.WritesPerMinute)) {
    return Reply::Error(429, ErrorText::TooManyWrites);
  }
  // One reading of the clock serves the whole batch, both for judging client times and as the time
  // received.
  const std::int64_t now = clock_.NowSeconds();
  std::vector<EventRow> rows(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (const std::string problem = ReadEvent(list[i], now, rows[i]); !problem.empty()) {
      return Reply::Error(400, "Invalid data; event " + std::to_string(i) + ": " + problem + ".");
    }
  }
  return Reply::Of(200, Json{{"stored", store_.AddEvents(check.uid, rows, now)}});
}

}  // namespace freecell::server
