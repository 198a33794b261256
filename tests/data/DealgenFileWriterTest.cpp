// The generator's writer thread: files in the order queued, whole or not at all, and a failure
// reported without stopping the others.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "testing/LogCapture.h"
#include "tools/dealgen/DealFileWriter.h"

namespace freecell::tools {
namespace {

namespace fs = std::filesystem;
using freecell::testing::TempFolder;

TEST(DealFileWriter, WritesEveryQueuedFileInOrderAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const fs::path solve = folder.Path() / "Solve";
  LogCapture log;
  DealFileWriter writer;
  const int files = static_cast<int>(DealFileWriter::kMaxBatch) * 2 + 5;  // more than one batch
  for (int n = 1; n <= files; ++n) {
    writer.Add((solve / ("Map_" + std::to_string(n) + ".txt")).string(), "deal " + std::to_string(n));
  }
  EXPECT_TRUE(writer.Finish());
  EXPECT_GE(writer.Batches(), 3);
  EXPECT_LE(writer.Batches(), files);
  std::vector<std::string> paths;
  for (const LogCapture::Line& line : log.Lines()) {
    if (line.text.rfind("Path: ", 0) == 0 && line.level == LogLevel::Error) paths.push_back(line.text.substr(6));
  }
  ASSERT_EQ(paths.size(), static_cast<std::size_t>(files));
  for (int n = 1; n <= files; ++n) {
    const fs::path path = solve / ("Map_" + std::to_string(n) + ".txt");
    EXPECT_EQ(paths[static_cast<std::size_t>(n - 1)], path.string());
    EXPECT_EQ(testing::ReadBytes(path), "deal " + std::to_string(n));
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
  fs::create_directories(folder.Path() / "Map_2.txt" / "occupied");
  LogCapture log;
  DealFileWriter writer;
  for (int n = 1; n <= 3; ++n) writer.Add((folder.Path() / ("Map_" + std::to_string(n) + ".txt")).string(), "x");
  EXPECT_FALSE(writer.Finish());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot write the solution file " + (folder.Path() / "Map_2.txt").string()));
  EXPECT_EQ(testing::ReadBytes(folder.Path() / "Map_1.txt"), "x");
  EXPECT_EQ(testing::ReadBytes(folder.Path() / "Map_3.txt"), "x");

  // Nothing is written once finished, and saying so is not silent.
  writer.Add((folder.Path() / "Map_4.txt").string(), "x");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "queued after the writer finished"));
  EXPECT_FALSE(fs::exists(folder.Path() / "Map_4.txt"));
  EXPECT_FALSE(writer.Finish());
}

}  // namespace
}  // namespace freecell::tools
