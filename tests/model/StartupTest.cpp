// The profile's start-up order: local load (new or returning player), then
// the online result (a text, an empty text, an unreadable text, or a failed
// read), the merge, the push and the save; and the deletion flag.
#include <gtest/gtest.h>

#include <fstream>

#include "ModelTestSupport.h"
#include "config/ConfigManager.h"
#include "model/ProfileJson.h"
#include "model/ProfileService.h"
#include "persistence/FilePaths.h"
#include "persistence/LocalPersistentService.h"
#include "persistence/PreferenceKeys.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

// Each test gets its own fixture object and follows the same path: store a profile or leave none,
// load locally, deliver the online result, then check the model in memory, the pushed posts and
// the file.
class StartupTest : public ::testing::Test {
 protected:
  testing::ModelWorld world;

  std::filesystem::path ProfilePath() const { return FilePaths::In(world.Folder.Path(), FilePaths::Profile); }

  // What a later process would read from the profile file.
  ProfileData Stored() const { return testing::StoredProfile(world.Folder.Path()); }

  // A returning player: the first initialisation ran and the file holds `profile`.
  void StoreReturningPlayer(const ProfileData& profile) { testing::StoreReturningPlayer(world, profile); }

  // After one local load this player is expected at level 5 with 120 experience and a
  // TimePlayedGame of 5; the tests below compare against those numbers.
  static ProfileData Returning() { return testing::ReturningPlayer(); }
  // The copy the server holds of a player who played on further elsewhere.
  static ProfileSync OnlineCopy() {
    // Ahead of the local player in games started and level, but with less experience (15 against
    // 120), so a merge that simply took the larger of each value would show.
    ProfileSync online;
    online.TimePlayedGame = 9;
    online.Level = 7;
    online.Exp = 15;
    online.TotalTrophy = 5;
    // Only tier 3 has a score, so the merged player is expected to land in tier 3.
    online.ListTierData = {{1, 0}, {2, 0}, {3, 8}, {4, 0}, {5, 0}};
    online.MineRank = MineRankData{RankData{2, "Legend", 0}, 0};
    return online;
  }

  // The callback writes to a local variable by reference, so completion has to happen before
  // OnOnlineProfileRead returns. The check at the end makes each caller prove that the whole
  // sequence ran.
  void FinishOnline(bool success, const std::string& text) {
    bool completed = false;
    world.P().OnOnlineProfileRead(success, text, [&] { completed = true; });
    EXPECT_TRUE(completed);
  }
};

TEST_F(StartupTest, ANewPlayerStartsFreshAndIsSavedWhenTheOnlineResultArrives) {
  // Has to exist before the load, or the first-start line would be missed.
  LogCapture log;
  // Set before the online result arrives, because the push carries this id.
  world.M().IdUser = "device-1";
  // Loads the profile into the model as well as returning the local record, so the model can be
  // checked right after it.
  const ProfileSync local = world.P().GetProfileSynceLocal();
  GameModel& m = world.M();
  EXPECT_TRUE(m.IsNewUser);
  EXPECT_TRUE(log.Contains("Is first init"));
  EXPECT_EQ(world.Preferences->GetInt(PreferenceKeys::KEY_FIRST_INIT), 1);
  EXPECT_EQ(m.LevelUser, 1);
  EXPECT_EQ(m.ExpUser, 0);
  EXPECT_EQ(m.TierPlayer, 1);
  EXPECT_EQ(m.ListGoalPickup().size(), 3u);
  EXPECT_EQ(m.MineRank().Rank.Title, "Novice");
  // The load itself counts: a new player stands at 1 after the first one, and loading twice adds
  // two.
  EXPECT_EQ(m.Profile().TimePlayedGame, 1);
  EXPECT_EQ(local.Level, 1);
  EXPECT_EQ(local.ListGoalId.size(), 3u);
  ASSERT_TRUE(m.CurrentLevelUserData);
  // This data belongs to the level being worked towards: LevelId 2 for a player at level 1, and 6
  // for one at level 5.
  EXPECT_EQ(m.CurrentLevelUserData->LevelId, 2);

  std::vector<int> completedWithLevel;
  // Subscribed between the local load and the online result. Collecting the levels in a list
  // checks both that the event fires once and that it carries the right record.
  world.Events.OnLogingFirebaseCompleted.Subscribe(
      [&](const ProfileSync& sync) { completedWithLevel.push_back(sync.Level); });
  FinishOnline(true, "");
  EXPECT_EQ(completedWithLevel, (std::vector<int>{1}));
  EXPECT_EQ(m.ListBackGroundPref.size(), 2u) << "free themes granted when the online result arrives";
  ASSERT_EQ(world.Online.Posts.size(), 1u);
  EXPECT_EQ(world.Online.Posts[0].IdUser, "device-1");
  EXPECT_TRUE(log.Contains("Profile pushed online: "));
  EXPECT_FALSE(log.Contains("TimePlayedGame")) << "the log names the push, never the player's record";

  const ProfileData stored = Stored();
  EXPECT_EQ(stored.Level, 1);
  EXPECT_EQ(stored.ListIdsBg.size(), 2u);
  ASSERT_TRUE(stored.ListGoalPickup);
  EXPECT_EQ(stored.ListGoalPickup->size(), 3u);
  EXPECT_EQ((Date{stored.Year, stored.Month, stored.Day}), (Date{2024, 3, 15})) << "a new player is dated today";
}

TEST_F(StartupTest, AReturningPlayerIsParsedRightAfterTheLocalLoad) {
  StoreReturningPlayer(Returning());
  const ProfileSync local = world.P().GetProfileSynceLocal();
  GameModel& m = world.M();
  EXPECT_FALSE(m.IsNewUser);
  EXPECT_EQ(m.Profile().TimePlayedGame, 5);
  EXPECT_EQ(m.LevelUser, 5);
  EXPECT_EQ(m.ExpUser, 120);
  EXPECT_EQ(m.ScoreLeaderboard, 40);
  EXPECT_EQ(m.HighestResult.PlayScore, 5000);
  EXPECT_EQ(m.ListCardFacePref.size(), 3u);
  EXPECT_EQ(m.IdCardFaceSelected, 2);
  EXPECT_EQ(m.TierPlayer, 2);
  // A returning player keeps the stored date; only a record without one is dated today.
  EXPECT_EQ(m.CurrentDateTime, (Date{2024, 2, 1}));
  ASSERT_TRUE(m.CurrentLevelUserData);
  EXPECT_EQ(m.CurrentLevelUserData->LevelId, 6);
  EXPECT_EQ(local.Level, 5);
  EXPECT_EQ(local.Exp, 120);
  EXPECT_EQ(local.ListGoalId, (std::vector<std::int32_t>{3, 4, 6}));

  // Saved before any online result: nothing of the stored values is lost.
  m.OnApplicationPause(true);
  const ProfileData stored = Stored();
  EXPECT_EQ(json::Write(stored)["Exp"], 120);
  EXPECT_EQ(stored.ListIdsCardFace.size(), 3u);
  EXPECT_EQ(stored.HighestResult.PlayScore, 5000);
  EXPECT_EQ(stored.Year, 2024);
  EXPECT_EQ(stored.Month, 2);
}

TEST_F(StartupTest, TheOnlineCopyIsMergedParsedPushedAndSaved) {
  StoreReturningPlayer(Returning());
  world.P().GetProfileSynceLocal();
  FinishOnline(true, ProfileSyncToText(OnlineCopy()));

  GameModel& m = world.M();
  EXPECT_EQ(m.LevelUser, 7);
  // The lower online value replaces the local 120: experience goes with the level it was earned
  // in.
  EXPECT_EQ(m.ExpUser, 15);
  EXPECT_EQ(m.TotalTrophy(), 5);
  EXPECT_EQ(m.TierPlayer, 3);
  EXPECT_EQ(m.MineRank().Rank.Id, 1) << "local rank requires more than the last rank's 0";
  // The online count is taken as it is, and the local 5 is dropped.
  EXPECT_EQ(m.Profile().TimePlayedGame, 9);
  ASSERT_EQ(world.Online.Posts.size(), 1u);
  // Both the pushed record and the file must hold level 7. A push or save made before the merge
  // would still carry the local 5.
  const auto pushed = ParseProfileSync(world.Online.Posts[0].Json);
  ASSERT_TRUE(pushed);
  EXPECT_EQ(pushed->Level, 7);
  EXPECT_EQ(Stored().Level, 7);
}

// The player's record is theirs: the log says how much came and went, never what.
TEST_F(StartupTest, TheProfileTextsNeverReachTheLog) {
  StoreReturningPlayer(Returning());
  world.P().GetProfileSynceLocal();
  const std::string text = ProfileSyncToText(OnlineCopy());
  // The second text is the first half of the first and therefore broken JSON, so the rule is
  // checked for the merged case and for the refused one.
  for (const std::string& arrived : {text, text.substr(0, text.size() / 2)}) {
    // A new capture for each text, so the size and the push line found below belong to this
    // arrival.
    LogCapture log;
    FinishOnline(true, arrived);
    EXPECT_TRUE(log.Contains("Load Profile data: " + std::to_string(arrived.size()) + " bytes"));
    EXPECT_TRUE(log.Contains("Profile pushed online: "));
    for (const LogCapture::Line& line : log.Lines()) {
      EXPECT_EQ(line.text.find("\"TotalTrophy\""), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("\"Level\""), std::string::npos) << line.text;
    }
  }
}

TEST_F(StartupTest, AnEmptyOnlineTextSkipsTheMergeButStillPushesAndSaves) {
  StoreReturningPlayer(Returning());
  world.P().GetProfileSynceLocal();
  // Changed in memory after the load. Finding 130 in the file shows that the save takes the live
  // model value, not the one that was loaded.
  world.M().ExpUser = 130;
  FinishOnline(true, "");
  EXPECT_EQ(world.Online.Posts.size(), 1u);
  EXPECT_EQ(Stored().Exp, 130);
}

TEST_F(StartupTest, WithoutNetworkNothingIsPushed) {
  StoreReturningPlayer(Returning());
  // Only the push depends on the network; the save still runs, and the file shows the count of 5
  // from this load.
  world.Online.Reachable = false;
  world.P().GetProfileSynceLocal();
  FinishOnline(true, "");
  EXPECT_TRUE(world.Online.Posts.empty());
  EXPECT_EQ(Stored().TimePlayedGame, 5);
}

TEST_F(StartupTest, AnUnreadableOnlineTextIsNotMergedAndTheRestRuns) {
  StoreReturningPlayer(Returning());
  world.P().GetProfileSynceLocal();
  LogCapture log;
  // Ends in the middle of a member, so it cannot be parsed. The local level 5 stays and is still
  // pushed and saved.
  FinishOnline(true, "{\"Level\":");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Online profile is not readable"));
  EXPECT_TRUE(log.Contains("Load Profile level: 5"));
  EXPECT_EQ(world.M().LevelUser, 5);
  EXPECT_EQ(world.Online.Posts.size(), 1u);
  EXPECT_EQ(Stored().TimePlayedGame, 5);
}

TEST_F(StartupTest, AFailedOnlineReadLoadsAgainWithoutLosingWhatWasPlayed) {
  StoreReturningPlayer(Returning());
  world.P().GetProfileSynceLocal();
  // Play that goes on between the local load and the failed result. The second load must not put
  // the stored 120 experience back over it.
  world.M().ExpUser = 150;
  world.M().AddTrophy(1);
  FinishOnline(false, "");
  GameModel& m = world.M();
  EXPECT_EQ(m.Profile().TimePlayedGame, 6) << "loaded twice";
  EXPECT_EQ(m.ExpUser, 150);
  EXPECT_EQ(m.TotalTrophy(), 3);
  // A failed read pushes nothing, so an online copy that could not be fetched is not overwritten
  // by the local one.
  EXPECT_TRUE(world.Online.Posts.empty());
}

TEST_F(StartupTest, AFailedOnlineReadOnTheFirstStartKeepsTheNewPlayersSet) {
  world.P().GetProfileSynceLocal();
  // A copy, not a reference: the second load works on the model's own list, and the comparison
  // needs the goals as they were before it.
  const auto goals = world.M().ListGoalOutcome();
  FinishOnline(false, "");
  GameModel& m = world.M();
  EXPECT_FALSE(m.IsNewUser) << "the second load finds the first initialisation done";
  EXPECT_EQ(m.ListGoalOutcome().size(), goals.size());
  EXPECT_EQ(m.ListGoalOutcome()[0].Id, goals[0].Id);
  EXPECT_EQ(m.MineRank().Rank.Title, "Novice");
  EXPECT_EQ(m.CurrentDateTime, (Date{2024, 3, 15}));
}

TEST_F(StartupTest, AnEmptyRecordOfAnExistingPlayerIsCompletedAndDatedToday) {
  world.Preferences->SetInt(PreferenceKeys::KEY_FIRST_INIT, 1);  // the file is lost, the flag is not
  world.P().GetProfileSynceLocal();
  GameModel& m = world.M();
  EXPECT_FALSE(m.IsNewUser);
  EXPECT_EQ(m.CurrentDateTime, (Date{2024, 3, 15}));
  // The missing tier list is filled up to its five entries during the load.
  EXPECT_EQ(m.Profile().ListTierData->size(), 5u);
  EXPECT_EQ(m.TierPlayer, 1);
  ProfileSync online;
  // The first id is 5, so the check below also shows that the online order is kept. The goals are
  // taken even though the online TimePlayedGame is 0.
  online.ListGoalId = {5, 2, 1};
  online.TimePlayedGame = 0;
  FinishOnline(true, ProfileSyncToText(online));
  EXPECT_EQ(m.ListGoalOutcome().size(), 3u);
  EXPECT_EQ(m.ListGoalOutcome()[0].Id, 5) << "goals come from the online copy";
  EXPECT_EQ(m.MineRank().Rank.Title, "Novice") << "a rank sent as defaults is no rank";
}

TEST_F(StartupTest, ALevelAboveTheCapIsLoweredOnLoad) {
  ProfileData p = Returning();
  p.Level = 50;
  StoreReturningPlayer(p);
  world.P().GetProfileSynceLocal();
  EXPECT_EQ(world.M().LevelUser, 9);
  // The cap is applied to the stored record as well as to the live value, so the next save does
  // not write 50 again.
  EXPECT_EQ(world.M().Profile().Level, 9);
}

TEST_F(StartupTest, TheDeletionFlagMakesANewPlayerAndBlocksSavesWhileSet) {
  StoreReturningPlayer(Returning());
  // Makes the load treat an existing player as new, and the load clears the flag again.
  world.Preferences->SetInt(PreferenceKeys::ForceDeleteProfile, 1);
  world.P().GetProfileSynceLocal();
  EXPECT_TRUE(world.M().IsNewUser);
  EXPECT_EQ(world.M().LevelUser, 1);
  EXPECT_EQ(world.M().TotalTrophy(), 0) << "a deleted player's trophies go with it";
  EXPECT_EQ(world.Preferences->GetInt(PreferenceKeys::ForceDeleteProfile), 0);

  // Set a second time to look at saving alone. The file still holds level 5 because the load above
  // has not written the new player yet.
  world.Preferences->SetInt(PreferenceKeys::ForceDeleteProfile, 1);
  world.M().SaveProfileUser(false);
  EXPECT_EQ(Stored().Level, 5) << "nothing written while the flag is set";
  // With the flag set the online copy is not merged; the flag is then cleared.
  ProfileSync online;
  online.Level = 8;
  FinishOnline(true, ProfileSyncToText(online));
  EXPECT_EQ(world.M().LevelUser, 1);
  // The flag has to be cleared before the final save, since a save is blocked while it is set. The
  // file at level 1 shows that order.
  EXPECT_EQ(world.Preferences->GetInt(PreferenceKeys::ForceDeleteProfile), 0);
  EXPECT_EQ(Stored().Level, 1);
}

TEST_F(StartupTest, PausingWritesTheProfileAndResumingDoesNot) {
  StoreReturningPlayer(Returning());
  world.P().GetProfileSynceLocal();
  world.M().ExpUser = 140;
  // The first pause writes. A second one without a resume between them does not, so 160 stays in
  // memory until the quit writes it.
  world.M().OnApplicationPause(true);
  EXPECT_EQ(Stored().Exp, 140);
  world.M().ExpUser = 160;
  world.M().OnApplicationPause(true);
  EXPECT_EQ(Stored().Exp, 140) << "already paused";
  world.M().OnApplicationPause(false);
  EXPECT_EQ(Stored().Exp, 140);
  world.M().OnApplicationQuit();
  EXPECT_EQ(Stored().Exp, 160);
}

TEST(StartupFailureTest, AFolderThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
  testing::TempFolder root;
  // A plain file in the place of a parent folder makes creating the folder below it fail, whatever
  // rights the tests run with.
  std::ofstream(root.Path() / "blocker") << "a file where the folder should be";
  const std::filesystem::path folder = root.Path() / "blocker" / "data";
  ConfigManager config;
  testing::FillTables(config);
  FixedDateSource dates(Date{2024, 3, 15});
  testing::ScriptedRandom random;
  LogCapture log;
  PreferencesStore preferences(folder);
  GameModel model(ModelContext{config, preferences, folder.string(), dates, random, nullptr});
  // The load succeeds although the file could not be created; the error goes to the log and play
  // starts from memory.
  EXPECT_TRUE(model.LoadProfileData());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not create the profile file"));
  model.ExpUser = 30;
  EXPECT_FALSE(model.SaveProfileUser(false)) << "the failure is told to the caller";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not save the profile"));
  EXPECT_FALSE(model.OnApplicationQuit());
  EXPECT_EQ(model.Profile().Exp, 30) << "kept in memory";
}

TEST_F(StartupTest, ASaveBeforeAnyLoadWritesNothing) {
  // Nothing has been loaded, so a file written now would hold only initial values.
  world.M().SaveProfileUser(false);
  EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

}  // namespace
}  // namespace freecell
