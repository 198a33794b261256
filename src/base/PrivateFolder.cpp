/*
 * Walks up from the wanted folder to the nearest existing ancestor, then makes the missing levels
 * downwards and checks the result.
 */
#include "base/PrivateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace freecell {

bool CreatePrivateFolder(const std::filesystem::path& folder, std::string* error) {
  auto fail = [&](const std::filesystem::path& where, const std::string& why) {
    if (error != nullptr) *error = where.string() + ": " + why;
    return false;
  };
  // The missing folders, outermost first.
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  // With only /a present, /a/b/c collects /a/b, then /a/b/c. A relative path ends at an empty
  // parent, a root at itself.
  for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, ec);
       at = at.parent_path()) {
    missing.insert(missing.begin(), at);
    if (at == at.parent_path()) break;
  }
  for (const std::filesystem::path& part : missing) {
    // mkdir applies the umask, which may only take bits away from 0700.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return fail(part, std::strerror(errno));
  }
  // EEXIST passes above even when a plain file holds the name, so the type is checked here.
  if (!std::filesystem::is_directory(folder, ec)) return fail(folder, "it is not a folder");
  return true;
}

}  // namespace freecell
