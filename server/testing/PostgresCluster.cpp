/*
 * Builds a cluster in a fixed order: find the PostgreSQL programs, make the folder, start the
 * watcher, run initdb, then start the server on a free port. The watcher comes before initdb so
 * that a failure in any later step still gets cleaned up. It is tied to this process only by a
 * pipe, whose write end stays open until the destructor closes it or the process ends.
 * CreateDatabase and Url can be used once the constructor has returned.
 */
#include "PostgresCluster.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "PostgresConnection.h"

// POSIX leaves this declaration to the program. The watcher gets this environment, PATH included.
extern char** environ;

namespace freecell::server::testing {
namespace {

// Takes the version folder whose path sorts last as text among those holding initdb, so 16 wins
// over 15. The error_code form turns a missing root into an empty loop, which ends in the message
// below instead of a filesystem exception.
std::filesystem::path FindBinFolder() {
  const std::filesystem::path root = "/usr/lib/postgresql";
  std::filesystem::path best;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
    if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path() > best) best = entry.path();
  }
  if (best.empty()) {
    throw std::runtime_error("initdb not found under /usr/lib/postgresql: run scripts/setup (package postgresql)");
  }
  return best / "bin";
}

// Runs a program without a shell; its output goes to `logFile`. The exit code.
int Run(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Appending keeps the output of earlier attempts when pg_ctl runs several times. If the open
    // fails, the program still runs and writes to the parent's output.
    const int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if execvp failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent; 127 is the shell's code for a command not found.
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program killed by a signal has no exit code; -1 keeps it from passing as success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binding to port 0 lets the kernel pick a free port, and getsockname tells which. The port is
// only known to have been free: closing the socket releases it, hence the retries in the
// constructor.
int FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot find a free loopback port");
  }
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace

PostgresCluster::PostgresCluster() : bin_(FindBinFolder()) {
  // mkdtemp replaces the X's in the string itself and creates the folder for its owner only, which
  // is why it has to be handed to the postgres user below when running as root.
  std::string pattern = (std::filesystem::temp_directory_path() / "freecell-pg-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder for the cluster");
  folder_ = pattern;
  asPostgresUser_ = geteuid() == 0;
  if (asPostgresUser_) {
    const passwd* user = getpwnam("postgres");
    if (!user) throw std::runtime_error("running as root needs the postgres user (package postgresql)");
    if (::chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("cannot chown the cluster folder");
  }
  // From here on the watcher removes the folder, and stops the cluster once it runs.
  StartWatcher();
  const auto as = [this](std::vector<std::string> args) {
    // The "--" ends runuser's own options, so flags such as -D reach the PostgreSQL program.
    if (asPostgresUser_) args.insert(args.begin(), {"runuser", "-u", "postgres", "--"});
    return args;
  };
  const std::filesystem::path data = folder_ / "data";
  const std::filesystem::path log = folder_ / "server.log";
  if (Run(as({(bin_ / "initdb").string(), "-D", data.string(), "-A", "trust", "-U", "postgres", "-E", "UTF8",
              "--no-sync"}),
          folder_ / "initdb.log") != 0) {
    throw std::runtime_error("initdb failed; see " + (folder_ / "initdb.log").string());
  }
  // The port may be taken between choosing and starting: try a few.
  bool started = false;
  for (int attempt = 0; attempt < 5 && !started; ++attempt) {
    port_ = FreeLoopbackPort();
    // -k puts the Unix socket in the cluster's own folder, so the system's socket folder is not
    // needed. Turning fsync off trades durability for speed, which suits data that is thrown away.
    const std::string options = "-c listen_addresses=127.0.0.1 -p " + std::to_string(port_) + " -k " +
                                folder_.string() + " -c fsync=off -c max_connections=300";
    // With -w, pg_ctl returns only when the server is ready or has failed, so exit code 0 means it
    // can be connected to.
    started = Run(as({(bin_ / "pg_ctl").string(), "start", "-w", "-s", "-D", data.string(), "-l", log.string(), "-o",
                      options}),
                  folder_ / "pg_ctl.log") == 0;
  }
  if (!started) throw std::runtime_error("pg_ctl start failed; see " + log.string());
}

// The script blocks in cat until the pipe ends. It stops the server only if postmaster.pid exists,
// so it also works when initdb or the start failed, and then removes the folder.
void PostgresCluster::StartWatcher() {
  int fds[2];
  // O_CLOEXEC keeps the write end out of every program started from here. A PostgreSQL server or
  // watcher that inherited it would hold the pipe open, and cat would never see its end.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make the watcher's pipe");
  // It ignores the signals a terminal sends the whole group, and acts when
  // the pipe ends: when this process closes it or dies. The paths travel as
  // arguments, never inside the script.
  static constexpr const char* kScript =
      "trap '' INT TERM HUP; cat >/dev/null;"
      " if [ -f \"$2/postmaster.pid\" ]; then"
      "   if [ \"$4\" = yes ]; then runuser -u postgres -- \"$3\" stop -s -w -m immediate -D \"$2\";"
      "   else \"$3\" stop -s -w -m immediate -D \"$2\"; fi;"
      " fi >/dev/null 2>&1; rm -rf \"$1\"";
  const std::string folder = folder_.string();
  const std::string data = (folder_ / "data").string();
  const std::string pgCtl = (bin_ / "pg_ctl").string();
  const std::string asPostgres = asPostgresUser_ ? "yes" : "no";
  // After the script, sh takes "watcher" as $0, then the folder as $1, the data folder as $2,
  // pg_ctl as $3 and yes or no as $4. The order must match the script.
  std::vector<std::string> args = {"sh", "-c", kScript, "watcher", folder, data, pgCtl, asPostgres};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on standard input does not carry the close-on-exec flag, so it survives into sh while
  // both original ends close.
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, "sh", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (spawned != 0) {
    ::close(fds[1]);
    throw std::runtime_error("cannot start the cluster's watcher");
  }
  watcherPipe_ = fds[1];
  watcherPid_ = pid;
}

PostgresCluster::~PostgresCluster() {
  if (watcherPipe_ < 0) return;
  ::close(watcherPipe_);
  // Waits for the watcher to exit, so its stop and removal have run by the time the destructor
  // returns.
  int status = 0;
  while (waitpid(watcherPid_, &status, 0) < 0 && errno == EINTR) {
  }
}

std::string PostgresCluster::Url(const std::string& database) const {
  return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

// Connects to the "postgres" database that initdb made, because creating a database needs a
// connection to an existing one.
std::string PostgresCluster::CreateDatabase(const std::string& name) {
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
      throw std::invalid_argument("database names are [a-z0-9_]");
    }
  }
  // CREATE DATABASE takes no parameters; the name was checked above.
  PostgresConnection admin(Url("postgres"));
  admin.ExecuteScript("CREATE DATABASE " + name);
  return name;
}

PostgresCluster& SharedPostgresCluster() {
  // Built on the first call, even if threads race for it. If the constructor throws, the next call
  // tries again.
  static PostgresCluster cluster;
  return cluster;
}

}  // namespace freecell::server::testing
