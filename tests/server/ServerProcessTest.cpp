// The freecell-server program itself: its command line, its first line on
// standard output, the health check, and a clean stop on SIGTERM.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace freecell::server::testing {
namespace {

struct Process {
  pid_t pid = -1;
  int out = -1;  // standard output, to read from
};

Process Spawn(std::vector<std::string> args) {
  args.insert(args.begin(), FREECELL_SERVER_PROGRAM);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  Process process;
  if (posix_spawn(&process.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) process.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  process.out = pipeFds[0];
  return process;
}

// Up to the first newline, or the end of the output.
std::string FirstLine(int fd) {
  std::string line;
  char c;
  while (read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
  return line;
}

// The port of a first line "listening on 127.0.0.1:<port> (sqlite, schema <n>)",
// or none when the line is anything else. (Not <regex>: GCC 12 cannot build
// it warning-free in the optimised test build.)
std::optional<int> AnnouncedPort(const std::string& line) {
  const std::string prefix = "listening on 127.0.0.1:", middle = " (sqlite, schema ";
  auto digitsAt = [&](std::size_t from) {
    std::size_t end = from;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    return end;
  };
  if (!line.starts_with(prefix)) return std::nullopt;
  const std::size_t portEnd = digitsAt(prefix.size());
  if (portEnd == prefix.size() || line.compare(portEnd, middle.size(), middle) != 0) return std::nullopt;
  const std::size_t schemaEnd = digitsAt(portEnd + middle.size());
  if (schemaEnd == portEnd + middle.size() || line.substr(schemaEnd) != ")") return std::nullopt;
  return std::stoi(line.substr(prefix.size(), portEnd - prefix.size()));
}

int ExitCode(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ServerProcessTest, ServesOnTheAnnouncedPortAndStopsCleanly) {
  freecell::testing::TempFolder folder;
  Process server = Spawn({"--data", folder.Path().string(), "--port", "0", "--api-key", "process-key"});
  ASSERT_GT(server.pid, 0);
  const std::string line = FirstLine(server.out);
  const std::optional<int> port = AnnouncedPort(line);
  ASSERT_TRUE(port) << line;
  httplib::Client client("127.0.0.1", *port);
  const auto health = client.Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  const auto signUp = client.Post("/v1/accounts:signUp?key=process-key", "{}", "application/json");
  ASSERT_TRUE(signUp);
  EXPECT_EQ(signUp->status, 200);

  kill(server.pid, SIGTERM);
  EXPECT_EQ(ExitCode(server.pid), 0);
  close(server.out);
  for (const char* file : {"freecell.sqlite3", "token-secret"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(std::filesystem::status(folder.Path() / file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
}

TEST(ServerProcessTest, AWrongCommandLineSaysSoAndExits) {
  const std::vector<std::vector<std::string>> wrong = {
      {},                                  // no storage
      {"--data"},                          // no value
      {"--data", "/tmp", "--port", "x"},   // not a number
      {"--data", "/tmp", "--port", "70000"},
      {"--data", "/tmp", "--bogus", "1"},
  };
  for (const auto& args : wrong) {
    Process process = Spawn(args);
    ASSERT_GT(process.pid, 0);
    EXPECT_EQ(ExitCode(process.pid), 2) << (args.empty() ? "(none)" : args.back());
    close(process.out);
  }
}

}  // namespace
}  // namespace freecell::server::testing
