// The held goals: filling, judging at a win, claiming, collection and badges.
#include <gtest/gtest.h>

#include <set>

#include "ModelTestSupport.h"
#include "config/ConfigManager.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

using testing::Goal;

// GoogleTest builds a new fixture for each test, so every test starts with its own folder, tables,
// counters and empty random queue.
class GoalsTest : public ::testing::Test {
 protected:
  testing::ModelWorld world;
  // Bound once, to the model the world built at construction. world.Restart() destroys that model,
  // so a test that restarts must use world.M() from then on. The member has to stay below world,
  // because members are initialised in declaration order.
  GameModel& model = world.M();

  // Keeps the order of the held list, so comparing with a literal vector checks both which goals
  // are held and where they stand.
  std::vector<std::int32_t> HeldIds() {
    std::vector<std::int32_t> ids;
    for (const GoalPickup& g : model.ListGoalPickup()) ids.push_back(g.Id);
    return ids;
  }
};

TEST_F(GoalsTest, FillingHoldsDistinctGoalsInDrawOrder) {
  // Offsets into the ids still free: 1 -> id 2; then 1 of {1,3,4,5,6} -> 3; then 0 -> 1.
  world.Random.Queue = {1, 1, 0};
  model.InitGoalPickup();
  EXPECT_EQ(HeldIds(), (std::vector<std::int32_t>{2, 3, 1}));
  for (const GoalPickup& g : model.ListGoalPickup()) {
    EXPECT_EQ(g.Status, StatusGoal::DOING);
    ASSERT_TRUE(g.Data);
    EXPECT_EQ(g.Data->Id, g.Id);
  }
  // The script is used up by now, so a further draw would pick the first free id, 4. The set
  // already holds the configured three, and nothing is added.
  model.InitGoalPickup();
  EXPECT_EQ(HeldIds().size(), 3u) << "a full set is left as it is";
}

TEST_F(GoalsTest, ATableWithTooFewGoalsFillsWhatItCanAndSaysSo) {
  // Two rows share id 7, so the table has two entries but one distinct id. FillTables() asks for
  // three goals; filling has to stop at one instead of drawing for ever or holding 7 twice.
  world.Config.GoalConfig.ListGoal = {Goal(7, TypeGoal::WIN_GAME_MOVES, 100, 5), Goal(7, TypeGoal::USE_HINT_LESS, 1, 9)};
  LogCapture log;
  model.RenewGoalPickup();
  EXPECT_EQ(HeldIds(), (std::vector<std::int32_t>{7}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "too few distinct goals: holding 1 of 3"));
}

// One win to judge: the goal held, the counters at that moment and the expected verdict. The name
// becomes the test's suffix, so it must be unique and made of letters and digits.
struct JudgeCase {
  const char* name;
  GoalData goal;
  GoalFollowGame counters;
  bool wantDone;
};

// The arguments are positional floats, easy to swap. Some rows give unrelated counters large
// values on purpose: SecondsUnder has 500 moves against a threshold of 120, so judging it by moves
// would fail the row.
GoalFollowGame Counters(float time, float moves, float undo, float freecell, float hint) {
  GoalFollowGame c;
  c.TimePlayed = time;
  c.Moves = moves;
  c.TimeUndoUsed = undo;
  c.FreeCellUsed = freecell;
  c.TimeHintUsed = hint;
  return c;
}

class GoalJudgeTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(GoalJudgeTest, ACounterAtMostTheThresholdMeetsTheGoal) {
  testing::ModelWorld world;
  const JudgeCase& c = GetParam();
  // Starts with an empty held list, then pushes the row's goal directly. This bypasses the goal
  // table, which has no goal with a threshold of 0 moves and no type 42.
  world.M().AddGoalPickup({});
  world.M().ListGoalPickup().push_back(GoalPickup{c.goal.Id, StatusGoal::DOING, c.goal});
  world.M().GoalFollowGame = c.counters;
  EXPECT_EQ(world.M().CheckGoalWhenWinGame(), c.wantDone ? 1 : 0);
  EXPECT_EQ(world.M().ListGoalPickup()[0].IsDone(), c.wantDone);
}

// The comparison includes the threshold itself: 90 moves meet 90, and 3 undos meet 3 although the
// type's name says less. Nothing is rounded, so 120.5 seconds miss 120. UnknownType has every
// counter at 0 under a threshold of 100, so it can fail only because its type matches no rule.
INSTANTIATE_TEST_SUITE_P(
    Types, GoalJudgeTest,
    ::testing::Values(
        JudgeCase{"SecondsUnder", Goal(1, TypeGoal::WIN_GAME_SECOND, 120, 1), Counters(119.5f, 500, 9, 9, 9), true},
        JudgeCase{"SecondsOver", Goal(1, TypeGoal::WIN_GAME_SECOND, 120, 1), Counters(120.5f, 0, 0, 0, 0), false},
        JudgeCase{"MovesExactly", Goal(2, TypeGoal::WIN_GAME_MOVES, 90, 1), Counters(999, 90, 9, 9, 9), true},
        JudgeCase{"NoMovesCounted", Goal(2, TypeGoal::WIN_GAME_MOVES, 0, 1), Counters(0, 0, 0, 0, 0), true},
        JudgeCase{"ThreeUndosMeetLessThanThree", Goal(3, TypeGoal::USE_UNDO_LESS, 3, 1), Counters(0, 0, 3, 0, 0),
                  true},
        JudgeCase{"FourUndos", Goal(3, TypeGoal::USE_UNDO_LESS, 3, 1), Counters(0, 0, 4, 0, 0), false},
        JudgeCase{"FreeCells", Goal(4, TypeGoal::USE_LIMIT_FREECELL, 5, 1), Counters(0, 0, 0, 6, 0), false},
        JudgeCase{"NoHint", Goal(5, TypeGoal::USE_HINT_LESS, 0, 1), Counters(0, 0, 0, 0, 0), true},
        JudgeCase{"OneHint", Goal(5, TypeGoal::USE_HINT_LESS, 0, 1), Counters(0, 0, 0, 0, 1), false},
        JudgeCase{"UnknownType", Goal(8, static_cast<TypeGoal>(42), 100, 1), Counters(0, 0, 0, 0, 0), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoalsTest, ADoneGoalStaysDoneAndAGoalWithoutDataIsSkipped) {
  // Goal 3 allows 3 undos and is met by counters of zero. Id 99 is not in the table, so it is held
  // without data and cannot be judged.
  model.AddGoalPickup({3, 99});
  model.GoalFollowGame = Counters(0, 0, 0, 0, 0);
  EXPECT_EQ(model.CheckGoalWhenWinGame(), 1);
  // After the reset, 10 undos would miss goal 3's threshold of 3. The second check still returns
  // 1, which shows that a done goal is not judged again and that the result counts all done goals
  // held, not just those newly met.
  model.RenewGoalCounters();
  model.GoalFollowGame.IncreaseTimeUndo(10);
  EXPECT_EQ(model.CheckGoalWhenWinGame(), 1);
  EXPECT_TRUE(model.ListGoalPickup()[0].IsDone());
  EXPECT_FALSE(model.ListGoalPickup()[1].Data);
  EXPECT_EQ(model.ListGoalPickup()[1].Status, StatusGoal::DOING);
  EXPECT_EQ(model.CountGoalCompleted(), 1);
}

// Goal 1 comes from the table with a threshold of 120. The log line prints the time and the
// threshold as the shortest number, without padding zeros.
TEST_F(GoalsTest, TheSecondsGoalLogsTimeAndThreshold) {
  model.AddGoalPickup({1});
  model.GoalFollowGame.UpdateTimePlayed(75.5f);
  LogCapture log;
  model.CheckGoalWhenWinGame();
  EXPECT_TRUE(log.Contains("Time play: 75.5___120"));
}

TEST_F(GoalsTest, CountersServeTheRulesEngine) {
  model.IncreaseGoalCounter(GoalCounter::Moves);
  model.IncreaseGoalCounter(GoalCounter::Moves);
  model.IncreaseGoalCounter(GoalCounter::FreeCellUsed);
  model.IncreaseGoalCounter(GoalCounter::TimeUndoUsed);
  model.IncreaseGoalCounter(GoalCounter::TimeHintUsed);
  EXPECT_EQ(model.GetGoalCounter(GoalCounter::Moves), 2.0f);
  EXPECT_EQ(model.GetGoalCounter(GoalCounter::FreeCellUsed), 1.0f);
  model.UpdateGoalTimePlayed(33.0f);
  EXPECT_EQ(model.GoalFollowGame.TimePlayed, 33.0f);
  // Starting a new game clears the event counters and the played time together, so nothing from
  // one deal counts towards the goals of the next.
  model.RenewGamePlay();
  EXPECT_EQ(model.GetGoalCounter(GoalCounter::Moves), 0.0f);
  EXPECT_EQ(model.GoalFollowGame.TimePlayed, 0.0f);
}

// A claim removes the goal, adds its bonus to the rank progress and draws a replacement. The rank
// is initialised first so that there is progress to add to.
TEST_F(GoalsTest, ClaimGrantsTheBonusAndHoldsAFreshGoalWithAnIdNotHeld) {
  model.InitMineRank();
  model.AddGoalPickup({3, 4, 5});
  model.ListGoalPickup()[1].SetStatusGoal(StatusGoal::DONE);
  // Free ids after removing 4: {1, 2, 4, 6}; offset 2 -> the claimed id again.
  world.Random.Queue = {2};
  const auto replacement = world.P().RequestRewardGoal(4);
  ASSERT_TRUE(replacement);
  EXPECT_EQ(replacement->Id, 4) << "the claimed id may come back";
  EXPECT_EQ(replacement->Status, StatusGoal::DOING);
  // The replacement goes to the end: {3, 4, 5} loses 4 and becomes {3, 5}, then the new goal 4 is
  // appended.
  EXPECT_EQ(HeldIds(), (std::vector<std::int32_t>{3, 5, 4}));
  // Goal 4 pays 25. That is below the 50 Novice requires, so it shows as plain progress.
  EXPECT_EQ(model.MineRank().CurrentProgress, 25);

  // With two goals left after each removal, four of the six ids are free, and offsets 0 to 19
  // reach each free position five times. A duplicate id would shrink the set below three.
  for (int i = 0; i < 20; ++i) {
    world.Random.Queue = {i};
    world.P().RequestRewardGoal(HeldIds()[0]);
    const auto ids = HeldIds();
    EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), 3u);
  }
}

TEST_F(GoalsTest, ClaimingAnIdNotHeldChangesNothing) {
  model.InitMineRank();
  model.AddGoalPickup({3, 4, 5});
  // Id 6 is in the table but not held, so the claim is refused for not being held and not for
  // being unknown.
  EXPECT_FALSE(world.P().RequestRewardGoal(6));
  EXPECT_EQ(HeldIds(), (std::vector<std::int32_t>{3, 4, 5}));
  EXPECT_EQ(model.MineRank().CurrentProgress, 0);
}

TEST_F(GoalsTest, ClaimWithNoGoalLeftToDrawShrinksTheSet) {
  world.Config.GoalConfig.ListGoal = {Goal(1, TypeGoal::WIN_GAME_MOVES, 100, 5), Goal(2, TypeGoal::WIN_GAME_MOVES, 90, 5)};
  model.InitMineRank();
  model.AddGoalPickup({1, 2});
  LogCapture log;
  // Removing 1 leaves 2 held and 1 as the only free id, so the claimed goal comes straight back.
  const auto replacement = world.P().RequestRewardGoal(1);
  ASSERT_TRUE(replacement);
  EXPECT_EQ(replacement->Id, 1);
  // Takes id 2 out of the table while it is still held. Claiming it then leaves {1} held and no
  // free id, so the goal goes without a replacement and the set shrinks to one.
  world.Config.GoalConfig.ListGoal.pop_back();
  EXPECT_FALSE(world.P().RequestRewardGoal(2)) << "only id 1 is in the table and it is held";
  EXPECT_EQ(HeldIds(), (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No goal left to replace claimed goal 2"));
}

TEST_F(GoalsTest, RemoveCompleteGoalDropsEveryDoneGoal) {
  // The done goals sit at the front and as a neighbouring pair at the end. A loop that skips the
  // element after each erase would leave goal 4 behind.
  model.AddGoalPickup({1, 2, 3, 4});
  model.ListGoalPickup()[0].SetStatusGoal(StatusGoal::DONE);
  model.ListGoalPickup()[2].SetStatusGoal(StatusGoal::DONE);
  model.ListGoalPickup()[3].SetStatusGoal(StatusGoal::DONE);
  model.RemoveCompleteGoal();
  EXPECT_EQ(HeldIds(), (std::vector<std::int32_t>{2}));
}

TEST_F(GoalsTest, AutomaticCollectionNeedsADoneGoalAndTheSetting) {
  model.AddGoalPickup({1, 2});
  // The setting is on by default, so this first call shows no popup purely because no goal is
  // done. The second call has a done goal but the setting off; only the third meets both
  // conditions.
  world.P().RequestCheckGoalCompleted();
  EXPECT_EQ(world.Popups.GoalPopupShown, 0);
  model.ListGoalPickup()[1].SetStatusGoal(StatusGoal::DONE);
  model.GetSettingData().ChangeAutoCollectGoals(false);
  world.P().RequestCheckGoalCompleted();
  EXPECT_EQ(world.Popups.GoalPopupShown, 0);
  model.GetSettingData().ChangeAutoCollectGoals(true);
  world.P().RequestCheckGoalCompleted();
  EXPECT_EQ(world.Popups.GoalPopupShown, 1);
}

TEST_F(GoalsTest, ClearingTheBadgePublishesZero) {
  std::vector<int> badges;
  world.Events.OnUpdateGoalDone.Subscribe([&](int n) { badges.push_back(n); });
  world.P().RequestClearNotifyGoalButton();
  EXPECT_EQ(badges, (std::vector<int>{0}));
}

TEST_F(GoalsTest, GoalOutcomesListTheHeldGoalsInOrder) {
  // Ids are held as 5, 2, so an outcome list sorted by id would fail.
  model.AddGoalPickup({5, 2});
  model.ListGoalPickup()[1].SetStatusGoal(StatusGoal::DONE);
  const auto outcomes = model.ListGoalOutcome();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0].Id, 5);
  EXPECT_FALSE(outcomes[0].IsDone);
  EXPECT_TRUE(outcomes[1].IsDone);
}

}  // namespace
}  // namespace freecell
