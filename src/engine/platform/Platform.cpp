/*
 * Asks SDL for the private folder and copies the answer into a std::string, since SDL allocates
 * the C string and SDL_free must release it.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include "base/Log.h"

namespace freecell::engine {

std::string PrivateDataFolder(const std::string& organisation, const std::string& application) {
  char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
  if (path == nullptr) {
    Log::Error(std::string("No private data folder: ") + SDL_GetError() + "; check HOME or XDG_DATA_HOME");
    return {};
  }
  std::string folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace freecell::engine
