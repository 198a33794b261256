/*
 * Checks that FilePaths::In joins folder and file name with exactly one slash, however many the
 * folder ends with, and refuses an empty folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "persistence/FilePaths.h"

namespace freecell {
namespace {

TEST(FilePaths, NamesAreAppendedToTheFolder) {
  EXPECT_EQ(FilePaths::In("/data/app", FilePaths::Profile), "/data/app/1f0e92198362183612836123873126");
  EXPECT_EQ(FilePaths::In("/data/app/", FilePaths::Profile_backup), "/data/app/1f0e92198362183612836123873126_bk");
  EXPECT_EQ(FilePaths::In("rel//", FilePaths::DailyChallenge), "rel/1f0e92198362183612836123873126_123456");
  EXPECT_EQ(FilePaths::DailyChallenge_backup, FilePaths::DailyChallenge);
  // The root folder is itself the slash, which must neither vanish nor be doubled.
  EXPECT_EQ(FilePaths::In("/", FilePaths::Preferences), "/preferences.json");
  EXPECT_THROW(FilePaths::In("", FilePaths::Profile), std::invalid_argument);
}

}  // namespace
}  // namespace freecell
