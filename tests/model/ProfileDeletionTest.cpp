// Deleting the player (the developer panel's Delete user: every preference gone, the deletion flag
// set, then a new start) leaves a brand-new player's profile: every counter, trophy, streak,
// statistic, setting, goal, rank and daily-challenge mark starts over, and the online copy of the
// deleted player is not merged back, not even at a later start when the first one was offline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "model/ProfileJson.h"
#include "persistence/PreferenceKeys.h"

namespace freecell {
namespace {

using testing::ModelWorld;

// What a start-up leaves of the player: the whole record and every daily-challenge mark.
struct Player {
  nlohmann::ordered_json profile;
  std::vector<std::int32_t> daily;  // per month of the window: days unlocked, completed, rewarded
  std::int32_t trophies = 0;
};

Player Seen(ModelWorld& world) {
  world.M().StoreCacheInProfile();
  Player p{json::Write(world.M().Profile()), {}, world.M().TotalTrophy()};
  for (const DataChallengeMonth& month : world.M().ListDataChallengeMonth) {
    std::int32_t unlocked = 0;
    for (const DataChallenge& day : month.ListDayChallengeData) unlocked += day.IsUnlocked ? 1 : 0;
    p.daily.insert(p.daily.end(), {unlocked, month.TotalUnlocked, month.IsCompleted, month.IsRewarded});
  }
  return p;
}

// The start of a brand-new player on an empty folder, the online copy read empty.
Player BrandNew() {
  ModelWorld fresh;
  fresh.P().GetProfileSynceLocal();
  fresh.P().OnOnlineProfileRead(true, "", {});
  return Seen(fresh);
}

class ProfileDeletionTest : public ::testing::Test {
 protected:
  // A player with progress everywhere, daily challenges played, all saved; its online copy.
  std::string PlayAndDelete() {
    ProfileData p = testing::ReturningPlayer();
    p.TotalTrophy = 7;
    p.WinStreak = 4;
    p.UserName = "Ada";
    p.Statistics.Overall.GamesPlayed = 12;
    p.Statistics.Overall.GamesWon = 9;
    p.Statistics.Overall.BestWinStreak = 5;
    p.SettingData.IsSoundEffOn = false;
    testing::StoreReturningPlayer(world, p);
    world.P().GetProfileSynceLocal();
    world.P().OnOnlineProfileRead(true, "", {});
    for (int day = 1; day <= 3; ++day) world.P().RequestUnlockDataDailyChallenge({2024, 3, day});
    EXPECT_EQ(world.M().TotalTrophy(), 10) << "a trophy a day";
    EXPECT_TRUE(world.M().SaveProfileUser(true));
    const std::string online = ProfileSyncToText(world.M().GetProfileSync());
    // What Delete user does to the preferences before the game quits.
    world.Preferences->DeleteAll();
    world.Preferences->SetInt(PreferenceKeys::ForceDeleteProfile, 1);
    world.Preferences->Save();
    world.Restart();
    return online;
  }

  ModelWorld world;
};

TEST_F(ProfileDeletionTest, TheNextStartIsABrandNewPlayer) {
  const std::string online = PlayAndDelete();
  world.P().GetProfileSynceLocal();
  EXPECT_TRUE(world.M().IsNewUser);
  world.Online.Posts.clear();
  world.P().OnOnlineProfileRead(true, online, {});  // the deleted player's copy is still online
  const Player now = Seen(world);
  const Player fresh = BrandNew();
  EXPECT_EQ(now.trophies, 0);
  EXPECT_EQ(now.profile, fresh.profile);
  EXPECT_EQ(now.daily, fresh.daily);
  ASSERT_EQ(world.Online.Posts.size(), 1u) << "the new player replaces the online copy";
  const std::optional<ProfileSync> posted = ParseProfileSync(world.Online.Posts[0].Json);
  ASSERT_TRUE(posted.has_value());
  EXPECT_EQ(posted->TotalTrophy, 0);
  EXPECT_EQ(posted->Level, 1);

  world.Restart();  // and the player goes on as any other
  world.P().GetProfileSynceLocal();
  EXPECT_FALSE(world.M().IsNewUser);
  EXPECT_EQ(world.M().TotalTrophy(), 0);
  EXPECT_EQ(Seen(world).daily, fresh.daily);
}

TEST_F(ProfileDeletionTest, AnOfflineFirstStartStillKeepsTheDeletedCopyOut) {
  const std::string online = PlayAndDelete();
  world.P().GetProfileSynceLocal();
  world.P().OnOnlineProfileRead(false, "", {});
  EXPECT_EQ(world.M().TotalTrophy(), 0);

  world.Restart();
  world.P().GetProfileSynceLocal();
  world.P().OnOnlineProfileRead(true, online, {});
  EXPECT_EQ(world.M().TotalTrophy(), 0) << "the old copy is replaced, not merged";
  EXPECT_EQ(world.M().LevelUser, 1);

  // Once replaced, what is online merges again (another device's progress, say).
  ProfileSync later;
  later.TotalTrophy = 3;
  world.Restart();
  world.P().GetProfileSynceLocal();
  world.P().OnOnlineProfileRead(true, ProfileSyncToText(later), {});
  EXPECT_EQ(world.M().TotalTrophy(), 3);
}

}  // namespace
}  // namespace freecell
