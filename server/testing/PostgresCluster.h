#pragma once
// A throw-away PostgreSQL cluster for tests and the load program: initdb in
// a temporary folder, pg_ctl start on a free loopback port (as the
// "postgres" user through runuser when we are root, since PostgreSQL will
// not run as root), and pg_ctl stop plus the folder removed when it goes.
// Trust authentication, loopback only, nothing kept.
//
// The stop is left to a small watcher process that waits on a pipe from
// this one: it stops the cluster however this process ends, a crash or an
// abort included, so no database outlives its test.

#include <filesystem>
#include <string>

namespace freecell::server::testing {

class PostgresCluster {
 public:
  // Throws std::runtime_error saying what is missing (the postgresql package,
  // the postgres user) or where the server's log is.
  PostgresCluster();
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  int Port() const { return port_; }
  // A connection URL for `database` (made by CreateDatabase).
  std::string Url(const std::string& database) const;
  // A fresh, empty database; its name is [a-z0-9_] only.
  std::string CreateDatabase(const std::string& name);

 private:
  void StartWatcher();

  std::filesystem::path folder_;
  std::filesystem::path bin_;
  bool asPostgresUser_ = false;
  int port_ = 0;
  int watcherPipe_ = -1;  // its closing tells the watcher to clean up
  int watcherPid_ = -1;
};

// One cluster for the whole test program, started on first use and stopped
// when the program ends.
PostgresCluster& SharedPostgresCluster();

}  // namespace freecell::server::testing
