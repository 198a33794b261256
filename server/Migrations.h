#pragma once
// The schema, as numbered steps applied in order and recorded in
// "schema_migrations". A server brings its database up to its own newest
// step at start; one that finds a newer database than it knows refuses to
// run on it. Steps are written in the SQL both engines share.

#include <string_view>
#include <vector>

#include "SqlConnection.h"

namespace freecell::server {

struct Migration {
  int Version;
  std::string_view Name;
  std::string_view Sql;
};

class Migrations {
 public:
  static const std::vector<Migration>& All();
  static int NewestVersion();
  // Applies what is missing in one transaction; returns the version reached.
  // Throws SqlError, or std::runtime_error for a database newer than this server.
  static int Apply(SqlConnection& connection);
};

}  // namespace freecell::server
