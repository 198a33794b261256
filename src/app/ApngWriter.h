#pragma once
// Puts PNG frames of one size together as an animated PNG, so a headless
// recording can be watched in any browser. The frames' pixel data is copied
// as it is (no re-encoding); the first frame is also what a plain PNG
// viewer shows.
#include <filesystem>
#include <string>
#include <vector>

namespace freecell::app {

struct ApngResult {
  bool Ok = false;
  std::string Error;  // what went wrong, when not Ok
};

// Every frame shows for 1 / fps seconds; the animation loops for ever.
ApngResult WriteApng(const std::vector<std::filesystem::path>& frames, int fps, const std::filesystem::path& out);

}  // namespace freecell::app
