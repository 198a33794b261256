/*
 * Tries out whole-file reading, atomic replacing and moving aside on real files in a temporary
 * folder. The failure tests provoke a real error from the file system, then check that the old
 * content survived. Listing the folder afterwards matters as much as the content, because a
 * forgotten temporary file shows up only there.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/FileIO.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class FileIOTest : public ::testing::Test {
 protected:
  // Only names the path: each test starts without the file and creates what it needs.
  fs::path File() const { return folder_.Path() / "save"; }
  testing::TempFolder folder_;
  LogCapture log_;
};

TEST_F(FileIOTest, WriteCreatesThenReplacesAndLeavesNoTemporaryFile) {
  FileIO::WriteFileAtomically(File(), "first");
  FileIO::WriteFileAtomically(File(), "second, longer");
  EXPECT_EQ(ReadBytes(File()), "second, longer");
  // One byte over fourteen: writing in place without truncating would leave the old tail behind.
  FileIO::WriteFileAtomically(File(), "3");
  EXPECT_EQ(ReadBytes(File()), "3");
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"save"});
}

TEST_F(FileIOTest, WriteIntoAMissingFolderThrowsNamingThePath) {
  try {
    FileIO::WriteFileAtomically(folder_.Path() / "nowhere" / "save", "data");
    FAIL() << "the write did not report its failure";
  } catch (const fs::filesystem_error& error) {
    EXPECT_NE(std::string(error.what()).find("nowhere"), std::string::npos) << error.what();
  }
}

TEST_F(FileIOTest, FailedReplaceKeepsTheOldTargetAndCleansUp) {
  fs::create_directory(File());  // a directory in the way: the final rename fails
  WriteBytes(File() / "inside", "kept");
  EXPECT_THROW(FileIO::WriteFileAtomically(File(), "data"), fs::filesystem_error);
  EXPECT_EQ(ReadBytes(File() / "inside"), "kept");
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"save"});
}

// A full disk, as the file-size limit makes it: the write fails part way.
TEST_F(FileIOTest, WriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
  const std::string old(3000, 'o');
  FileIO::WriteFileAtomically(File(), old);

  // The limit and the signal handler belong to the whole process, so both are saved here and put
  // back before the checks; otherwise later tests would inherit them.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process; when it is ignored, the write returns an error
  // instead.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // 4096 lies between the old 3000 bytes and the new 100000, so the write starts and then fails.
  // Only the soft limit is lowered, so it may be raised again without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    FileIO::WriteFileAtomically(File(), std::string(100000, 'n'));
  } catch (const fs::filesystem_error&) {
    threw = true;
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);

  EXPECT_TRUE(threw);
  EXPECT_EQ(ReadBytes(File()), old);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"save"});
}

TEST_F(FileIOTest, ReadTellsMissingFromFailedFromRead) {
  EXPECT_EQ(FileIO::ReadWholeFile(File()).status, FileIO::ReadResult::Status::Missing);
  // A directory exists but has no bytes to read, so it must not pass for a missing file.
  fs::create_directory(folder_.Path() / "dir");
  EXPECT_EQ(FileIO::ReadWholeFile(folder_.Path() / "dir").status, FileIO::ReadResult::Status::Failed);
  // The explicit length keeps the bytes after the NUL, where a plain literal would end.
  const std::string bytes("a\0b\xFF", 4);
  WriteBytes(File(), bytes);
  const FileIO::ReadResult read = FileIO::ReadWholeFile(File());
  EXPECT_EQ(read.status, FileIO::ReadResult::Status::Read);
  EXPECT_EQ(read.content, bytes);
}

TEST_F(FileIOTest, MoveAsideTakesTheFirstFreeNumber) {
  // With number 1 taken, the next file must get 2; reusing 1 would destroy the older copy.
  WriteBytes(fs::path(File().string() + ".unreadable-1"), "older");
  WriteBytes(File(), "bad");
  const auto aside = FileIO::MoveAside(File());
  ASSERT_TRUE(aside);
  EXPECT_EQ(aside->filename(), "save.unreadable-2");
  EXPECT_EQ(ReadBytes(*aside), "bad");
  EXPECT_EQ(ReadBytes(fs::path(File().string() + ".unreadable-1")), "older");
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(FileIO::MoveAside(File()));  // nothing there: reported, not thrown
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Could not keep"));
}

}  // namespace
}  // namespace freecell
