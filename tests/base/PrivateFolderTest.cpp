/*
 * Checks on the real file system that folders made for private data are open to their owner only,
 * while folders already there keep their mode. Failures must come back as false with a message.
 */
#include "base/PrivateFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
  // Zeroed first, so a failed stat gives mode 0, which matches none of the expected modes.
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(PrivateFolder, EveryFolderCreatedOnTheWayIsTheUsersAlone) {
  testing::TempFolder temp;
  // The umask belongs to the whole process, so it is put back right after the call, before an
  // assertion can leave the test. With 022 an ordinary new folder would get 0755, so 0700 must
  // come from the function.
  const mode_t previous = ::umask(022);
  const fs::path folder = temp.Path() / "share" / "freecell";
  std::string error;
  const bool created = CreatePrivateFolder(folder, &error);
  ::umask(previous);
  ASSERT_TRUE(created) << error;
  EXPECT_EQ(ModeOf(temp.Path() / "share"), 0700u);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_TRUE(CreatePrivateFolder(folder)) << "an existing folder is fine";
}

TEST(PrivateFolder, AnExistingFolderKeepsItsModeAndAFileInTheWayIsReported) {
  testing::TempFolder temp;
  fs::permissions(temp.Path(), static_cast<fs::perms>(0750));
  EXPECT_TRUE(CreatePrivateFolder(temp.Path()));
  EXPECT_EQ(ModeOf(temp.Path()), 0750u);

  testing::WriteBytes(temp.Path() / "file", "x");
  std::string error;
  EXPECT_FALSE(CreatePrivateFolder(temp.Path() / "file" / "data", &error));
  EXPECT_NE(error.find("file"), std::string::npos) << error;
  EXPECT_FALSE(CreatePrivateFolder(temp.Path() / "file", &error));
  EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace freecell
