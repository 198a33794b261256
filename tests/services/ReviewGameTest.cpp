// The desktop review flow: the store page handed to a real program, run
// without a shell, after the short wait; nothing when no page is set, and
// nothing for an address that is not a plain web address.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "services/review/ReviewGame.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"
#include "testing/ManualScheduler.h"

namespace freecell::services {
namespace {

// A stand-in for xdg-open that writes each argument it was given on a line.
class RecordingProgram {
 public:
  RecordingProgram() {
    std::ofstream(Script()) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << Output().string()
                            << ".part\"\nmv \"" << Output().string() << ".part\" \"" << Output().string() << "\"\n";
    std::filesystem::permissions(Script(), std::filesystem::perms::owner_all);
  }
  std::filesystem::path Script() const { return folder_.Path() / "open-page"; }
  std::filesystem::path Output() const { return folder_.Path() / "args.txt"; }

  // The lines it wrote, once it has run (empty if it did not run within 10 s).
  std::vector<std::string> WaitForArguments() const {
    for (int i = 0; i < 1000 && !std::filesystem::exists(Output()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::string> lines;
    std::ifstream in(Output());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  freecell::testing::TempFolder folder_;
};

TEST(ReviewGameTest, OpensTheStorePageAfterTheShortWaitWithTheAddressAsOneArgument) {
  LogCapture log;
  RecordingProgram program;
  XdgPageOpener opener(program.Script().string());
  ManualScheduler scheduler;
  // Shell characters stay text: there is no shell to read them.
  const std::string page = "https://example.invalid/freecell?a=1&b=$(touch${IFS}x);echo";
  ReviewGame review(scheduler, opener, page);
  review.CallReviewGame();
  EXPECT_TRUE(log.Contains("ReviewGame RequestReview"));
  scheduler.Advance(0.05);
  EXPECT_FALSE(std::filesystem::exists(program.Output())) << "not before the wait";
  scheduler.Advance(0.2);
  EXPECT_EQ(program.WaitForArguments(), std::vector<std::string>{page});
}

TEST(ReviewGameTest, OpensNothingWithoutAPageOrForAnAddressThatIsNotPlainWeb) {
  LogCapture log;
  RecordingProgram program;
  XdgPageOpener opener(program.Script().string());
  ManualScheduler scheduler;
  for (const std::string page : {"", "file:///etc/passwd", "--help", "https://a b", "https://", "javascript:alert(1)",
                                  "https://x\n--new-window"}) {
    ReviewGame review(scheduler, opener, page);
    review.CallReviewGame();
    scheduler.Advance(1);
  }
  EXPECT_TRUE(log.Contains("no store page is set"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "only http(s) addresses"));
  // A page that is opened afterwards is the only run of the program.
  ReviewGame review(scheduler, opener, "http://localhost/freecell");
  review.CallReviewGame();
  scheduler.Advance(1);
  EXPECT_EQ(program.WaitForArguments(), std::vector<std::string>{"http://localhost/freecell"});
}

TEST(ReviewGameTest, AMissingProgramIsLoggedNotFatal) {
  LogCapture log;
  XdgPageOpener opener("/nonexistent/xdg-open");
  EXPECT_FALSE(opener.Open("https://example.invalid/"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot run"));
}

}  // namespace
}  // namespace freecell::services
