#include "PostgresCluster.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "PostgresConnection.h"

namespace freecell::server::testing {
namespace {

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
    const int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
  std::string pattern = (std::filesystem::temp_directory_path() / "freecell-pg-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder for the cluster");
  folder_ = pattern;
  asPostgresUser_ = geteuid() == 0;
  if (asPostgresUser_) {
    const passwd* user = getpwnam("postgres");
    if (!user) throw std::runtime_error("running as root needs the postgres user (package postgresql)");
    if (::chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("cannot chown the cluster folder");
  }
  const auto as = [this](std::vector<std::string> args) {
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
  for (int attempt = 0; attempt < 5 && !started_; ++attempt) {
    port_ = FreeLoopbackPort();
    const std::string options = "-c listen_addresses=127.0.0.1 -p " + std::to_string(port_) + " -k " +
                                folder_.string() + " -c fsync=off -c max_connections=300";
    started_ = Run(as({(bin_ / "pg_ctl").string(), "start", "-w", "-s", "-D", data.string(), "-l", log.string(), "-o",
                       options}),
                   folder_ / "pg_ctl.log") == 0;
  }
  if (!started_) throw std::runtime_error("pg_ctl start failed; see " + log.string());
}

PostgresCluster::~PostgresCluster() {
  if (started_) {
    std::vector<std::string> args = {(bin_ / "pg_ctl").string(), "stop", "-s", "-w", "-m", "immediate", "-D",
                                     (folder_ / "data").string()};
    if (asPostgresUser_) args.insert(args.begin(), {"runuser", "-u", "postgres", "--"});
    Run(args, folder_ / "pg_ctl.log");
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string PostgresCluster::Url(const std::string& database) const {
  return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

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
  static PostgresCluster cluster;
  return cluster;
}

}  // namespace freecell::server::testing
