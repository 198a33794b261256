// Names from other players reach text views that read colour tags.
#include <gtest/gtest.h>

#include "services/online/PlainName.h"

namespace freecell::services {
namespace {

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(PlainNameTest, Cases) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  // Only the escape byte goes, so its "[0m" stays as plain text. In the broken UTF-8 case, \xC3
  // opens a two-byte sequence that B does not finish; the literal is split so that B is not read
  // as another hex digit. The last cut keeps 20 + 12 = 32 characters, which are 44 bytes.
  const Case cases[] = {
      {"plain", "Ann", "Ann"},
      {"colour tag", "<color=#FF0000>Red</color>", "\u2039color=#FF0000\u203ARed\u2039/color\u203A"},
      {"control characters", "A\nB\tC\x1b[0m", "ABC[0m"},
      {"C1 control", "A\u009bB", "AB"},
      {"accents kept", "Zo\u00e9 \u00c5sa", "Zo\u00e9 \u00c5sa"},
      {"broken UTF-8 dropped", std::string("A\xC3") + "B\xFF", "AB"},
      {"cut at 32 characters", std::string(40, 'x'), std::string(32, 'x')},
      {"cut counts characters, not bytes", std::string(20, 'x') + Repeat("\u00e9", 15),
       std::string(20, 'x') + Repeat("\u00e9", 12)},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlainName(c.in), c.out);
  }
}

}  // namespace
}  // namespace freecell::services
