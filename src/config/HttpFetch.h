#pragma once
// One blocking GET over libcurl, for the maintenance tools.

#include <string>

namespace freecell {

struct FetchResult {
  bool Ok = false;
  std::string Body;
  std::string Error;  // why it failed, for the log
};

// http, https and file addresses; redirects are followed over http(s) only.
// An HTTP error status is a failure: its page is not the file asked for.
FetchResult HttpGet(const std::string& address);

}  // namespace freecell
