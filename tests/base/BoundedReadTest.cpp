/*
 * Checks that reading a file cannot run away: only regular files up to a byte limit are read, and
 * the result says whether the file was read, missing or refused. Refusals carry a reason in error
 * and no content.
 */
#include "base/BoundedRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;

class BoundedReadTest : public ::testing::Test {
 protected:
  testing::TempFolder temp_;
  const fs::path& folder_ = temp_.Path();
};

TEST_F(BoundedReadTest, ReadsARegularFileUpToItsLimit) {
  // Exactly at the limit is still allowed; the TooLarge case below, with 101 bytes, is the first
  // size refused.
  testing::WriteBytes(folder_ / "deal", std::string(100, 'd'));
  const BoundedRead read = ReadRegularFile(folder_ / "deal", 100);
  EXPECT_EQ(read.status, BoundedRead::Status::Read);
  EXPECT_EQ(read.content, std::string(100, 'd'));
  EXPECT_EQ(ReadRegularFile(folder_ / "none", 100).status, BoundedRead::Status::Missing);

  testing::WriteBytes(folder_ / "empty", "");
  // An empty file counts as read. A refused file has empty content too, so callers have to look at
  // the status.
  EXPECT_EQ(ReadRegularFile(folder_ / "empty", 100).status, BoundedRead::Status::Read);
}

// Each is refused at once with a reason, never read for ever.
struct RefusedCase {
  const char* name;
  void (*make)(const fs::path& at);
  const char* reason;
};

// Opening a fifo to read can wait for ever for a writer, and /dev/zero has no end, so the kind of
// file must be settled before reading. Links are followed: the reason given is that of the target,
// not of the link.
const RefusedCase kRefused[] = {
    {"TooLarge", [](const fs::path& at) { testing::WriteBytes(at, std::string(101, 'x')); }, "larger than 100 bytes"},
    {"Folder", [](const fs::path& at) { fs::create_directory(at); }, "it is a directory"},
    {"Fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "not a regular file"},
    {"LinkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, "not a regular file"},
    {"LinkToFolder", [](const fs::path& at) { fs::create_directory_symlink("/", at); }, "it is a directory"},
};

// The fixture is a plain Test, so the parameter comes in through WithParamInterface.
class BoundedReadRefusal : public BoundedReadTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(BoundedReadRefusal, SaysWhy) {
  const fs::path at = folder_ / "file";
  GetParam().make(at);
  const BoundedRead read = ReadRegularFile(at, 100);
  EXPECT_EQ(read.status, BoundedRead::Status::Failed);
  EXPECT_TRUE(read.content.empty());
  EXPECT_NE(read.error.find(GetParam().reason), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundedReadRefusal, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell
