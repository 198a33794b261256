// The game as the binary runs it, on the headless engine: where its saves
// come from besides pause and quit (the deferred saver's game-time wait, the
// quit signals), the private folder it creates, and a save that fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/GameApp.h"
#include "app/QuitSignals.h"
#include "engine/Headless.h"
#include "model/GameModel.h"
#include "model/ProfileService.h"
#include "support/TempFolder.h"

namespace freecell::app {
namespace {

namespace fs = std::filesystem;

class GameAppTest : public ::testing::Test {
 protected:
  GameAppOptions Options(const fs::path& privateFolder) const {
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = privateFolder;
    options.RandomSeed = 3;
    return options;
  }

  engine::HeadlessHarness h{[] {
    engine::HeadlessHarness::Options o;
    o.display = false;
    return o;
  }()};
  testing::TempFolder folder;
};

// One app for both (an app takes seconds to build under the sanitizers).
TEST_F(GameAppTest, TheDeferredSaverWaitsOnGameTimeAndAHangupQuitsTheLoop) {
  GameApp game(h.GetEngine(), Options(folder.Path()));
  game.Start();
  ProfileService& profile = *game.Model().profileService();
  game.Model().SaveProfileLater();
  ASSERT_EQ(profile.delaySaver().Remaining(), DelaySaver::DelayInSeconds);
  h.Frames(30);
  ASSERT_TRUE(profile.delaySaver().Remaining().has_value());
  EXPECT_NEAR(*profile.delaySaver().Remaining(), DelaySaver::DelayInSeconds - 0.5, 0.01);

  QuitSignals::Install();
  ASSERT_FALSE(h.GetEngine().QuitRequested());
  std::raise(SIGHUP);
  h.Frame();
  EXPECT_TRUE(h.GetEngine().QuitRequested()) << "main() then saves, as after the window's close";
  EXPECT_EQ(QuitSignals::Take(), 0) << "taken by the frame";
}

TEST(QuitSignalsTest, QuitIsTakenAsHangupIs) {
  QuitSignals::Install();
  std::raise(SIGQUIT);
  EXPECT_EQ(QuitSignals::Take(), SIGQUIT);
  EXPECT_EQ(QuitSignals::Take(), 0);
}

TEST_F(GameAppTest, ItsFoldersAreThePlayersAloneAndAFailedSaveIsTold) {
  const fs::path privateFolder = folder.Path() / "fallback" / "freecell";
  const mode_t previous = ::umask(022);
  GameApp game(h.GetEngine(), Options(privateFolder));
  ::umask(previous);
  game.Start();
  for (const fs::path& created : {folder.Path() / "fallback", privateFolder}) {
    struct stat info {};
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
  }

  EXPECT_TRUE(game.Save());
  fs::rename(privateFolder, folder.Path() / "moved");
  std::ofstream(privateFolder) << "in the way";
  EXPECT_FALSE(game.Save());
}

}  // namespace
}  // namespace freecell::app
