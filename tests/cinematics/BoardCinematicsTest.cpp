// The cinematics on the real board: a won deal hands its foundation cards
// over, the cinematic plays and the win path then shows the result once;
// a turn during it ends it, hides its cards and still shows the result; a
// new deal during it ends it, hides its cards and opens no result, and the
// new deal's cards come back whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/BoardFixture.h"
#include "cinematics/BoardCinematics.h"
#include "cinematics/CinematicManager.h"
#include "cinematics/WinStreakBoard.h"

namespace freecell::cinematics::testing {
namespace {

using board::testing::BoardWorld;

struct WinCase {
  const char* name;
  int index;  // -1: the random choice
  float mid;  // seconds after the win: on its way
};

const WinCase kWins[] = {
    {"WinCircle", CinematicManager::kWinCircle, 1.2f}, {"Line", CinematicManager::kLine, 2.2f},
    {"Rotate", CinematicManager::kRotate, 1.0f},       {"Clock", CinematicManager::kClock, 1.3f},
    {"Square", CinematicManager::kSquare, 1.3f},       {"Triangle", CinematicManager::kTriangle, 1.3f},
    {"Random", -1, 1.0f},
};

constexpr float kLongestRun = 9.0f;
constexpr float kAutoCompleteLimit = 30.0f;
constexpr float kAfterwards = 5.0f;

// Every column one suit descending, so auto-complete wins it.
DeckData SortedColumns() {
  std::vector<std::vector<int>> columns(8);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 13; rank >= 1; --rank) columns[static_cast<std::size_t>(2 * suit + (rank > 6 ? 0 : 1))].push_back(
        BoardWorld::Number(rank, suit));
  }
  return BoardWorld::Columns(columns);
}

class WonBoard {
 public:
  explicit WonBoard(int index, board::testing::BoardShape shape = {"portrait", 540, 960, FreeCellLocation::RIGHT})
      : world(shape) {
    BoardCinematicsSetup setup;
    setup.WinStreak = [this] { return world.progression.WinStreak; };
    setup.RandomSeed = 3;
    setup.TestIndex = index;
    cinematics = std::make_unique<BoardCinematics>(*world.game, setup);
  }
  ~WonBoard() { cinematics.reset(); }

  CinematicManager& Manager() { return cinematics->Manager(); }
  int Results() const { return world.log.Count("popup", "Popup_Result"); }

  // Deals the sorted board and lets it play itself home, to the frame the
  // win starts the cinematic.
  void Win() {
    world.DealDeck(SortedColumns());
    world.C().ShowAutoCompleteAnim();
    for (float t = 0.0f; t < kAutoCompleteLimit && !Manager().IsPlaying(); t += engine::HeadlessHarness::kFrame) {
      world.h.Frame();
    }
    ASSERT_TRUE(Manager().IsPlaying()) << "the deal was not won";
  }

  int ShownCards() {
    int shown = 0;
    for (const CardData* card : AllCards()) shown += world.View(card->ID)->GetNode().ActiveInTree() ? 1 : 0;
    return shown;
  }
  std::vector<const CardData*> AllCards() {
    std::vector<const CardData*> cards;
    for (const FoundationData& f : world.Deck().ListFoundation) cards.insert(cards.end(), f.ListCard.begin(), f.ListCard.end());
    return cards;
  }

  void Turn() {
    world.h.Resize(960, 540);
    world.game->Orientations().SetCurrentOrientation(board::OrientationDetectManager::kScreenLandscape);
    world.C().NotifyOnOrientationChange(Orientation::LANDSCAPE);
  }

  BoardWorld world;
  std::unique_ptr<BoardCinematics> cinematics;
};

std::string CaseName(const ::testing::TestParamInfo<WinCase>& info) { return info.param.name; }

class EachWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(EachWin, PlaysTheCinematicOnTheFoundationCardsThenShowsTheResultOnce) {
  WonBoard b(GetParam().index);
  b.Win();
  EXPECT_EQ(b.Results(), 0) << "the result waits for the cinematic";
  b.world.h.Frame();
  const std::vector<engine::Node*>& handed = b.Manager().CardViews();
  const std::vector<const CardData*> home = b.AllCards();
  ASSERT_EQ(handed.size(), 52u);
  for (std::size_t i = 0; i < home.size(); ++i) {
    EXPECT_EQ(handed[i], &b.world.View(home[i]->ID)->GetNode()) << "card " << i << ": foundation order, bottom up";
  }
  if (GetParam().index >= 0) {
    EXPECT_EQ(b.Manager().PlayedIndex(), GetParam().index);
  }

  for (float t = 0.0f; t < kLongestRun && b.Results() == 0; t += engine::HeadlessHarness::kFrame) b.world.h.Frame();
  EXPECT_EQ(b.Results(), 1) << "no result after " << kLongestRun << " s";
  EXPECT_EQ(b.ShownCards(), 0);
  EXPECT_FALSE(b.world.Screen().IsInputDisabled());
  b.world.h.Advance(kAfterwards);
  EXPECT_EQ(b.Results(), 1);
}

TEST_P(EachWin, ATurnEndsItHidesItsCardsAndStillShowsTheResult) {
  WonBoard b(GetParam().index);
  b.Win();
  b.world.h.Advance(GetParam().mid);
  ASSERT_GT(b.ShownCards(), 0);
  b.Turn();
  EXPECT_FALSE(b.Manager().IsPlaying());
  EXPECT_EQ(b.ShownCards(), 0);
  b.world.h.Frames(3);
  EXPECT_EQ(b.Results(), 1);
  EXPECT_FALSE(b.world.Screen().IsInputDisabled());
  b.world.h.Advance(kAfterwards);
  EXPECT_EQ(b.Results(), 1);
  EXPECT_EQ(b.ShownCards(), 0);
}

TEST_P(EachWin, ANewDealEndsItHidesItsCardsAndOpensNoResult) {
  WonBoard b(GetParam().index);
  b.Win();
  b.world.h.Advance(GetParam().mid);
  ASSERT_GT(b.ShownCards(), 0);
  b.world.C().RequestLoadNewDeal(true);
  EXPECT_FALSE(b.Manager().IsPlaying());
  int shown = 0;
  for (const engine::Node* card : b.Manager().CardViews()) shown += card->ActiveInTree() ? 1 : 0;
  EXPECT_EQ(shown, 0) << "cards left showing by the cinematic";
  b.world.h.Advance(BoardWorld::kDealSeconds + kAfterwards);
  EXPECT_EQ(b.Results(), 0);
  // The new deal took the same views back: laid out where the model has
  // them, whole, upright and shown.
  b.world.ExpectViewsMatchModel("after the new deal");
  for (board::CardView* card : b.world.Pool().ListCardViewUsing()) {
    const engine::Node& n = card->GetNode();
    EXPECT_TRUE(n.ActiveInTree()) << n.Name();
    EXPECT_EQ(n.Scale(), (Vec2{1, 1})) << n.Name();
    EXPECT_EQ(n.Rotation(), 0.0f) << n.Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Cinematics, EachWin, ::testing::ValuesIn(kWins), CaseName);

TEST(BoardCinematics, TheWinCircleShowsTheStreakAfterTwoWinsInARow) {
  WonBoard b(CinematicManager::kWinCircle);
  b.world.progression.WinStreak = 1;  // this win makes it 2
  b.Win();
  b.world.h.Advance(1.0f);
  EXPECT_TRUE(b.Manager().StreakBoard().IsShown());
  EXPECT_EQ(b.Manager().StreakBoard().Text(), "2 Win Streaks");
  EXPECT_EQ(b.world.sound.Count(TypeSound::winning), 1);
}

}  // namespace
}  // namespace freecell::cinematics::testing
