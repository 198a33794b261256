/*
 * Builds the service addresses and the key from the environment or the build's defaults, and
 * judges whether they are usable. Both FromBuild and WithServer strip trailing slashes, so a path
 * can be appended with its own slash. Problem and IsLoopback share the same address check.
 */
#include "services/online/OnlineSettings.h"

#include <cstdlib>

#include "online/OnlineDefaults.h"

namespace freecell::services {
namespace {

std::string FromEnvironment(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset, so it cannot blank out a default.
  return value && *value ? std::string(value) : fallback;
}

std::string WithoutTrailingSlash(std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

bool IsHttpAddress(const std::string& base) {
  const auto rest = base.starts_with("http://") ? base.substr(7) : base.starts_with("https://") ? base.substr(8) : "";
  return !rest.empty() && rest.find_first_of(" ?#") == std::string::npos;
}

// The host part of an http(s) address.
std::string HostOf(const std::string& base) {
  // The address must contain "//", so callers check it with IsHttpAddress first.
  std::string rest = base.substr(base.find("//") + 2);
  rest = rest.substr(0, rest.find('/'));
  // Brackets are handled before the port, as an IPv6 host has colons of its own: "[::1]:8080"
  // gives "::1".
  if (rest.starts_with("[")) return rest.substr(1, rest.find(']') - 1);
  return rest.substr(0, rest.find(':'));
}

}  // namespace

OnlineSettings OnlineSettings::FromBuild() {
  OnlineSettings settings;
  settings.AuthBase = WithoutTrailingSlash(FromEnvironment("FREECELL_ONLINE_AUTH_BASE", FREECELL_ONLINE_BASE_DEFAULT));
  settings.TokenBase = WithoutTrailingSlash(FromEnvironment("FREECELL_ONLINE_TOKEN_BASE", FREECELL_ONLINE_BASE_DEFAULT));
  settings.DbBase = WithoutTrailingSlash(FromEnvironment("FREECELL_ONLINE_DB_BASE", FREECELL_ONLINE_BASE_DEFAULT));
  settings.EventsBase =
      WithoutTrailingSlash(FromEnvironment("FREECELL_ONLINE_EVENTS_BASE", FREECELL_ONLINE_BASE_DEFAULT));
  settings.ApiKey = FromEnvironment("FREECELL_API_KEY", FREECELL_API_KEY_DEFAULT);
  return settings;
}

OnlineSettings OnlineSettings::WithServer(const std::string& base) const {
  OnlineSettings settings = *this;
  settings.AuthBase = settings.TokenBase = settings.DbBase = settings.EventsBase = WithoutTrailingSlash(base);
  return settings;
}

std::string OnlineSettings::Problem() const {
  for (const std::string* base : {&AuthBase, &TokenBase, &DbBase}) {
    if (!IsHttpAddress(*base)) return "not an http(s) address: \"" + *base + "\"";
  }
  if (ApiKey.empty()) return "no API key";
  return {};
}

bool OnlineSettings::IsLoopback() const {
  for (const std::string* base : {&AuthBase, &TokenBase, &DbBase}) {
    if (!IsHttpAddress(*base)) return false;
    const std::string host = HostOf(*base);
    if (host != "localhost" && host != "::1" && !host.starts_with("127.")) return false;
  }
  return true;
}

}  // namespace freecell::services
