/*
 * Resolves an extensionless resource name to a file under the root and reads it with a size limit.
 * Exists and ReadText both go through FileOf, so they apply the same path rules and search order.
 */
#include "config/ResourceFolder.h"

#include "base/BoundedRead.h"
#include "base/Log.h"

namespace freecell {

std::optional<std::filesystem::path> ResourceFolder::FileOf(std::string_view name) const {
  const std::filesystem::path relative{std::string(name)};
  if (relative.is_absolute()) {
    Log::Error("Resource path " + std::string(name) + " must be relative to the data folder");
    return std::nullopt;
  }
  for (const auto& part : relative) {
    // Refuses ".." anywhere, even in "a/../b", which would stay inside the folder.
    if (part == "..") {
      Log::Error("Resource path " + std::string(name) + " leaves the data folder; it is not read");
      return std::nullopt;
    }
  }
  // The first match wins: the exact name comes before .txt, and .txt before .json.
  for (const char* extension : {"", ".txt", ".json"}) {
    std::filesystem::path file = root_ / relative;
    // Appends to the name instead of replacing an extension: "a.b" becomes "a.b.txt".
    file += extension;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> ResourceFolder::ReadText(std::string_view name) const {
  const std::optional<std::filesystem::path> file = FileOf(name);
  if (!file) return std::nullopt;
  BoundedRead read = ReadRegularFile(*file, kMaxDealFileBytes);
  if (read.status != BoundedRead::Status::Read) {
    Log::Error("Cannot read " + file->string() + (read.error.empty() ? "" : ": " + read.error));
    return std::nullopt;
  }
  return std::move(read.content);
}

// Joins the name without searching, so the text carries no added extension.
std::string ResourceFolder::Describe(std::string_view name) const { return (root_ / std::string(name)).string(); }

}  // namespace freecell
