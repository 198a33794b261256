/*
 * Reads a text resource below the root folder, trying the path as given, then with .json, then
 * with .txt.
 */
#include "core/headless/DataSources.h"

#include <fstream>
#include <sstream>

#include "base/Log.h"

namespace freecell {

std::optional<std::string> DataFolderTextSource::ReadText(const std::string& path) const {
  const std::filesystem::path relative(path);
  if (relative.is_absolute()) {
    Log::Error("Resource path " + path + " must be relative to the data folder");
    return std::nullopt;
  }
  // Any ".." part is refused, even in a path like a/../b that would end up inside the folder.
  for (const auto& part : relative) {
    if (part == "..") {
      Log::Error("Resource path " + path + " leaves the data folder; it is not read");
      return std::nullopt;
    }
  }
  for (const char* extension : {"", ".json", ".txt"}) {
    std::filesystem::path file = root_ / relative;
    // Appends to the name and replaces nothing: Map_3 becomes Map_3.json.
    file += extension;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

}  // namespace freecell
