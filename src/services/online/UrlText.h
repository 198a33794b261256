#pragma once
// Percent-encoding for query values and form bodies: every byte but the
// unreserved ones (letters, digits, "-._~") becomes %XX.

#include <string>
#include <string_view>

namespace freecell::services {

std::string UrlEncode(std::string_view text);

}  // namespace freecell::services
