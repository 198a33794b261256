#pragma once
// File helpers of the tools: whole-file reads and atomic writes (temp file + rename), so an
// interrupted run never leaves a half-written deal file or table behind.

#include <optional>
#include <string>

namespace freecell::tools {

// Creates missing parent folders. Logs and returns false on failure.
bool WriteFileAtomic(const std::string& path, const std::string& text);
// Nothing when the file cannot be read (not logged: callers say what was missing).
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace freecell::tools
