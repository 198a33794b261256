#pragma once
// UTF-8 checks for text that arrives from files (tables, save files, paths)
// before it reaches something that insists on UTF-8, such as a JSON answer.

#include <cstddef>
#include <optional>
#include <string_view>

namespace freecell {

// The offset of the first byte that does not belong to well-formed UTF-8
// (no overlong forms, no surrogates, nothing above U+10FFFF); none when the
// whole text is well formed.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);

inline bool IsValidUtf8(std::string_view text) { return !FirstInvalidUtf8(text).has_value(); }

}  // namespace freecell
