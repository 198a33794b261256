// The blocked-card dimming and the next-card-home markers stay true to the
// board after every kind of change: a tap, a drop, an undo, an
// auto-complete step and a turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "core/TapSearch.h"

namespace freecell::board::testing {
namespace {

// The multiplier must share no factor with 52, which is 4 * 13, or cards would repeat: 7, 11 and
// 17 are fine, but 13 would give card 0 again at i = 4.
std::vector<int> Shuffled(int multiplier) {
  std::vector<int> cards(52);
  for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = (i * multiplier) % 52;
  return cards;
}

// The first card, by id, that a tap would move.
int TapMovable(BoardWorld& w) {
  // The scan follows the pool's own list, so which card comes first depends on that list's order.
  // It returns -1 when no card can move, which ends the callers' loops.
  for (const CardView* view : w.Pool().ListCardViewUsing()) {
    const CardData* d = w.Deck().FindCard(view->Id);
    // Passes over views with no card in the deck, cards already home, so that a tap never takes
    // one back, and cards that may not be dragged.
    if (d == nullptr || d->Location == CardLocation::InFoundation || !w.C().IsCanDragCard(d->ID)) continue;
    if (TapSearch::FindTapMove(w.Deck(), *d)) return d->ID;
  }
  return -1;
}

class TintAfterPlayTest : public ::testing::TestWithParam<BoardShape> {};

TEST_P(TintAfterPlayTest, EveryTapAndUndoLeavesEveryTintRight) {
  for (int multiplier : {7, 11, 17}) {
    BoardWorld w(GetParam());
    w.Deal(Shuffled(multiplier));
    for (int move = 0; move < 24; ++move) {
      const int id = TapMovable(w);
      if (id < 0) break;
      w.Tap(id);
      w.ExpectTintsMatchRules("deal x" + std::to_string(multiplier) + " tap " + std::to_string(move));
      // Undoes after every fourth tap, at moves 3, 7, 11 and so on, so later taps start from a
      // board that has been rolled back. The flight must end before the tints are compared.
      if (move % 4 == 3) {
        w.C().RequestUndo();
        w.h.Advance(BoardWorld::kLandSeconds);
        w.ExpectTintsMatchRules("deal x" + std::to_string(multiplier) + " undo after " + std::to_string(move));
      }
      // The tint check may record a failure without stopping the test, so leaving here keeps one
      // wrong tint from being reported again for every later move.
      if (HasFailure()) return;
    }
  }
}

TEST(TintAfterTurnTest, TintsStayRightAfterTurningAndPlayingOn) {
  for (int multiplier : {7, 11, 17}) {
    BoardWorld w;
    w.Deal(Shuffled(multiplier));
    for (int move = 0; move < 30; ++move) {
      // Turns at moves 2, 7, 12 and so on, each time to the other orientation, so play goes on in
      // both. The turn comes before the tap, which then runs on the new layout.
      if (move % 5 == 2) {
        const bool portrait = w.Screen().IsPortraitShown();
        // The window, the manager's current screen and the controller's notice must all name the
        // same new orientation. It is read once beforehand, so the three calls cannot disagree.
        w.h.Resize(portrait ? 960 : 540, portrait ? 540 : 960);
        w.game->Orientations().SetCurrentOrientation(portrait ? OrientationDetectManager::kScreenLandscape
                                                              : OrientationDetectManager::kScreenPortrait);
        w.C().NotifyOnOrientationChange(portrait ? Orientation::LANDSCAPE : Orientation::POTRAIT);
        w.h.Advance(0.5f);
        w.ExpectTintsMatchRules("deal x" + std::to_string(multiplier) + " turn at " + std::to_string(move));
      }
      const int id = TapMovable(w);
      if (id < 0) break;
      w.Tap(id);
      w.ExpectTintsMatchRules("deal x" + std::to_string(multiplier) + " tap " + std::to_string(move));
      if (HasFailure()) return;
    }
  }
}

// The cards that show a next-card-home marker.
std::vector<int> Marked(BoardWorld& w) {
  std::vector<int> ids;
  for (const CardView* view : w.Pool().ListCardViewUsing())
    if (view->HasMarker()) ids.push_back(view->Id);
  // Sorted so that two snapshots compare as sets; the order of the pool's list then does not
  // matter.
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(MarkerTest, MarkersComeBackAfterAnExplicitTurn) {
  BoardWorld w;
  w.Deal(Shuffled(7));
  const std::vector<int> before = Marked(w);
  ASSERT_FALSE(before.empty()) << "the deal marks the cards that can go home next";
  w.h.Resize(960, 540);
  SettingData& settings = w.progression.Settings;
  w.game->Orientations().RequestSwitchOrientation(Orientation::LANDSCAPE,
                                                  [&settings](Orientation o) { settings.ChangeOrientation(o); });
  w.h.Advance(1.0f);
  ASSERT_FALSE(w.Screen().IsPortraitShown());
  EXPECT_EQ(Marked(w), before) << "after the spacing pass of the turn";
}

TEST(MarkerTest, MarkersComeBackWhenTheSettingNamesTheOrientationShown) {
  BoardWorld w;
  w.Deal(Shuffled(7));
  const std::vector<int> before = Marked(w);
  ASSERT_FALSE(before.empty());
  SettingData& settings = w.progression.Settings;
  // The board already stands in portrait, so no turn is needed, yet the request must still leave
  // the markers as they were.
  w.game->Orientations().RequestSwitchOrientation(Orientation::POTRAIT,
                                                  [&settings](Orientation o) { settings.ChangeOrientation(o); });
  w.h.Advance(1.0f);
  EXPECT_TRUE(w.Screen().IsPortraitShown());
  EXPECT_EQ(Marked(w), before);
}

TEST(MarkerTest, MarkersComeBackAfterAReleaseOverNothing) {
  BoardWorld w;
  w.Deal(Shuffled(7));
  const std::vector<int> before = Marked(w);
  ASSERT_FALSE(before.empty());
  // Lift a marked card that can move and let it go over the open table.
  int lifted = -1;
  // The loop does not stop at a match, so the last suitable card is lifted. Having no card stacked
  // on it means it moves alone.
  for (int id : before)
    if (w.C().IsCanDragCard(id) && w.View(id)->StackedCard() == nullptr) lifted = id;
  ASSERT_GE(lifted, 0) << "a marked card on top of its column";
  // The finger keeps its distance from the card's centre: if the grip is 0.2 above the centre, the
  // finger goes to -4.7 for the centre to reach -4.9.
  const Vec2 grip = w.GripWorld(w.View(lifted));
  // The card's centre at the foot of the screen, clear of every column.
  const Vec2 away = grip - w.View(lifted)->GetNode().WorldPosition() + Vec2{grip.x, -4.9f};
  w.h.PressPixel(w.Pixel(grip));
  w.h.GetEngine().GetInput().PushPointerMove(w.Pixel(away));
  // The card is held over the empty table for a while before the release, so the drag is under way
  // when it ends over nothing.
  w.h.Advance(BoardWorld::kHoldSeconds);
  w.h.ReleasePixel(w.Pixel(away));
  w.h.Advance(1.0f);
  // InPile alone would also hold if the drag had never begun. The single end_drag sound shows that
  // the card was lifted and came back.
  EXPECT_EQ(w.Deck().FindCard(lifted)->Location, CardLocation::InPile);
  EXPECT_EQ(w.sound.Count(TypeSound::end_drag), 1) << "it flew back";
  EXPECT_EQ(Marked(w), before);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TintAfterPlayTest,
                         ::testing::Values(BoardShape{"Portrait", 540, 960, FreeCellLocation::RIGHT},
                                           BoardShape{"Landscape", 960, 540, FreeCellLocation::RIGHT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell::board::testing
