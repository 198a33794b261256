#pragma once
// A request as the handlers see it (the HTTP layer fills it in) and the
// reply they give back, with the error shapes of the REST dialect we speak:
// database errors are {"error": text}, account errors carry a code word.

#include <map>
#include <string>
#include <string_view>

#include "BoundedJson.h"

namespace freecell::server {

struct ApiRequest {
  std::string Method;
  std::string Path;  // percent-decoded, without the query
  std::multimap<std::string, std::string> Params;
  std::string Body;
  std::string ContentType;
  std::string Authorization;
  std::string RemoteAddress;

  // The first value of a parameter, or nothing.
  const std::string* Param(const std::string& name) const {
    const auto it = Params.find(name);
    return it == Params.end() ? nullptr : &it->second;
  }
};

struct Reply {
  int Status = 200;
  std::string Body;  // JSON text; empty with 204

  static Reply Of(int status, const Json& body) { return {status, body.dump()}; }
  static Reply NoContent() { return {204, {}}; }
  static Reply Error(int status, std::string_view text) { return Of(status, Json{{"error", text}}); }
  // The account endpoints' shape: {"error": {"code", "message", "errors": [...]}}.
  static Reply AccountError(int status, std::string_view code) {
    return Of(status, Json{{"error",
                            {{"code", status},
                             {"message", code},
                             {"errors", Json::array({{{"message", code}, {"domain", "global"}, {"reason", "invalid"}}})}}}});
  }
};

// The texts clients look for.
namespace ErrorText {
inline constexpr std::string_view PermissionDenied = "Permission denied";
inline constexpr std::string_view TokenExpired = "Auth token is expired";
inline constexpr std::string_view InvalidJson = "Invalid data; couldn't parse JSON object, array, or value.";
inline constexpr std::string_view InvalidPath = "Invalid path: Invalid token in path";
inline constexpr std::string_view TooDeep = "Invalid data; JSON is nested too deeply.";
inline constexpr std::string_view TooManyWrites = "Too many writes; try again later.";
inline constexpr std::string_view Internal = "Internal server error.";
}  // namespace ErrorText

}  // namespace freecell::server
