#include "ServerOptions.h"

#include <charconv>
#include <cstdlib>

namespace freecell::server {
namespace {

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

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
  if (s.ApiKey.empty()) s.ApiKey = defaultApiKey;
  s.SecretFile = FromEnvironment("FREECELL_TOKEN_SECRET_FILE");

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.Help = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      options.Error = arg + " needs a value";
      return options;
    }
    const std::string& value = args[++i];
    std::int64_t number = 0;
    auto numberAtLeast = [&](std::int64_t min) {
      if (ToNumber(value, min, number)) return true;
      options.Error = arg + " needs a whole number of at least " + std::to_string(min);
      return false;
    };
    if (arg == "--data") {
      s.DataFolder = value;
    } else if (arg == "--postgres") {
      s.PostgresUrl = value;
    } else if (arg == "--host") {
      s.Host = value;
    } else if (arg == "--port") {
      if (!numberAtLeast(0)) return options;
      if (number > 65535) {
        options.Error = "--port must be at most 65535";
        return options;
      }
      s.Port = static_cast<int>(number);
    } else if (arg == "--api-key") {
      s.ApiKey = value;
    } else if (arg == "--secret-file") {
      s.SecretFile = value;
    } else if (arg == "--token-seconds") {
      if (!numberAtLeast(1)) return options;
      s.TokenSeconds = number;
    } else if (arg == "--threads") {
      if (!numberAtLeast(1)) return options;
      s.Limits.Threads = static_cast<std::size_t>(number);
    } else if (arg == "--signups-per-minute") {
      if (!numberAtLeast(1)) return options;
      s.Limits.SignUpsPerMinute = number;
    } else if (arg == "--writes-per-minute") {
      if (!numberAtLeast(1)) return options;
      s.Limits.WritesPerMinute = number;
    } else if (arg == "--max-accounts") {
      if (!numberAtLeast(1)) return options;
      s.Limits.MaxAccounts = number;
    } else {
      options.Error = "unknown option " + arg;
      return options;
    }
  }
  if (!options.Help && s.DataFolder.empty() && s.PostgresUrl.empty()) {
    options.Error = "give --data DIR (SQLite) or --postgres URL";
  }
  return options;
}

}  // namespace freecell::server
