// The browser build has no blocking download (the page's fetch only answers
// between frames); the maintenance tools that use HttpGet are desktop tools.
#include "config/HttpFetch.h"

namespace freecell {

FetchResult HttpGet(const std::string& address) {
  FetchResult result;
  result.Error = "no blocking download in the browser build (" + address + ")";
  return result;
}

}  // namespace freecell
