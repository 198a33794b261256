// Theme unlocks at the first start, by level and by trophies, and selection.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "config/ConfigManager.h"

namespace freecell {
namespace {

// The theme tests call the controller's grants and selections and compare the unlocked ids, the
// queue of rewards and the number of renew notifications. A grant looks up the themes that are
// due, unlocks those not yet known, queues the new ones for display and then notifies. The
// first-start grant is the exception: it unlocks without queueing or notifying. These id helpers
// reduce the lists to plain numbers, so a comparison covers order and duplicates as well.
std::vector<std::int32_t> Ids(const std::vector<ThemeProfileData>& list) {
  std::vector<std::int32_t> ids;
  for (const auto& t : list) ids.push_back(t.Id);
  return ids;
}

std::vector<std::int32_t> Ids(const std::vector<ThemeData>& list) {
  std::vector<std::int32_t> ids;
  for (const auto& t : list) ids.push_back(t.Id);
  return ids;
}

class ThemesTest : public ::testing::Test {
 protected:
  testing::ModelWorld world;
  GameModel& model = world.M();
  int renewed = 0;
  // Declared last so that it is destroyed first: it ends the subscription while the events and the
  // counter it refers to still exist.
  ScopedSubscription renewCount{world.Events.OnRenewNotifyTheme, [this] { ++renewed; }};
};

TEST_F(ThemesTest, UnlockingAKnownIdAddsNothing) {
  // Despite its name the call performs the unlock, and its result says whether the id was new.
  // Asking twice therefore gives true and then false.
  EXPECT_TRUE(model.IsCanUnlockCardFace(5));
  EXPECT_FALSE(model.IsCanUnlockCardFace(5));
  EXPECT_TRUE(model.IsCanUnlockBackGround(5));
  ASSERT_EQ(model.ListCardFacePref.size(), 1u);
  EXPECT_TRUE(model.ListCardFacePref[0].IsNew);
}

TEST_F(ThemesTest, FirstStartGrantsEveryThemeWithoutRequirement) {
  world.P().RequestUnlockThemeDataFirstTimeRun();
  EXPECT_EQ(Ids(model.ListBackGroundPref), (std::vector<std::int32_t>{0, 1}));
  // The free card back 0 lands in the card-face list, next to card face 0.
  EXPECT_EQ(Ids(model.ListCardFacePref), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(model.ListThemeReward.empty());
  EXPECT_EQ(renewed, 0);

  // Card back 0 shares its id with card face 0, so the list above cannot show which of them was
  // added. Id 7 exists only as a card back and makes that visible.
  world.Config.ThemeConfig.ListThemeData = {testing::Theme(ThemeType::CardBack, 7, TypeUnlock::NONE, 0)};
  world.P().RequestUnlockThemeDataFirstTimeRun();
  EXPECT_EQ(Ids(model.ListCardFacePref), (std::vector<std::int32_t>{0, 7}));
}

// Level 2 is enough for card face 1 and level 4 for card face 2. A grant covers everything up to
// the level, so a jump straight to 4 leaves no gap.
TEST_F(ThemesTest, LevelGrantUnlocksCardFacesUpToTheLevelAndQueuesThem) {
  world.P().RequestUnlockThemeDataWithLevel(4);
  EXPECT_EQ(Ids(model.ListCardFacePref), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Ids(model.ListThemeReward), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(renewed, 1);
  // Card back 1 also needs level 3, but only card faces are granted by level.
  EXPECT_EQ(model.ListCardFacePref.size(), 2u);
}

TEST_F(ThemesTest, LevelGrantNotifiesEvenWhenEverythingWasUnlocked) {
  world.P().RequestUnlockThemeDataWithLevel(2);
  // At level 3 only card face 1 is due, and it is already known: it is not queued twice, yet the
  // notification comes. At level 1 no card face is due at all, and there is none.
  world.P().RequestUnlockThemeDataWithLevel(3);
  EXPECT_EQ(renewed, 2);
  EXPECT_EQ(Ids(model.ListThemeReward), (std::vector<std::int32_t>{1}));
  world.P().RequestUnlockThemeDataWithLevel(1);
  EXPECT_EQ(renewed, 2) << "no card face needs level 1 or less";
}

TEST_F(ThemesTest, ALevelCardFaceWithIdZeroIsUnlockedButNotQueued) {
  // The reward queue leaves out id 0, although the unlock and the notification still happen, so a
  // theme meant to be shown as a reward needs another id.
  world.Config.ThemeConfig.ListThemeData = {testing::Theme(ThemeType::CardFace, 0, TypeUnlock::LEVEL, 1)};
  world.P().RequestUnlockThemeDataWithLevel(1);
  EXPECT_EQ(Ids(model.ListCardFacePref), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(model.ListThemeReward.empty());
  EXPECT_EQ(renewed, 1);
}

TEST_F(ThemesTest, TrophyGrantUnlocksBackgroundsUpToTheTrophyCount) {
  // With no trophies no background is due, so there is no notification either; three trophies then
  // cover backgrounds 2 and 3 in one grant.
  world.P().RequestUnlockBackgroundWithTrophy();
  EXPECT_TRUE(model.ListBackGroundPref.empty());
  EXPECT_EQ(renewed, 0);
  model.AddTrophy(3);
  world.P().RequestUnlockBackgroundWithTrophy();
  EXPECT_EQ(Ids(model.ListBackGroundPref), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(Ids(model.ListThemeReward), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(renewed, 1);
}

TEST_F(ThemesTest, AWinStartsANewRewardList) {
  world.P().RequestUnlockThemeDataWithLevel(4);
  model.ClearThemeRewards();
  EXPECT_TRUE(model.ListThemeReward.empty());
}

TEST_F(ThemesTest, EachKindSelectsOnlyItsOwnThemeAndRaisesBothEvents) {
  // Set to 2 first, so that an unchanged card face can be told from one that was never selected.
  model.SelectCardFace(2);
  std::vector<std::pair<int, ThemeType>> selected;
  int reloads = 0;
  world.Events.OnSelectItemTheme.Subscribe([&](int id, ThemeType type) { selected.emplace_back(id, type); });
  world.Events.OnReloadCardFace.Subscribe([&] { ++reloads; });
  world.P().RequestSelectItemTheme(5, ThemeType::Background);
  EXPECT_EQ(model.IdBackGroundSelected, 5);
  EXPECT_EQ(model.IdCardFaceSelected, 2);
  world.P().RequestSelectItemTheme(3, ThemeType::CardBack);
  EXPECT_EQ(model.IdCardBackSelected, 3) << "the theme popup's backs tab selects the back";
  EXPECT_EQ(model.IdCardFaceSelected, 2) << "and leaves the card face alone";
  world.P().RequestSelectItemTheme(1, ThemeType::CardFace);
  EXPECT_EQ(model.IdCardFaceSelected, 1);
  EXPECT_EQ(model.IdCardBackSelected, 3);
  EXPECT_EQ(selected, (std::vector<std::pair<int, ThemeType>>{
                          {5, ThemeType::Background}, {3, ThemeType::CardBack}, {1, ThemeType::CardFace}}));
  // One reload for each selection, a background included; listeners cannot tell from this event
  // which kind changed.
  EXPECT_EQ(reloads, 3);
}

TEST_F(ThemesTest, RenewAllMarksEveryUnlockedThemeNew) {
  model.IsCanUnlockCardFace(1);
  model.IsCanUnlockBackGround(2);
  // An unlocked theme starts out as new, so the marks are removed first; otherwise the checks
  // would pass without the renewal.
  model.ListCardFacePref[0].RemoveNew();
  model.ListBackGroundPref[0].RemoveNew();
  model.RenewAllListTheme();
  EXPECT_TRUE(model.ListCardFacePref[0].IsNew);
  EXPECT_TRUE(model.ListBackGroundPref[0].IsNew);
}

}  // namespace
}  // namespace freecell
