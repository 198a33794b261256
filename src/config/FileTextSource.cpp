/*
 * Maps a table name to a path below the root folder and checks, reads or describes the file there.
 * The three public methods share PathOf, so the path in a log message is the one that was tried.
 */
#include "config/FileTextSource.h"

#include <system_error>

#include "base/BoundedRead.h"
#include "base/Log.h"

namespace freecell {

std::filesystem::path FileTextSource::PathOf(std::string_view name) const {
  // "/MapConfig.csv" names a file of this folder, not of the file system's root.
  while (!name.empty() && (name.front() == '/' || name.front() == '\\')) name.remove_prefix(1);
  // Joining with an absolute path would discard root_, hence the stripping of leading separators
  // above.
  return root_ / std::filesystem::path(std::string(name));
}

bool FileTextSource::Exists(std::string_view name) const {
  std::error_code error;
  // The error_code overload does not throw; a path that cannot be examined counts as absent.
  return std::filesystem::is_regular_file(PathOf(name), error);
}

std::optional<std::string> FileTextSource::ReadText(std::string_view name) const {
  const std::filesystem::path path = PathOf(name);
  BoundedRead read = ReadRegularFile(path, kMaxTableBytes);
  switch (read.status) {
    case BoundedRead::Status::Missing:
      Log::Error("Cannot open " + path.string() + ": there is no such file");
      return std::nullopt;
    case BoundedRead::Status::Failed:
      Log::Error("Cannot read " + path.string() + ": " + read.error);
      return std::nullopt;
    case BoundedRead::Status::Read:
      break;
  }
  return std::move(read.content);
}

std::string FileTextSource::Describe(std::string_view name) const { return PathOf(name).string(); }

}  // namespace freecell
