#pragma once
// The command line of freecell-server, with the environment filling in what
// should not appear in a process listing (the PostgreSQL URL may hold a
// password):
//   --data DIR             SQLite folder (and the token secret by default)
//   --postgres URL         PostgreSQL instead      env FREECELL_POSTGRES_URL
//   --host ADDR --port N   where to listen (127.0.0.1:8765; port 0: any free)
//   --api-key KEY          the key clients send    env FREECELL_API_KEY
//   --secret-file PATH     the token secret        env FREECELL_TOKEN_SECRET_FILE
//   --token-seconds N      ID token lifetime (3600)
//   --threads N  --signups-per-minute N  --writes-per-minute N  --max-accounts N

#include <optional>
#include <string>
#include <vector>

#include "ServerSettings.h"

namespace freecell::server {

struct ServerOptions {
  ServerSettings Settings;
  std::string Error;  // set when the command line is wrong
  bool Help = false;

  static ServerOptions Parse(const std::vector<std::string>& args, const std::string& defaultApiKey);
  static const char* Usage();
};

}  // namespace freecell::server
