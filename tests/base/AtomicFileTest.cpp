/*
 * Runs the atomic writer against real folders on disk and checks both what the target holds
 * afterwards and what else lies beside it. GoogleTest builds a new fixture for each test, so the
 * temporary folder and its contents belong to one test alone. Leftover temporary files are caught
 * by comparing whole folder listings with the exact names expected. Failures are provoked by the
 * shape of the tree, a folder where a file should go or a file where a folder should be, because
 * permission bits would not stop a test run as root.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/TempFolder.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  testing::TempFolder temp_;
  // Members are initialised in declaration order, so this reference must stay below temp_, whose
  // path it is bound to.
  const fs::path& folder_ = temp_.Path();
};

TEST_F(AtomicFileTest, WritesAndReplacesLeavingNoTemporaryFile) {
  const fs::path target = folder_ / "tables" / "RankConfig.csv";
  ASSERT_TRUE(WriteFileAtomically(target, "Id,Title\n0,A\n"));
  ASSERT_TRUE(WriteFileAtomically(target, "Id,Title\n0,B\n"));
  EXPECT_EQ(testing::ReadBytes(target), "Id,Title\n0,B\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(target.parent_path())) names.push_back(entry.path().filename());
  // A directory iterator promises no order; with a single name expected, no sort is needed here.
  EXPECT_EQ(names, (std::vector<std::string>{"RankConfig.csv"}));
}

TEST_F(AtomicFileTest, FailureKeepsTheOldFileAndCleansUp) {
  const fs::path target = folder_ / "MapConfig.csv";
  fs::create_directories(target / "occupied");  // a folder where the file should go
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
  // The error has to name the rename step: the failure came when the target was to be replaced, so
  // the listing below really tests the clean-up.
  EXPECT_NE(error.find("rename"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(target / "occupied"));
  EXPECT_EQ(temp_.Entries(), (std::vector<std::string>{"MapConfig.csv"}));
}

TEST_F(AtomicFileTest, MissingFolderIsCreatedOnlyWhenAsked) {
  const fs::path target = folder_ / "new" / "save";
  AtomicWriteOptions noFolders;
  noFolders.createFolders = false;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target, "x", &error, noFolders));
  EXPECT_FALSE(error.empty());
  // The same target succeeds with the default options, so only the createFolders flag made the
  // first call fail.
  EXPECT_TRUE(WriteFileAtomically(target, "x"));

  // A regular file cannot have children, so this write fails although folder creation is allowed
  // by default.
  testing::WriteBytes(folder_ / "plain", "x");
  EXPECT_FALSE(WriteFileAtomically(folder_ / "plain" / "sub" / "x.csv", "new", &error));
}

TEST_F(AtomicFileTest, NewFileGetsTheAskedPermissions) {
  const fs::path target = folder_ / "profile";
  AtomicWriteOptions privateFile;
  privateFile.permissions = static_cast<fs::perms>(0600);
  ASSERT_TRUE(WriteFileAtomically(target, "secret", nullptr, privateFile));
  // The mask keeps the nine read, write and execute bits (0777) and drops set-id and sticky bits
  // from the comparison.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, static_cast<fs::perms>(0600));
}

TEST_F(AtomicFileTest, BatchWritesEveryFileAndReplacesOldOnes) {
  testing::WriteBytes(folder_ / "Map_2.txt", "old");
  // One batch covers a new file, an existing one, and an empty file in a folder that does not
  // exist yet.
  const std::vector<FileToWrite> batch = {
      {folder_ / "Map_1.txt", "one"}, {folder_ / "Map_2.txt", "two"}, {folder_ / "sub" / "Map_3.txt", ""}};
  EXPECT_TRUE(WriteFilesAtomically(batch).empty());
  EXPECT_EQ(testing::ReadBytes(folder_ / "Map_1.txt"), "one");
  EXPECT_EQ(testing::ReadBytes(folder_ / "Map_2.txt"), "two");
  EXPECT_EQ(testing::ReadBytes(folder_ / "sub" / "Map_3.txt"), "");
  EXPECT_EQ(temp_.Entries(), (std::vector<std::string>{"Map_1.txt", "Map_2.txt", "sub"}));
  EXPECT_EQ(fs::status(folder_ / "Map_1.txt").permissions() & fs::perms::all, static_cast<fs::perms>(0644));
  EXPECT_TRUE(WriteFilesAtomically({}).empty());
}

// Each file of a batch fails or succeeds on its own; a failed one keeps its old content and
// leaves no temporary file, and the files after it are still written.
TEST_F(AtomicFileTest, BatchReportsEachFailedFileAndWritesTheRest) {
  fs::create_directories(folder_ / "Map_2.txt" / "occupied");  // rename cannot replace a folder
  testing::WriteBytes(folder_ / "plain", "x");                 // nor can a folder be made in a file
  testing::WriteBytes(folder_ / "Map_4.txt", "old");
  const std::vector<FileToWrite> batch = {{folder_ / "Map_1.txt", "one"},
                                          {folder_ / "Map_2.txt", "two"},
                                          {folder_ / "plain" / "sub" / "Map_3.txt", "three"},
                                          {folder_ / "Map_4.txt", "four"}};
  const std::vector<FileWriteFailure> failures = WriteFilesAtomically(batch);
  // Fatal on a mismatch, because the checks below index both failures; they are expected in batch
  // order, so failures[0] belongs to batch[1].
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].path, batch[1].path);
  EXPECT_NE(failures[0].error.find("rename"), std::string::npos) << failures[0].error;
  EXPECT_EQ(failures[1].path, batch[2].path);
  EXPECT_FALSE(failures[1].error.empty());
  EXPECT_EQ(testing::ReadBytes(folder_ / "Map_1.txt"), "one");
  EXPECT_EQ(testing::ReadBytes(folder_ / "Map_4.txt"), "four");
  EXPECT_TRUE(fs::is_directory(folder_ / "Map_2.txt" / "occupied"));
  EXPECT_EQ(temp_.Entries(), (std::vector<std::string>{"Map_1.txt", "Map_2.txt", "Map_4.txt", "plain"}));
}

// What a kill in the middle of a write leaves: its temporary file. Only
// names of that exact form, for that target, are removed.
TEST_F(AtomicFileTest, StaleTemporaryFilesOfTheTargetAreRemovedAndNothingElse) {
  const fs::path target = folder_ / "profile";
  ASSERT_TRUE(WriteFileAtomically(target, "whole"));
  // The accepted form is a dot, the target's name, a dot and six letters or digits. Upper case
  // sorts before lower case, so ZZZZZZ comes first, matching the sorted result below.
  const std::vector<std::string> stale = {".profile.ZZZZZZ", ".profile.a1B2c3"};  // sorted
  // Each name misses the form in one way: seven characters at the end, a hyphen among the six,
  // another target's name, no leading dot, and a longer name that merely begins with the target's.
  const std::vector<std::string> others = {".profile.toolong", ".profile.ab-123", ".other.a1B2c3",
                                           "profile.a1B2c3", ".profile_bk.a1B2c3"};
  for (const std::string& name : stale) testing::WriteBytes(folder_ / name, "half a save");
  for (const std::string& name : others) testing::WriteBytes(folder_ / name, "not ours");

  std::vector<fs::path> removed = RemoveStaleTemporaryFiles(target);
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<fs::path>{folder_ / stale[0], folder_ / stale[1]}));
  std::vector<std::string> left = others;
  left.push_back("profile");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(temp_.Entries(), left);
  EXPECT_EQ(testing::ReadBytes(target), "whole");
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(RemoveStaleTemporaryFiles(folder_ / "missing" / "file").empty());
}

}  // namespace
}  // namespace freecell
