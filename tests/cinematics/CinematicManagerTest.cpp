// The six cinematics on a stand-in board: each plays its designed run, ends
// by itself and reports once; an end from outside (a new deal, a turn) cuts
// it short and hides its cards; the random choice reaches all six; the
// cards stay on every screen shape while they rest.
#include <gtest/gtest.h>

#include <set>

#include "CinematicWorld.h"
#include "cinematics/ShapeCinematic.h"
#include "cinematics/WinCircleCinematic.h"
#include "cinematics/WinStreakBoard.h"

namespace freecell::cinematics::testing {
namespace {

// Times are in seconds from Play, with mid before peak and peak before shortestRun. Retiming a
// cinematic means moving its row here too, or the tests sample the wrong moment.
struct CinematicCase {
  const char* name;
  int index;
  float mid;         // seconds after Play: on its way
  float peak;        // every card shown and resting (or, for the line, all on screen)
  float shortestRun;  // its designed run, Play to completion
  float longestRun;
};

const CinematicCase kCinematics[] = {
    {"WinCircle", CinematicManager::kWinCircle, 1.2f, 3.5f, 4.5f, 7.0f},
    {"Line", CinematicManager::kLine, 2.2f, 2.5f, 5.0f, 9.0f},
    {"Rotate", CinematicManager::kRotate, 1.0f, 3.5f, 4.5f, 7.0f},
    {"Clock", CinematicManager::kClock, 1.3f, 2.6f, 3.5f, 6.0f},
    {"Square", CinematicManager::kSquare, 1.3f, 2.0f, 3.0f, 6.0f},
    {"Triangle", CinematicManager::kTriangle, 1.3f, 2.0f, 3.0f, 6.0f},
};

std::string CaseName(const ::testing::TestParamInfo<CinematicCase>& info) { return info.param.name; }

// Nothing of the cinematic is left: cards hidden and reset, no tween or
// routine running, nothing listening for an end.
void ExpectEndedClean(CinematicWorld& w, const std::string& when) {
  EXPECT_EQ(w.ShownCards(), 0) << when;
  for (const engine::Node* card : w.cards) {
    // Hiding is not enough: a card left scaled or turned would look wrong when its node is shown
    // again.
    EXPECT_EQ(card->Scale(), (Vec2{1, 1})) << when << ": " << card->Name();
    EXPECT_EQ(card->Rotation(), 0.0f) << when << ": " << card->Name();
  }
  EXPECT_FALSE(w.manager->IsPlaying()) << when;
  EXPECT_EQ(w.manager->RoutineCount(), 0u) << when;
  EXPECT_EQ(w.h.Loop().Tweens().ActiveCount(), 0u) << when;
}

class EachCinematic : public ::testing::TestWithParam<CinematicCase> {};

TEST_P(EachCinematic, EndsByItselfAfterItsRunAndReportsOnce) {
  const CinematicCase& c = GetParam();
  CinematicWorld w;
  w.Play(c.index);
  // A run that never completes gives -1, which the check for more than zero catches before the run
  // length is compared.
  const float took = w.AdvanceUntilCompleted(c.longestRun);
  EXPECT_EQ(w.manager->PlayedIndex(), c.index);
  ASSERT_GT(took, 0.0f) << "no completion within " << c.longestRun << " s";
  EXPECT_GE(took, c.shortestRun);
  ExpectEndedClean(w, "at its end");

  // Eight more seconds give a leftover routine time to fire, then both outside ends are tried.
  // None of them may report the finished run a second time.
  w.h.Advance(8.0f);
  w.manager->OnEndCinematic();
  w.manager->OnOrientationChange(Orientation::LANDSCAPE);
  EXPECT_EQ(w.completions, 1);
  ExpectEndedClean(w, "long after");
}

// Each way of ending gets a fresh world, so the count of one completion belongs to that end alone.
// The state is checked without advancing a frame, since hiding and reporting must happen inside
// the call.
TEST_P(EachCinematic, AnEndMidWayHidesTheCardsAtOnceAndReportsOnce) {
  const CinematicCase& c = GetParam();
  for (bool turn : {false, true}) {
    SCOPED_TRACE(turn ? "turned" : "new deal");
    CinematicWorld w;
    w.Play(c.index);
    w.h.Advance(c.mid);
    ASSERT_GT(w.ShownCards(), 0) << "nothing shown mid-way";
    if (turn) {
      w.manager->OnOrientationChange(Orientation::LANDSCAPE);
    } else {
      w.manager->OnEndCinematic();
    }
    EXPECT_EQ(w.completions, 1);
    ExpectEndedClean(w, "right after the end");
    // A routine or tween that outlived the end would show cards or report again within the time of
    // a full run.
    w.h.Advance(c.longestRun);
    EXPECT_EQ(w.completions, 1);
    ExpectEndedClean(w, "seconds later");
  }
}

// The run cut short reports once and the full one once, which makes two. State left over from the
// first run would show up as missing cards, a run that never ends or an extra report.
TEST_P(EachCinematic, PlaysAgainAfterEnding) {
  const CinematicCase& c = GetParam();
  CinematicWorld w;
  w.Play(c.index);
  w.h.Advance(c.mid);
  w.manager->OnEndCinematic();
  w.Play(c.index);
  w.h.Advance(c.peak);
  EXPECT_GT(w.ShownCards(), 0);
  // The wait only notices completions after this point, so peak has to lie before the natural end,
  // or the result is -1.
  ASSERT_GT(w.AdvanceUntilCompleted(c.longestRun), 0.0f);
  EXPECT_EQ(w.completions, 2);
  ExpectEndedClean(w, "after the second run");
}

TEST_P(EachCinematic, KeepsItsCardsOnEveryScreenShape) {
  const CinematicCase& c = GetParam();
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    CinematicWorld w(shape);
    w.Play(c.index);
    w.h.Advance(c.peak);
    // The off-screen check skips hidden cards, so all 52 must be shown first or it could pass with
    // nothing to look at.
    EXPECT_EQ(w.ShownCards(), static_cast<int>(w.cards.size()));
    const std::vector<std::string> off = w.CardsOffScreen();
    // The streamed message is evaluated only on failure, when the list has entries, so front() is
    // not called on an empty list.
    EXPECT_TRUE(off.empty()) << off.size() << " cards leave the screen, the first " << off.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Cinematics, EachCinematic, ::testing::ValuesIn(kCinematics), CaseName);

// The index -1 asks for a random choice. The world's seed is fixed, so the sixty draws are the
// same on each run of the test.
TEST(CinematicManager, RandomChoiceReachesAllSixAndEachReportsOnce) {
  CinematicWorld w;
  std::set<int> played;
  constexpr int kWins = 60;
  for (int win = 0; win < kWins; ++win) {
    w.Play(-1);
    // The start is deferred past the Play call, so PlayedIndex is read only after a few frames;
    // reading it at once could give -1.
    w.h.Frames(3);
    played.insert(w.manager->PlayedIndex());
    w.manager->OnEndCinematic();
  }
  EXPECT_EQ(played.size(), static_cast<std::size_t>(CinematicManager::kCinematicCount));
  EXPECT_EQ(w.completions, kWins);
}

// Without a running cinematic an end must leave the cards alone: all 52 belong to the board and
// stay visible.
TEST(CinematicManager, EndingWhenNothingPlaysDoesNothing) {
  CinematicWorld w;
  w.manager->OnEndCinematic();
  w.manager->OnOrientationChange(Orientation::LANDSCAPE);
  EXPECT_EQ(w.completions, 0);
  EXPECT_EQ(w.ShownCards(), static_cast<int>(w.cards.size()));
}

// Play reports even if it is cancelled before its first frame, because the caller waits for that
// completion to go on. The two seconds afterwards prove that the pending start was dropped.
TEST(CinematicManager, AnEndBeforeTheStartCancelsItAndReportsOnce) {
  CinematicWorld w;
  w.Play(CinematicManager::kLine);
  w.manager->OnEndCinematic();  // the same frame: the line has not started
  w.h.Advance(2.0f);
  EXPECT_EQ(w.completions, 1);
  EXPECT_EQ(w.manager->PlayedIndex(), -1);
  EXPECT_FALSE(w.manager->IsPlaying());
  // rfind with position 0 is a prefix test: 0 means the parent's name starts with "Foundation", so
  // no card was moved to another parent.
  for (const engine::Node* card : w.cards) EXPECT_EQ(card->Parent()->Name().rfind("Foundation", 0), 0u);
}

// Valid values run from -1, the random choice, to 5. A wrong one is ignored rather than clamped,
// so the earlier 3 stays.
TEST(CinematicManager, TestIndexRefusesWhatIsNotACinematic) {
  CinematicWorld w;
  w.manager->SetTestIndex(3);
  for (int wrong : {-2, 6, 99}) w.manager->SetTestIndex(wrong);
  EXPECT_EQ(w.manager->TestIndex(), 3);
  w.manager->SetTestIndex(-1);
  EXPECT_EQ(w.manager->TestIndex(), -1);
}

// The two circles hold 17 + 35 = 52 points, one for each card. The second win would find 34 and 70
// if the points were added again instead of kept.
TEST(WinCircle, PlaysTheWinningSoundAndKeepsItsPointsAcrossWins) {
  CinematicWorld w;
  auto& circle = static_cast<WinCircleCinematic&>(w.manager->At(CinematicManager::kWinCircle));
  for (int win = 1; win <= 2; ++win) {
    w.Play(CinematicManager::kWinCircle);
    ASSERT_GT(w.AdvanceUntilCompleted(7.0f), 0.0f);
    EXPECT_EQ(w.winningSounds, win);
    EXPECT_EQ(circle.FirstCircle().size(), 17u);
    EXPECT_EQ(circle.SecondCircle().size(), 35u);
    EXPECT_FALSE(circle.Container()->ActiveSelf());
  }
}

// Shape 0 is 540 by 960 and shape 4 is 960 by 540, the same screen turned. One second in, the run
// is still under way and its container laid out.
TEST(WinCircle, GrowsItsContainerByHalfInLandscape) {
  for (const ScreenShape& shape : {kScreenShapes[0], kScreenShapes[4]}) {
    CinematicWorld w(shape);
    auto& circle = static_cast<WinCircleCinematic&>(w.manager->At(CinematicManager::kWinCircle));
    w.Play(CinematicManager::kWinCircle);
    w.h.Advance(1.0f);
    EXPECT_FLOAT_EQ(circle.Container()->Scale().x, shape.width > shape.height ? 1.5f : 1.0f) << shape.name;
  }
}

struct StreakCase {
  const char* name;
  int winStreak;
  bool shown;
  const char* text;
};

class StreakBoard : public ::testing::TestWithParam<StreakCase> {};

// One win is the last value that stays hidden and two the first that shows. The text is compared
// only when the board is shown, and an end has to hide it in either case.
TEST_P(StreakBoard, ShowsFromTwoWinsInARow) {
  const StreakCase& c = GetParam();
  CinematicWorld w;
  w.winStreak = c.winStreak;
  w.Play(CinematicManager::kWinCircle);
  w.h.Advance(1.0f);
  EXPECT_EQ(w.manager->StreakBoard().IsShown(), c.shown);
  if (c.shown) {
    EXPECT_EQ(w.manager->StreakBoard().Text(), c.text);
  }
  w.manager->OnEndCinematic();
  EXPECT_FALSE(w.manager->StreakBoard().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Streaks, StreakBoard,
                         ::testing::Values(StreakCase{"None", 0, false, ""}, StreakCase{"One", 1, false, ""},
                                           StreakCase{"Two", 2, true, "2 Win Streaks"},
                                           StreakCase{"Twelve", 12, true, "12 Win Streaks"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell::cinematics::testing
