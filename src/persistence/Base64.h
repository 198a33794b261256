#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) for save files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace freecell::Base64 {

std::string Encode(const std::vector<std::uint8_t>& bytes);

// Nothing when the text is not Base64 (the empty text is zero bytes). Whitespace around the text is allowed
// (an editor may add a final newline); whitespace inside it is not.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace freecell::Base64
