/*
 * Joins folder and file name as plain text, because the names start with a slash and path's
 * operator/ would let such a name replace the folder.
 */
#include "persistence/FilePaths.h"

#include <stdexcept>
#include <string>

namespace freecell {

std::filesystem::path FilePaths::In(const std::filesystem::path& dataFolder, std::string_view name) {
  std::string folder = dataFolder.string();
  if (folder.empty()) {
    throw std::invalid_argument("FilePaths::In: the private data folder is empty; pass the platform's folder");
  }
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  // The loop keeps a lone "/", which would double the slash that starts the name.
  if (folder == "/") folder.clear();
  return std::filesystem::path(folder + std::string(name));
}

}  // namespace freecell
