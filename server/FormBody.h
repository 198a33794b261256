#pragma once
// An "application/x-www-form-urlencoded" body: name=value pairs joined by
// "&", "+" for a space, %XX escapes.

#include <map>
#include <string>
#include <string_view>

namespace freecell::server::FormBody {

std::multimap<std::string, std::string> Parse(std::string_view body);
// The first value of `name`, or the empty text.
std::string Value(const std::multimap<std::string, std::string>& form, const std::string& name);
// Undoes %XX and "+"; a broken escape is kept as it is.
std::string Decode(std::string_view text);

}  // namespace freecell::server::FormBody
