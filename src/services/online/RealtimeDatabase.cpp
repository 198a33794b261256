/*
 * Makes each request in two asynchronous steps, first a token and then the HTTP call that carries
 * it, and reports through done. Get and Update only shape the arguments; Call alone decides what
 * is a success, a failure or a retry.
 */
#include "services/online/RealtimeDatabase.h"

#include "services/online/UrlText.h"

namespace freecell::services {
namespace {

using Json = nlohmann::ordered_json;

std::string ErrorTextOf(const HttpResponse& response) {
  const Json value = Json::parse(response.Body, nullptr, false);
  if (value.is_object() && value.contains("error") && value["error"].is_string()) {
    return value["error"].get<std::string>();
  }
  return {};
}

}  // namespace

RealtimeDatabase::RealtimeDatabase(HttpClient& http, AnonymousAuth& auth, std::string dbBase)
    : http_(http), auth_(auth), dbBase_(std::move(dbBase)) {}

void RealtimeDatabase::Get(const std::string& path, const std::string& query, Done done) {
  Call("GET", path, query, {}, std::move(done), false);
}

void RealtimeDatabase::Update(const Json& updates, Done done) {
  // The empty path makes the address end in "/.json", the root.
  Call("PATCH", "", "print=silent", updates.dump(), std::move(done), false);
}

void RealtimeDatabase::Call(const std::string& method, const std::string& path, const std::string& query,
                            const std::string& body, Done done, bool retried) {
  // Everything is captured by copy because the caller's references may be gone when the token
  // arrives; the guard covers the captured this.
  auth_.FreshToken(guard_.Wrap([=, this](const std::string& token) {
    if (token.empty()) {
      done({false, Json(), "not signed in"});
      return;
    }
    std::string url = dbBase_ + "/" + path + ".json?auth=" + UrlEncode(token);
    if (!query.empty()) url += "&" + query;
    http_.Send({method, url, body, "application/json"}, guard_.Wrap([=, this](const HttpResponse& response) {
      if (!response.Answered) {
        done({false, Json(), response.Error});
        return;
      }
      const std::string error = ErrorTextOf(response);
      // Tested before the general status check, which would report the expired token as a plain
      // HTTP 401. The retry passes retried as true, so a second refusal ends as an error instead
      // of looping.
      if (response.Status == 401 && error == "Auth token is expired" && !retried) {
        // The refreshed token is ignored here because Call asks for it again; an empty one then
        // ends as "not signed in".
        auth_.RefreshNow(guard_.Wrap([=, this](const std::string&) { Call(method, path, query, body, done, true); }));
        return;
      }
      if (response.Status < 200 || response.Status >= 300) {
        done({false, Json(), "HTTP " + std::to_string(response.Status) + (error.empty() ? "" : ": " + error)});
        return;
      }
      // Empty text would fail to parse, so a 2xx answer without a body is taken as success with a
      // null value first.
      if (response.Body.empty()) {
        done({true, Json(), {}});
        return;
      }
      Json value = Json::parse(response.Body, nullptr, false);
      if (value.is_discarded()) {
        done({false, Json(), "the answer is not JSON"});
        return;
      }
      done({true, std::move(value), {}});
    }));
  }));
}

}  // namespace freecell::services
