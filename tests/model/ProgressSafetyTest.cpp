// No progress is lost: a readable profile outweighs damaged preferences, the
// deletion keeps a copy, numbers from a damaged or hostile record are brought
// into range and never overflow, every game that ends is on disk at once, and
// the deferred saver's wait ends in a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "model/ProfileJson.h"
#include "model/ProfileLimits.h"
#include "ModelTestSupport.h"
#include "persistence/FilePaths.h"
#include "persistence/LocalPersistentService.h"
#include "persistence/PreferenceKeys.h"
#include "support/TempFolder.h"
#include "TestDeals.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;
// Each test prepares a stored profile or a model state, drives the load, a game or the save clock,
// and then checks either the model or the file read back through Stored(). Whatever decides the
// start, such as the preferences or the deletion flag, has to be in place before
// GetProfileSynceLocal, because that call acts on it. Two limits are at work: numbers that are
// loaded or parsed are held to kMaxProfileCount, while additions made during play stop at the
// integer limit. The game tests run on the world's own model, so what they save lands in the
// folder that is read back.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

class ProgressSafetyTest : public ::testing::Test {
 protected:
  testing::ModelWorld world;

  fs::path ProfilePath() const { return FilePaths::In(world.Folder.Path(), FilePaths::Profile); }
  fs::path PreferencesPath() const { return FilePaths::In(world.Folder.Path(), FilePaths::Preferences); }
  // Reads the file anew on every call, so an assertion on it sees what was saved and not what the
  // model merely holds in memory.
  ProfileData Stored() const { return testing::StoredProfile(world.Folder.Path()); }
};

// --- Preferences never outweigh a readable profile ---------------------------------

struct PreferencesDamage {
  const char* name;
  // A plain function pointer, so the lambdas in the case list cannot capture; whatever a case
  // needs must come in through the two arguments.
  void (*damage)(testing::ModelWorld& world, const fs::path& preferences);
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from ProgressSafetyTest.
class DamagedPreferences : public ProgressSafetyTest, public ::testing::WithParamInterface<PreferencesDamage> {};

TEST_P(DamagedPreferences, KeepTheReturningPlayer) {
  testing::StoreReturningPlayer(world, testing::ReturningPlayer());
  GetParam().damage(world, PreferencesPath());
  // Restarting after the damage makes the load below start from the damaged preferences and not
  // from values still held by the running world.
  world.Restart();
  world.P().GetProfileSynceLocal();
  // Bound after the restart, so it names the model that did the load.
  GameModel& m = world.M();
  EXPECT_FALSE(m.IsNewUser);
  EXPECT_EQ(m.LevelUser, 5);
  EXPECT_EQ(m.ExpUser, 120);
  EXPECT_EQ(m.Profile().WinStreak, 3);
  EXPECT_EQ(m.HighestResult.PlayScore, 5000);
  EXPECT_EQ(m.ListGoalOutcome().size(), 3u);
  EXPECT_EQ(m.TierPlayer, 2);
  // The flag is back at 1 although the damage lost or zeroed it. Left at 0 it would announce a
  // first start again next time.
  EXPECT_EQ(world.Preferences->GetInt(PreferenceKeys::KEY_FIRST_INIT), 1);

  // The end of the online step saves, so reading the file afterwards shows that the stored values
  // also survive the first write after the damage, not just the load.
  world.P().OnOnlineProfileRead(true, "", nullptr);
  const ProfileData stored = Stored();
  EXPECT_EQ(stored.Level, 5);
  EXPECT_EQ(stored.Exp, 120);
  EXPECT_EQ(stored.WinStreak, 3);
  EXPECT_EQ(stored.HighestResult.PlayScore, 5000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPreferences,
    ::testing::Values(
        PreferencesDamage{"Lost", [](testing::ModelWorld&, const fs::path& file) { fs::remove(file); }},
        PreferencesDamage{"Empty", [](testing::ModelWorld&, const fs::path& file) { testing::WriteBytes(file, ""); }},
        PreferencesDamage{"Damaged",
                          [](testing::ModelWorld&, const fs::path& file) { testing::WriteBytes(file, "{\"KEY_FI"); }},
        PreferencesDamage{"FirstInitZero",
                          [](testing::ModelWorld& world, const fs::path&) {
                            world.Preferences->SetInt(PreferenceKeys::KEY_FIRST_INIT, 0);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressSafetyTest, TheDeletionKeepsACopyOfWhatItReplaces) {
  testing::StoreReturningPlayer(world, testing::ReturningPlayer());
  world.Preferences->SetInt(PreferenceKeys::ForceDeleteProfile, 1);
  LogCapture log;
  world.P().GetProfileSynceLocal();
  EXPECT_TRUE(world.M().IsNewUser);
  EXPECT_EQ(world.M().LevelUser, 1);

  // The copy sits beside the profile under a numbered suffix and opens as an ordinary profile
  // store. Origin::MainFile shows that the values were read from that very file.
  LocalPersistentService<ProfileData> kept(fs::path(ProfilePath().string() + ".kept-1"), true, {});
  kept.Load();
  EXPECT_EQ(kept.RecordOrigin(), LocalPersistentService<ProfileData>::Origin::MainFile);
  EXPECT_EQ(kept.Get().Level, 5);
  EXPECT_EQ(kept.Get().Exp, 120);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Kept a copy of the profile as"));
}

// --- Numbers out of range -------------------------------------------------------------

TEST_F(ProgressSafetyTest, StoredNumbersOutOfRangeAreBroughtIntoRangeOnLoad) {
  ProfileData p = testing::ReturningPlayer();
  p.Level = -3;
  p.Exp = -50;
  p.WinStreak = kIntMax;
  p.TotalTrophy = kIntMax;
  p.ScoreLeaderboard = -7;
  p.TimePlayedGame = kIntMax;
  p.MineRank = MineRankData{RankData{1, "Apprentice", -100}, kIntMax};
  testing::StoreReturningPlayer(world, p);
  LogCapture log;
  world.P().GetProfileSynceLocal();

  GameModel& m = world.M();
  EXPECT_EQ(m.LevelUser, 1);
  EXPECT_EQ(m.ExpUser, 0);
  EXPECT_EQ(m.ScoreLeaderboard, 0);
  EXPECT_EQ(m.Profile().WinStreak, kMaxProfileCount);
  EXPECT_EQ(m.TotalTrophy(), kMaxProfileCount);
  // The range check has to come before this start is counted: kIntMax is cut to kMaxProfileCount
  // and then raised by one. Counting first would overflow.
  EXPECT_EQ(m.Profile().TimePlayedGame, kMaxProfileCount + 1);
  EXPECT_EQ(m.MineRank().CurrentProgress, kMaxProfileCount);
  EXPECT_EQ(m.MineRank().Rank.ScoreRequire, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The stored profile holds numbers out of range (TimePlayedGame, "
                                              "TotalTrophy, WinStreak, ScoreLeaderboard, Level, Exp"));
}

// Each addition at the limit holds there (the sanitizer build would stop on an overflow).
TEST_F(ProgressSafetyTest, AdditionsAtTheIntegerLimitSaturate) {
  world.P().GetProfileSynceLocal();
  GameModel& m = world.M();
  m.Profile().WinStreak = kIntMax;
  EXPECT_EQ(m.UpdateWinStreak(), kIntMax);
  EXPECT_EQ(m.Profile().WinStreak, kIntMax);
  // Added twice because the first call only takes the new player's 0 up to the limit; the second
  // is the one that would overflow.
  m.AddTrophy(kIntMax);
  m.AddTrophy(kIntMax);
  EXPECT_EQ(m.TotalTrophy(), kIntMax);
  m.ScoreLeaderboard = kIntMax - 1;
  m.AddScoreLeaderboard(10);
  EXPECT_EQ(m.ScoreLeaderboard, kIntMax);
  // The sum is held at kIntMax, then the 100 needed for level 2 is subtracted, which leaves
  // kIntMax - 100 as the carried experience.
  m.ExpUser = kIntMax - 1;
  EXPECT_TRUE(m.CanLevelUp(kIntMax));
  EXPECT_TRUE(m.AddExpUser(kIntMax));
  EXPECT_EQ(m.ExpUser, kIntMax - 100) << "the requirement is taken from the held experience";
  // The requirement is the limit itself, so the held sum just meets it and a rank is gained. A sum
  // that wrapped to a negative number would gain none.
  m.Profile().MineRank = MineRankData{RankData{0, "Novice", kIntMax}, kIntMax - 1};
  EXPECT_TRUE(m.AddPointRank(kIntMax).has_value());
  m.SetTotalDealPlayed(kIntMax);
  // Zero gains leave the tier scores alone, so the check is on the total of played deals, which
  // must stay at its limit.
  m.Board.CurrentMapData.ListTierGain = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  m.AddGainTierCurrentMap(m.Board.CurrentMapData);
  EXPECT_EQ(m.TotalDealPlayed(), kIntMax);
}

// The parser alone brings the numbers into range, without a model, so a caller of ParseProfileSync
// already receives values within the limits.
TEST(OnlineProfileLimits, NumbersOutOfRangeAreBroughtIntoRange) {
  LogCapture log;
  const auto sync = ParseProfileSync(
      R"({"TimePlayedGame":-4,"TotalTrophy":2147483647,"Level":-5,"Exp":2147483647,"ScoreLeaderboard":-1,)"
      R"("MineRank":{"Rank":{"Id":1,"Title":"A","ScoreRequire":-9},"CurrentProgress":-3}})");
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->TimePlayedGame, 0);
  EXPECT_EQ(sync->TotalTrophy, kMaxProfileCount);
  EXPECT_EQ(sync->Level, 1);
  EXPECT_EQ(sync->Exp, kMaxProfileCount);
  EXPECT_EQ(sync->ScoreLeaderboard, 0);
  ASSERT_TRUE(sync->MineRank);
  EXPECT_EQ(sync->MineRank->CurrentProgress, 0);
  EXPECT_EQ(sync->MineRank->Rank.ScoreRequire, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The online profile holds numbers out of range"));
}

// --- Every game that ends is on disk at once ------------------------------------------

TEST_F(ProgressSafetyTest, AWinIsOnDiskBeforeTheResultClosesAndLeavingItToo) {
  world.P().GetProfileSynceLocal();
  world.P().OnOnlineProfileRead(true, "", nullptr);
  testing::SortedDealData data;
  ProfiledGame game(world.M(), &data.Deals, &data.Texts, world.Online);
  game.Controller().InitGamePlay();
  game.Settle();
  // Stops here if a tap finds no move, since the checks below would then describe a game that was
  // never won.
  ASSERT_TRUE(testing::WinSortedDeal(game));
  ASSERT_TRUE(game.IsResultOpen());
  ProfileData stored = Stored();
  EXPECT_EQ(stored.WinStreak, 1) << "no pause or quit came";
  // A normal win is worth 50, which is below the 100 that level 2 needs, so the stored value is
  // the whole gain and not a carried rest.
  EXPECT_EQ(stored.Exp, 50);
  EXPECT_GT(stored.HighestResult.PlayScore, 0);

  game.CloseResult();
  // The argument picks the row of the deal that is left: true applies the gain row, 2.0 for the
  // first tier, and false, as in the next test, the loss row, -1.0.
  game.Controller().RequestLoadNewDeal(true);
  game.Settle();
  stored = Stored();
  EXPECT_EQ((*stored.ListTierData)[0].Score, 2.0f) << "the won deal's gain row";
  ASSERT_TRUE(stored.MineRank);
  EXPECT_EQ(stored.MineRank->Rank.Id, 1) << "the result's rank points";
}

TEST_F(ProgressSafetyTest, LeavingAnUnfinishedGameIsOnDiskAtOnce) {
  testing::StoreReturningPlayer(world, testing::ReturningPlayer());
  world.P().GetProfileSynceLocal();
  testing::SortedDealData data;
  ProfiledGame game(world.M(), &data.Deals, &data.Texts, world.Online);
  game.Controller().LoadGamePlay(game.Controller().LoadMapDataWithLevel(1));
  game.Settle();
  game.Controller().RequestLoadNewDeal(false);
  game.Settle();
  const ProfileData stored = Stored();
  // The returning player starts with a streak of 3, so a 0 in the file can only come from leaving
  // the game.
  EXPECT_EQ(stored.WinStreak, 0);
  EXPECT_EQ((*stored.ListTierData)[0].Score, -1.0f) << "the left deal's loss row";
}

// --- The deferred saver -----------------------------------------------------------------

TEST_F(ProgressSafetyTest, ADeferredSaveIsWrittenWhenItsGameTimeRunsOut) {
  testing::StoreReturningPlayer(world, testing::ReturningPlayer());
  world.P().GetProfileSynceLocal();
  world.P().RequestSelectItemTheme(1, ThemeType::CardFace);
  // Changed after the selection asked for the save, to tell a snapshot taken at the request from a
  // write of the current state.
  world.M().ExpUser = 130;
  EXPECT_EQ(Stored().IdCardFaceSelected, 2) << "not urgent: nothing written yet";
  // The clock adds up the time it is given: 1199 is still short, and the next 1 brings it to 1200,
  // where the save happens at once.
  world.M().UpdateSaveClock(1199.0f);
  EXPECT_EQ(Stored().IdCardFaceSelected, 2);
  world.M().UpdateSaveClock(1.0f);
  const ProfileData stored = Stored();
  EXPECT_EQ(stored.IdCardFaceSelected, 1);
  EXPECT_EQ(stored.Exp, 130) << "the deferred save writes what the model holds";
}

}  // namespace
}  // namespace freecell
