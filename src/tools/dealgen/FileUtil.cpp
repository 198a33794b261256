/*
 * Reads and replaces whole files in binary mode, so line endings pass through unchanged.
 */
#include "tools/dealgen/FileUtil.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/Log.h"

namespace freecell::tools {

namespace fs = std::filesystem;

bool WriteFileAtomic(const std::string& path, const std::string& text) {
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) {
    Log::Error("Cannot create folder " + target.parent_path().string() + ": " + ec.message());
    return false;
  }
  // The temporary file sits beside the target, so the rename stays within one folder.
  const fs::path temp = target.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings buffered write errors to light before the old file is replaced; the
    // enclosing block then closes the stream ahead of the rename.
    out.flush();
    if (!out) {
      Log::Error("Cannot write " + temp.string() + " (disk full or no permission?)");
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    Log::Error("Cannot replace " + path + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file gives an empty string: inserting nothing sets the fail state of `text`, which is
  // not tested.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace freecell::tools
