#pragma once
// Text with colour tags: "<color=#FF0000>red</color> plain". Tags nest; an
// unknown or malformed tag is kept as plain text so nothing silently vanishes.

#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace freecell::engine {

struct TextRun {
  std::string text;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` into runs of one colour each; untagged text has `base`.
std::vector<TextRun> ParseColorTags(std::string_view text, Color base);

// The text without its colour tags.
std::string StripColorTags(std::string_view text);

}  // namespace freecell::engine
