// The list rules on their own, case by case.
#include <gtest/gtest.h>

#include "services/online/LeaderboardView.h"

namespace freecell::services {
namespace {

using LeaderboardView::Player;

// Entry i is named "P<i>" with id "id<i>", so none of them is the player "me". The order is kept
// as given: the callers pass scores highest first.
std::vector<bestScoreUnit> Entries(const std::vector<int>& scores) {
  std::vector<bestScoreUnit> list;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    list.push_back({"P" + std::to_string(i), "id" + std::to_string(i), scores[i]});
  }
  return list;
}

// Reduces a list to its scores, so that one comparison checks both the order and the length.
std::vector<int> Scores(const std::vector<bestScoreUnit>& list) {
  std::vector<int> scores;
  for (const auto& e : list) scores.push_back(e.score);
  return scores;
}

TEST(MergeScoreTest, Cases) {
  const Player me{"me", "Me", 0};
  // Eleven entries, the length at which a new score has to beat the last one to get in.
  const std::vector<int> elevenTo500 = {1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600, 500};
  struct Case {
    const char* name;
    std::vector<bestScoreUnit> list;
    int score;
    // The expected return value of MergeScore; where it is false, `after` equals the scores passed
    // in.
    bool writes;
    std::vector<int> after;
  };
  // Appends the player's entry without sorting, so the score must not exceed the last one for the
  // list to start in order.
  auto withMine = [](std::vector<bestScoreUnit> list, int score) {
    list.push_back({"Me", "me", score});
    return list;
  };
  // With eleven entries, 501 pushes out the 500 and the length stays eleven. In the short list,
  // 400 lands between 900 and 300. A beaten own entry is replaced, not doubled: 900 and 200 with a
  // new 950 become 950 and 900.
  const Case cases[] = {
      {"eleven, last at 500, 500 comes", Entries(elevenTo500), 500, false, elevenTo500},
      {"eleven, last at 500, 501 comes", Entries(elevenTo500), 501, true,
       {1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600, 501}},
      {"absent from a short list", Entries({900, 300}), 400, true, {900, 400, 300}},
      {"own entry beaten", withMine(Entries({900}), 200), 950, true, {950, 900}},
      {"own entry not beaten", withMine(Entries({900}), 200), 200, false, {900, 200}},
      {"own entry higher", withMine(Entries({900}), 700), 100, false, {900, 700}},
      {"empty list", {}, 10, true, {10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // MergeScore changes the list in place, so it works on a copy of the const case.
    auto list = c.list;
    EXPECT_EQ(LeaderboardView::MergeScore(list, me, c.score), c.writes);
    EXPECT_EQ(Scores(list), c.after);
  }
}

TEST(LeaderboardRowsTest, Cases) {
  struct Case {
    const char* name;
    std::vector<bestScoreUnit> list;
    int local;                      // the model's ScoreLeaderboard
    std::vector<LeaderboardData> rows;
  };
  // `at` is an index no greater than the list's size; 2 in a list of two appends.
  auto mineAt = [](std::vector<bestScoreUnit> list, std::size_t at, int score) {
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), {"Me", "me", score});
    return list;
  };
  // Ranks 1 to 9 hold 1000 down to 920, then comes the player with rank -1, then P9 with 910. P9
  // sits in the eleventh row but keeps rank 10, since the unranked player takes no number.
  std::vector<LeaderboardData> fullTenAndMe;
  for (int i = 0; i < 9; ++i) fullTenAndMe.push_back({false, i + 1, "P" + std::to_string(i), 1000 - 10 * i});
  fullTenAndMe.push_back({true, -1, "Me", 5});
  fullTenAndMe.push_back({false, 10, "P9", 910});
  std::vector<int> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(1000 - 10 * i);

  // In the second case the stored 300 is raised to the local 800, which moves the player from last
  // to second and P1 to rank 3.
  const Case cases[] = {
      {"missing from a full ten: tenth, rank -1; the tenth moves to eleventh", Entries(ten), 5, fullTenAndMe},
      {"stored below the local score: shown with it, and sorted by it", mineAt(Entries({900, 500}), 2, 300), 800,
       {{false, 1, "P0", 900}, {true, 2, "Me", 800}, {false, 3, "P1", 500}}},
      {"stored above the local score: the stored one", mineAt(Entries({900}), 0, 950), 10,
       {{true, 1, "Me", 950}, {false, 2, "P0", 900}}},
      {"missing from a short list: last", Entries({900, 500}), 50,
       {{false, 1, "P0", 900}, {false, 2, "P1", 500}, {true, -1, "Me", 50}}},
      {"nothing loaded: only the player", {}, 70, {{true, -1, "Me", 70}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = c.list;
    EXPECT_EQ(LeaderboardView::Rows(list, Player{"me", "Me", c.local}), c.rows);
  }
}

// Rows also writes to the list it is given: a stored 300 with a local 800 leaves 800 in the
// caller's entry.
TEST(LeaderboardRowsTest, TheRaisedScoreStaysInTheLoadedList) {
  std::vector<bestScoreUnit> list = {{"Me", "me", 300}};
  LeaderboardView::Rows(list, Player{"me", "Me", 800});
  EXPECT_EQ(list[0].score, 800);
}

}  // namespace
}  // namespace freecell::services
