// The generator's writer thread: every queued file, whole or not at all, and a failure reported
// without stopping the others.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "testing/LogCapture.h"
#include "tools/dealgen/DealFileWriter.h"

namespace freecell::tools {
namespace {

namespace fs = std::filesystem;
using freecell::testing::TempFolder;

// The Solve folder does not exist when the files are queued, so the writer has to create it. The
// files are read back only after Finish, because until then the writer thread may still be working
// on them.
TEST(DealFileWriter, WritesEveryQueuedFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const fs::path solve = folder.Path() / "Solve";
  LogCapture log;
  DealFileWriter writer;
  // Two full batches plus five files cannot fit in fewer than three batches, which gives the lower
  // bound below. The upper bound is the case where the thread takes each file as soon as it is
  // queued, one per batch.
  const int files = static_cast<int>(DealFileWriter::kMaxBatch) * 2 + 5;  // more than one batch
  for (int n = 1; n <= files; ++n) {
    writer.Add((solve / ("Map_" + std::to_string(n) + ".txt")).string(), "deal " + std::to_string(n), "solution file");
  }
  EXPECT_TRUE(writer.Finish());
  EXPECT_GE(writer.Batches(), 3);
  EXPECT_LE(writer.Batches(), files);
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  for (int n = 1; n <= files; ++n) {
    EXPECT_EQ(testing::ReadBytes(solve / ("Map_" + std::to_string(n) + ".txt")), "deal " + std::to_string(n));
  }
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(solve)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    ++entries;
  }
  EXPECT_EQ(entries, files);
}

TEST(DealFileWriter, FailedFileIsReportedAndTheOthersAreWritten) {
  TempFolder folder;
  // A non-empty directory under the target's name cannot be replaced by a file, so exactly the
  // second of the three writes fails.
  fs::create_directories(folder.Path() / "Map_2.txt" / "occupied");
  LogCapture log;
  DealFileWriter writer;
  for (int n = 1; n <= 3; ++n) {
    writer.Add((folder.Path() / ("Map_" + std::to_string(n) + ".txt")).string(), "x", "solution file");
  }
  EXPECT_FALSE(writer.Finish());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot write the solution file " + (folder.Path() / "Map_2.txt").string()));
  EXPECT_EQ(testing::ReadBytes(folder.Path() / "Map_1.txt"), "x");
  EXPECT_EQ(testing::ReadBytes(folder.Path() / "Map_3.txt"), "x");

  // Nothing is written once finished, and saying so is not silent.
  writer.Add((folder.Path() / "Map_4.txt").string(), "x", "statistics table");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "statistics table " + (folder.Path() / "Map_4.txt").string() + " was queued after the writer finished"));
  EXPECT_FALSE(fs::exists(folder.Path() / "Map_4.txt"));
  // Finish may be called again, and it still answers false.
  EXPECT_FALSE(writer.Finish());
}

}  // namespace
}  // namespace freecell::tools
