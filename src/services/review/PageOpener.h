#pragma once
// Opens a web page in the player's browser. The desktop one runs
// `xdg-open URL` directly (posix_spawnp, no shell, so nothing in the address
// is ever read as a command), with its output to /dev/null, and reaps it.
// Only plain http(s) addresses are opened.

#include <string>

namespace freecell::services {

class PageOpener {
 public:
  virtual ~PageOpener() = default;
  // False when the page could not be handed over (logged).
  virtual bool Open(const std::string& url) = 0;
};

class XdgPageOpener final : public PageOpener {
 public:
  // `program`: found on PATH ("xdg-open").
  explicit XdgPageOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool Open(const std::string& url) override;

  // An http(s) address of at most 2048 printable ASCII characters with no spaces.
  static bool IsWebAddress(const std::string& url);

 private:
  std::string program_;
};

}  // namespace freecell::services
