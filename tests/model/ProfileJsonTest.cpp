/*
 * Pins the JSON text of a player's profile and of the smaller record exchanged online: member
 * order, number forms, null for absent parts, and what reading does with members that are missing.
 * The order, text and round-trip tests share one filled record, so a change to it has to be
 * carried into the expected text as well. Profiles are turned into JSON and compared in that form.
 * The online record goes through its own pair of functions, where an absent rank is written as
 * defaults and read back as absent.
 */
#include "model/ProfileJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/JsonService.h"

namespace freecell {
namespace {

// Relies on ordered_json keeping members in insertion order, so the names come out in the order
// the writer put them in.
std::vector<std::string> MemberNames(const ordered_json& object) {
  std::vector<std::string> names;
  for (const auto& item : object.items()) names.push_back(item.key());
  return names;
}

// ListIdsCardBack is left empty on purpose of coverage: the expected text shows it as [] beside
// two filled lists.
ProfileData SampleProfile() {
  ProfileData p;
  p.TimePlayedGame = 7;
  p.TotalTrophy = 3;
  p.WinStreak = 2;
  p.ScoreLeaderboard = 900;
  p.Level = 12;
  p.Exp = 45;
  p.Year = 2024;
  p.Month = 3;
  p.Day = 9;
  p.IdBgSelected = 4;
  p.IdCardFaceSelected = 2;
  p.IdCardBackSelected = 1;
  // The one flag moved away from its initial true, so the expected text shows a false among five
  // trues.
  p.SettingData.IsAutoHintOn = false;
  // Enums are stored as numbers: AUTO becomes 3 and LEFT becomes 0. Renumbering an enum would
  // change the meaning of profiles already saved.
  p.SettingData.Orientation = Orientation::AUTO;
  p.SettingData.FreecellLocation = FreeCellLocation::LEFT;
  p.HighestResult = ResultData{1234, 95.5, 88};
  p.ListIdsBg = {ThemeProfileData(0), ThemeProfileData(3)};
  // A theme entry starts as new. Clearing the mark on the first one gives both forms in one list:
  // Id 0 with IsNew false, Id 3 with IsNew true.
  p.ListIdsBg[0].RemoveNew();
  p.ListIdsCardFace = {ThemeProfileData(1)};
  // One pickup with goal data and one without, so the optional is seen both as an object and as
  // null.
  p.ListGoalPickup = std::vector<GoalPickup>{
      GoalPickup{11, StatusGoal::DONE, GoalData{11, TypeGoal::USE_UNDO_LESS, ProgressData{3.0f}, 40}},
      GoalPickup{99, StatusGoal::DOING, std::nullopt}};
  p.MineRank = MineRankData{RankData{2, "Card Player", 1000}, 120};
  p.IndexHighestTier = 1;
  // 0.1f checks that a float is written in its own shortest form; widened to a double first it
  // would print as 0.10000000149011612. 0.0f and -1.0f check that whole numbers keep their ".0".
  p.ListTierData = std::vector<TierData>{{1, 0.5f}, {2, 2.25f}, {3, 0.1f}, {4, 0.0f}, {5, -1.0f}};
  p.UserName = "Ann";
  // Tier 0 counts towards Overall alone, which is why the expected text ends with an empty
  // ListTier. With a single win, best and total agree: 95.5 seconds and 88 moves.
  p.Statistics.RecordWin(0, 95.5, 88, 1234);
  return p;
}

TEST(ProfileJsonTest, ProfileMembersAreTheFieldsInOrder) {
  const ordered_json j = json::Write(SampleProfile());
  // The names are compared as a sequence, so a member that is moved fails just like one that is
  // renamed, added or dropped.
  EXPECT_EQ(MemberNames(j),
            (std::vector<std::string>{"TimePlayedGame", "TotalTrophy", "WinStreak", "ScoreLeaderboard", "Level", "Exp",
                                      "Year", "Month", "Day", "IdBgSelected", "IdCardFaceSelected",
                                      "IdCardBackSelected", "SettingData", "HighestResult", "ListIdsBg",
                                      "ListIdsCardFace", "ListIdsCardBack", "ListGoalPickup", "MineRank",
                                      "IndexHighestTier", "ListTierData", "UserName", "Statistics"}));
  EXPECT_EQ(MemberNames(j["SettingData"]),
            (std::vector<std::string>{"IsSoundEffOn", "IsCardHightLightOn", "IsEmptyTableauOn",
                                      "IsHighlightNextCardOn", "IsAutoHintOn", "IsAutoCollectGoals", "Orientation",
                                      "FreecellLocation"}));
  EXPECT_EQ(MemberNames(j["HighestResult"]), (std::vector<std::string>{"PlayScore", "Time", "Moves"}));
  EXPECT_EQ(MemberNames(j["ListIdsBg"][0]), (std::vector<std::string>{"Id", "IsNew"}));
  EXPECT_EQ(MemberNames(j["ListGoalPickup"][0]), (std::vector<std::string>{"Id", "Status", "Data"}));
  EXPECT_EQ(MemberNames(j["ListGoalPickup"][0]["Data"]),
            (std::vector<std::string>{"Id", "Type", "Progress", "BonusGoal"}));
  EXPECT_EQ(MemberNames(j["MineRank"]), (std::vector<std::string>{"Rank", "CurrentProgress"}));
  EXPECT_EQ(MemberNames(j["MineRank"]["Rank"]), (std::vector<std::string>{"Id", "Title", "ScoreRequire"}));
  EXPECT_EQ(MemberNames(j["ListTierData"][0]), (std::vector<std::string>{"Id", "Score"}));
}

TEST(ProfileJsonTest, ProfileValuesAreWrittenAsStored) {
  const std::string text = JsonService::ToJson(SampleProfile());
  // Adjacent raw literals join with nothing between them, so the comma between two members has to
  // stand inside one of the pieces.
  EXPECT_EQ(text,
            R"({"TimePlayedGame":7,"TotalTrophy":3,"WinStreak":2,"ScoreLeaderboard":900,"Level":12,"Exp":45,)"
            R"("Year":2024,"Month":3,"Day":9,"IdBgSelected":4,"IdCardFaceSelected":2,"IdCardBackSelected":1,)"
            R"("SettingData":{"IsSoundEffOn":true,"IsCardHightLightOn":true,"IsEmptyTableauOn":true,)"
            R"("IsHighlightNextCardOn":true,"IsAutoHintOn":false,"IsAutoCollectGoals":true,"Orientation":3,)"
            R"("FreecellLocation":0},"HighestResult":{"PlayScore":1234,"Time":95.5,"Moves":88},)"
            R"("ListIdsBg":[{"Id":0,"IsNew":false},{"Id":3,"IsNew":true}],"ListIdsCardFace":[{"Id":1,"IsNew":true}],)"
            R"("ListIdsCardBack":[],"ListGoalPickup":[{"Id":11,"Status":3,"Data":{"Id":11,"Type":2,)"
            R"("Progress":{"ProgressRequire":3.0},"BonusGoal":40}},{"Id":99,"Status":2,"Data":null}],)"
            R"("MineRank":{"Rank":{"Id":2,"Title":"Card Player","ScoreRequire":1000},"CurrentProgress":120},)"
            R"("IndexHighestTier":1,"ListTierData":[{"Id":1,"Score":0.5},{"Id":2,"Score":2.25},)"
            R"({"Id":3,"Score":0.1},{"Id":4,"Score":0.0},{"Id":5,"Score":-1.0}],"UserName":"Ann",)"
            R"("Statistics":{"Overall":{"GamesPlayed":1,"GamesWon":1,"CurrentWinStreak":1,"BestWinStreak":1,)"
            R"("BestTime":95.5,"TotalWinTime":95.5,"FewestMoves":88,"TotalWinMoves":88,"BestScore":1234},"ListTier":[]}})");
}

TEST(ProfileJsonTest, AnEmptyRecordWritesNullForWhatItLacks) {
  // The record is const, so indexing it cannot insert a missing member; the keys used below have
  // to exist.
  const ordered_json j = json::Write(ProfileData{});
  EXPECT_EQ(j["Level"], 1);
  EXPECT_EQ(j["Year"], 0);
  EXPECT_TRUE(j["ListGoalPickup"].is_null());
  EXPECT_TRUE(j["MineRank"].is_null());
  EXPECT_TRUE(j["ListTierData"].is_null());
  // A plain list without entries is written as [], while the optional lists above are written as
  // null.
  EXPECT_TRUE(j["ListIdsBg"].is_array());
}

TEST(ProfileJsonTest, ProfileReadsBackWhatWasWritten) {
  const ProfileData original = SampleProfile();
  const auto read = JsonService::ToObject<ProfileData>(JsonService::ToJson(original));
  ASSERT_TRUE(read);
  // Comparing the written forms needs no equality operator on ProfileData.
  EXPECT_EQ(json::Write(*read), json::Write(original));
}

// Files written by older versions, or by hand, lack members: those keep the
// values of an empty record, the rest is read.
TEST(ProfileJsonTest, MissingMembersKeepTheirInitialValues) {
  // Members are missing at the top level and inside nested objects, and "Unknown" has no field to
  // go to; it is skipped without refusing the text.
  const auto read = JsonService::ToObject<ProfileData>(
      R"({"Level":8,"SettingData":{"IsSoundEffOn":false},"MineRank":{"CurrentProgress":5},"Unknown":[1,2]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Level, 8);
  EXPECT_EQ(read->Exp, 0);
  EXPECT_EQ(read->TimePlayedGame, 0);
  EXPECT_FALSE(read->SettingData.IsSoundEffOn);
  EXPECT_TRUE(read->SettingData.IsAutoCollectGoals);
  EXPECT_EQ(read->SettingData.Orientation, Orientation::POTRAIT);
  EXPECT_EQ(read->SettingData.FreecellLocation, FreeCellLocation::RIGHT);
  // An object with a single member is enough to make the optional rank present; the Rank inside it
  // keeps its initial empty title.
  ASSERT_TRUE(read->MineRank);
  EXPECT_EQ(read->MineRank->CurrentProgress, 5);
  EXPECT_EQ(read->MineRank->Rank.Title, "");
  EXPECT_FALSE(read->ListGoalPickup);
  EXPECT_FALSE(read->ListTierData);

  // An empty object is a valid record equal to a fresh one, unlike an empty text, which gives
  // none.
  const auto empty = JsonService::ToObject<ProfileData>("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(json::Write(*empty), json::Write(ProfileData{}));
}

TEST(ProfileSyncJsonTest, MembersAreTheFieldsInOrderAndAbsentRankIsWrittenAsDefaults) {
  ProfileSync sync;
  sync.TimePlayedGame = 4;
  sync.TotalTrophy = 2;
  sync.ScoreLeaderboard = 50;
  sync.Level = 3;
  sync.Exp = 70;
  sync.ListTierData = {{1, 1.5f}, {2, 0.0f}, {3, 0.0f}, {4, 0.0f}, {5, 0.0f}};
  sync.ListGoalId = {4, 9, 17};
  // WinStreak stands after Level here, not after TotalTrophy as in the full profile, so the two
  // orders have to be kept separately.
  EXPECT_EQ(ProfileSyncToText(sync),
            R"({"TimePlayedGame":4,"TotalTrophy":2,"ScoreLeaderboard":50,"Level":3,"WinStreak":0,"Exp":70,)"
            R"("ListTierData":[{"Id":1,"Score":1.5},{"Id":2,"Score":0.0},{"Id":3,"Score":0.0},{"Id":4,"Score":0.0},)"
            R"({"Id":5,"Score":0.0}],"ListGoalId":[4,9,17],)"
            R"("MineRank":{"Rank":{"Id":0,"Title":"","ScoreRequire":0},"CurrentProgress":0}})");

  // Now with a real rank, which must survive the trip that turns a default one into none.
  sync.MineRank = MineRankData{RankData{1, "Apprentice", 600}, 30};
  const auto back = ParseProfileSync(ProfileSyncToText(sync));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ListGoalId, sync.ListGoalId);
  ASSERT_TRUE(back->MineRank);
  EXPECT_EQ(back->MineRank->Rank, sync.MineRank->Rank);
  EXPECT_EQ(back->MineRank->CurrentProgress, 30);
  EXPECT_EQ(back->ListTierData, sync.ListTierData);
}

TEST(ProfileSyncJsonTest, TextsThatAreNoRecordGiveNone) {
  // The last text is well-formed JSON, but one member of the wrong type refuses the whole record.
  for (const char* text : {"", "null", "not json", "[1,2]", "42", R"({"Level":"five"})"}) {
    EXPECT_FALSE(ParseProfileSync(text)) << text;
  }
  const auto partial = ParseProfileSync(R"({"Level":6})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->Level, 6);
  // A missing tier list is read as an empty one, not as five zero scores.
  EXPECT_TRUE(partial->ListTierData.empty());
  EXPECT_FALSE(partial->MineRank);

  ProfileSync noRank;
  // An absent rank and a rank holding only defaults produce the same text, so a reader cannot tell
  // them apart and takes both as absent.
  EXPECT_FALSE(ParseProfileSync(ProfileSyncToText(noRank))->MineRank) << "written as defaults, read as absent";
}

}  // namespace
}  // namespace freecell
