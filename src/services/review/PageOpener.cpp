/*
 * Checks an address, then starts the opener program as a child process and returns without waiting
 * for it. A detached thread collects the child's exit status later, so a true result means
 * started, not shown.
 */
#include "services/review/PageOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "base/Log.h"

extern char** environ;

namespace freecell::services {

bool XdgPageOpener::IsWebAddress(const std::string& url) {
  if (url.size() > 2048) return false;
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web || url.size() <= (url.starts_with("https://") ? 8u : 7u)) return false;
  return std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

bool XdgPageOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("Not opening \"" + url.substr(0, 80) + "\": only http(s) addresses without spaces are opened");
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The argument list takes non-const pointers, so it points into local copies, which must live
  // until the spawn call returns.
  std::string program = program_;
  std::string address = url;
  std::vector<char*> argv{program.data(), address.data(), nullptr};
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Error("Cannot run " + program_ + " to open the store page (is it installed?)");
    return false;
  }
  // The browser may take a while to hand over; the game does not wait for it.
  std::thread([pid] {
    // Without this wait the ended child would stay a zombie. A signal can interrupt the wait,
    // hence the retry on EINTR.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace freecell::services
