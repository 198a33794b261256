/*
 * Turns the arguments and environment into settings, or into one error message. Environment values
 * and the default API key go in first, and options then overwrite them, so the command line wins
 * and a repeated option keeps its last value. Two tables tie each option name to a setter, one for
 * whole numbers with a range and one for plain text. Parsing stops at the first error, so callers
 * must check Error before using Settings.
 */
#include "ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

namespace freecell::server {
namespace {

// Also the largest value ToNumber can produce, so the upper check never refuses an option that
// uses it.
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

// An unset variable and an empty one look the same to the caller.
std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Accepts only text that is a number from end to end: "80x" stops early, "" and "+5" do not parse,
// and a value too big for 64 bits is an error. `out` is left alone on failure.
bool ToNumber(const std::string& text, std::int64_t min, std::int64_t& out) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min) return false;
  out = value;
  return true;
}

}  // namespace

const char* ServerOptions::Usage() {
  return "usage: freecell-server (--data DIR | --postgres URL) [--host ADDR] [--port N] [--api-key KEY]\n"
         "       [--secret-file PATH] [--token-seconds N] [--threads N] [--signups-per-minute N]\n"
         "       [--writes-per-minute N] [--max-accounts N]\n"
         "environment: FREECELL_POSTGRES_URL, FREECELL_API_KEY, FREECELL_TOKEN_SECRET_FILE\n";
}

ServerOptions ServerOptions::Parse(const std::vector<std::string>& args, const std::string& defaultApiKey) {
  ServerOptions options;
  ServerSettings& s = options.Settings;
  s.PostgresUrl = FromEnvironment("FREECELL_POSTGRES_URL");
  s.ApiKey = FromEnvironment("FREECELL_API_KEY");
  // An empty variable also falls back to the default, but an empty --api-key given later stays
  // empty, and ServerApp refuses it.
  if (s.ApiKey.empty()) s.ApiKey = defaultApiKey;
  s.SecretFile = FromEnvironment("FREECELL_TOKEN_SECRET_FILE");

  // The options that take a whole number, with its range and where it goes.
  struct NumberOption {
    const char* name;
    std::int64_t min;
    std::int64_t max;
    std::function<void(std::int64_t)> set;
  };
  // The setters write through `s` into `options`, so they are only valid during this call. The
  // casts lose nothing, because the range is checked before a setter runs.
  const NumberOption numbers[] = {
      {"--port", 0, 65535, [&](std::int64_t n) { s.Port = static_cast<int>(n); }},
      {"--token-seconds", 1, 7 * 24 * 3600, [&](std::int64_t n) { s.TokenSeconds = n; }},
      {"--threads", 1, 1024, [&](std::int64_t n) { s.Limits.Threads = static_cast<std::size_t>(n); }},
      {"--signups-per-minute", 1, kNoLimit, [&](std::int64_t n) { s.Limits.SignUpsPerMinute = n; }},
      {"--writes-per-minute", 1, kNoLimit, [&](std::int64_t n) { s.Limits.WritesPerMinute = n; }},
      {"--max-accounts", 1, kNoLimit, [&](std::int64_t n) { s.Limits.MaxAccounts = n; }},
  };
  const std::pair<const char*, std::function<void(const std::string&)>> texts[] = {
      {"--data", [&](const std::string& v) { s.DataFolder = v; }},
      {"--postgres", [&](const std::string& v) { s.PostgresUrl = v; }},
      {"--host", [&](const std::string& v) { s.Host = v; }},
      {"--api-key", [&](const std::string& v) { s.ApiKey = v; }},
      {"--secret-file", [&](const std::string& v) { s.SecretFile = v; }},
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so Help and Error can both be set.
      options.Help = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      options.Error = arg + " needs a value";
      return options;
    }
    // Steps past the value, so the loop's own increment lands on the next option. The value is
    // taken as it stands, even if it begins with dashes.
    const std::string& value = args[++i];
    bool known = false;
    for (const auto& [name, set] : texts) {
      if (arg != name) continue;
      set(value);
      known = true;
    }
    for (const NumberOption& option : numbers) {
      if (arg != option.name) continue;
      std::int64_t number = 0;
      // "--port 70000" parses and meets the minimum but exceeds 65535, so the message gives the
      // range 0 to 65535.
      if (!ToNumber(value, option.min, number) || number > option.max) {
        options.Error = arg + " needs a whole number from " + std::to_string(option.min) + " to " +
                        std::to_string(option.max);
        return options;
      }
      option.set(number);
      known = true;
    }
    if (!known) {
      options.Error = "unknown option " + arg;
      return options;
    }
  }
  // Checked after the loop because either source will do, and the URL may have come from the
  // environment. Asking for help needs neither.
  if (!options.Help && s.DataFolder.empty() && s.PostgresUrl.empty()) {
    options.Error = "give --data DIR (SQLite) or --postgres URL";
  }
  return options;
}

}  // namespace freecell::server
