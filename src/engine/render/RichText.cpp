/*
 * Walks the text once, gathering characters until a tag changes the colour, then emits them as a
 * run. Open colours sit on a stack whose top colours the next run, so a closing tag returns to the
 * enclosing colour. Stripping reuses the same walk and joins the runs, so both agree on what
 * counts as a tag.
 */
#include "engine/render/RichText.h"

namespace freecell::engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

std::vector<TextRun> ParseColorTags(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  // The bottom entry, base, is never popped, so stack.back() is valid even after a stray closing
  // tag.
  std::vector<Color> stack{base};
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    if (!runs.empty() && runs.back().color == stack.back()) {
      runs.back().text += current;
    } else {
      runs.push_back({current, stack.back()});
    }
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
          value = value.substr(1, value.size() - 2);
        }
        if (auto color = ParseHexColor(value)) {
          // The gathered text belongs to the old colour, so flush before the push.
          flush();
          stack.push_back(*color);
          i += end + 1;
          continue;
        }
      }
    } else if (rest.starts_with(kClose) && stack.size() > 1) {
      flush();
      stack.pop_back();
      i += kClose.size();
      continue;
    }
    current += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string StripColorTags(std::string_view text) {
  std::string out;
  for (const TextRun& run : ParseColorTags(text, Color::Black())) out += run.text;
  return out;
}

}  // namespace freecell::engine
