/*
 * Copies a name one UTF-8 sequence at a time, filtering as it goes. The limit counts the
 * characters kept, not bytes, so 32 four-byte characters give 128 bytes.
 */
#include "services/online/PlainName.h"

namespace freecell::services {
namespace {

// The length of the valid UTF-8 sequence at `text[i]`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte's top bits give the length: 0xE2 >> 4 is 0xE, so 3. A stray continuation byte
  // such as 0x80 matches nothing and gives 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  // Otherwise C0 BC, a two-byte spelling of "<", would slip past the comparison in PlainName.
  if (length == 2 && lead < 0xC2) return 0;  // overlong
  return length;
}

}  // namespace

std::string PlainName(std::string_view name) {
  std::string plain;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size() && characters < kMaxNameCharacters;) {
    const std::size_t length = SequenceLength(name, i);
    if (length == 0) {
      ++i;  // a broken byte is dropped
      continue;
    }
    const std::string_view sequence = name.substr(i, length);
    i += length;
    const auto first = static_cast<unsigned char>(sequence[0]);
    // The two-byte case covers U+0080 to U+009F: C2 9F goes, C2 A0 stays.
    const bool control = first < 0x20 || first == 0x7F ||
                         (length == 2 && first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0);
    if (control) continue;
    if (sequence == "<") {
      plain += "\u2039";
    } else if (sequence == ">") {
      plain += "\u203A";
    } else {
      plain += sequence;
    }
    ++characters;
  }
  return plain;
}

std::string DefaultName(std::string_view idUser) {
  return "Player-" + std::string(idUser.substr(idUser.size() > 4 ? idUser.size() - 4 : 0));
}

}  // namespace freecell::services
