// The name sent with scores: what is kept, what is refused, and that it
// lives in the profile.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"

namespace freecell {
namespace {

TEST(UserNameTest, KeepsPlainNamesAndRefusesTheRest) {
  testing::ModelWorld world;
  world.P().GetProfileSynceLocal();
  world.M().UserName = "Before";
  const struct {
    const char* name;
    std::string typed;
    const char* kept;  // null: refused
  } cases[] = {
      {"plain", "Ann", "Ann"},
      {"trimmed", "  Bo  Lee ", "Bo  Lee"},
      {"sixteen letters", "abcdefghijklmnop", "abcdefghijklmnop"},
      {"accented, counted as characters", "\u00C9lodie \u00C5s\u00E9n-K\u00F6hl", "\u00C9lodie \u00C5s\u00E9n-K\u00F6hl"},
      {"tags stay text", "<b>Kim</b>", "<b>Kim</b>"},
      {"empty", "", nullptr},
      {"spaces only", "   ", nullptr},
      {"seventeen letters", "abcdefghijklmnopq", nullptr},
      {"a tab", "An\tn", nullptr},
      {"a line break", "Ann\nLee", nullptr},
      {"a C1 control", "Ann\xC2\x85", nullptr},
      {"broken UTF-8", "Ann\xC3", nullptr},
  };
  std::string expected = "Before";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(world.P().RequestChangeUserName(c.typed), c.kept != nullptr);
    if (c.kept) expected = c.kept;
    EXPECT_EQ(world.M().UserName, expected);
  }
  world.Restart();
  world.M().UserName = "Player-0001";  // the default the app gives before the load
  world.P().GetProfileSynceLocal();
  EXPECT_EQ(world.M().UserName, expected) << "kept with the profile";
}

}  // namespace
}  // namespace freecell
