// The board screen's views driven by pointer events on the manual clock:
// the deal, taps, drops (nearest target first, refusals, flying back), the
// shake, hints and their banners, the idle hint, the bars and the layout
// switch keeping every card in place.
#include <algorithm>

#include "BoardFixture.h"
#include "core/HintSearch.h"
#include "engine/scene/TextView.h"
#include "engine/scene/XButton.h"

namespace freecell::board::testing {
namespace {

// Blacks are 0 and 1 and reds are 2 and 3, so a card may lie on one of the next higher rank when
// exactly one of the two suits is below 2. The layouts below rely on this for what fits and what
// is refused.
constexpr int kSpades = 0, kClubs = 1, kHearts = 2, kDiamonds = 3;
using W = BoardWorld;

// Gives a fixed deck with each value from 0 to 51 once. It starts 0, 7, 14 and so on up to 49,
// then wraps to 4 (8 * 7 = 56, less 52). A step sharing a factor with 52 would repeat some cards
// and leave others out.
std::vector<int> OrderedDeck() {
  std::vector<int> cards(52);
  for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = (i * 7) % 52;  // 7 is coprime with 52
  return cards;
}

TEST(BoardDealTest, CardsAreTakenRowByRowAndLandInTheirColumns) {
  BoardWorld w;
  w.Deal(OrderedDeck());
  const auto& taken = w.Pool().ListCardViewUsing();
  ASSERT_EQ(taken.size(), 52u);
  // Row r of column c is taken before row r of column c + 1, and all of row r before row r + 1.
  std::vector<int> expected;
  // Seven rows cover the deal: 52 cards over eight columns leave columns of seven and six, and the
  // size check skips the short ones in the last row. If the cards lay in longer columns, the
  // expected list would be too short and the comparison would fail.
  for (int row = 0; row < 7; ++row) {
    for (const PileData& pile : w.Deck().ListPile) {
      if (pile.Size() > row) expected.push_back(pile.ListCardInPile[static_cast<std::size_t>(row)]->ID);
    }
  }
  // The list of views in use keeps the order in which the cards were taken, so comparing ids in
  // sequence checks the dealing order and not just which cards are there.
  std::vector<int> actual;
  for (const CardView* c : taken) actual.push_back(c->Id);
  EXPECT_EQ(actual, expected);
  w.ExpectViewsMatchModel("after the deal");
  EXPECT_EQ(w.sound.Count(TypeSound::share_card), 1);
  EXPECT_EQ(w.Pool().CreatedWhilePlaying(), 0u);
}

TEST(BoardTouchTest, ATapMovesTheCardByTheTapRule) {
  BoardWorld w;
  // A black eight on a red nine's column: the tap sends it there.
  w.DealDeck(W::Columns({{W::Number(9, kHearts)}, {W::Number(8, kSpades)}, {W::Number(13, kClubs)}}));
  // In these hand-made layouts ids follow the reading order: column by column, each from its first
  // card to its last. Here the nine is 0, the eight 1 and the king 2. Adding a card to a layout
  // shifts the ids of all cards after it.
  const int eight = 1;
  w.Tap(eight);
  EXPECT_EQ(w.Deck().FindCard(eight)->CurrentPileStay, 0);
  w.ExpectViewsMatchModel("after the tap");
  EXPECT_TRUE(w.Screen().IsGameStarted()) << "the first move starts the clock";
}

// Uses the same layout as the tap test, where a tap sends the eight to column 0. Staying in column
// 1 is therefore proof that the release was handled as a drop.
TEST(BoardTouchTest, AQuickFlickIsADropNotATap) {
  BoardWorld w;
  w.DealDeck(W::Columns({{W::Number(9, kHearts)}, {W::Number(8, kSpades)}, {W::Number(13, kClubs)}}));
  const int eight = 1;
  const Vec2 grip = w.GripWorld(w.View(eight));
  const Vec2 away = grip - Vec2{0, 2.0f};  // down onto the open table
  w.h.PressPixel(w.Pixel(grip));
  // The pointer jumps in one move and two frames pass before the release, so it is the distance
  // travelled, not a long hold, that has to rule out a tap.
  w.h.GetEngine().GetInput().PushPointerMove(w.Pixel(away));
  w.h.Frames(2);
  w.h.ReleasePixel(w.Pixel(away));
  w.h.Advance(W::kLandSeconds);
  EXPECT_EQ(w.Deck().FindCard(eight)->CurrentPileStay, 1) << "a tap would have sent it to the red nine";
  w.ExpectViewsMatchModel("after the flick");
}

// The counterpart of the flick: the pointer stays still and time alone has to turn the release
// into a drop. The card's own column is no move, so the history must stay empty while the landing
// sound still plays.
TEST(BoardTouchTest, ALongPressThatDoesNotMoveIsADropOnItsOwnColumnAndFliesBack) {
  BoardWorld w;
  w.DealDeck(W::Columns({{W::Number(9, kHearts)}, {W::Number(8, kSpades)}, {W::Number(13, kClubs)}}));
  const int eight = 1;
  const Vec2 grip = w.GripWorld(w.View(eight));
  w.h.PressPixel(w.Pixel(grip));
  // Twice the threshold keeps the press clearly past the click limit, whatever the frame length.
  w.h.Advance(CardView::kClickThreshold * 2);
  w.h.ReleasePixel(w.Pixel(grip));
  w.h.Advance(W::kLandSeconds);
  EXPECT_EQ(w.Deck().FindCard(eight)->CurrentPileStay, 1) << "not moved by the tap rule";
  EXPECT_TRUE(w.C().Tools().ListStepData().empty());
  EXPECT_EQ(w.sound.Count(TypeSound::end_drag), 1);
  w.ExpectViewsMatchModel("after the long press");
}

TEST(BoardTouchTest, ATapWithNowhereToGoShakesAndKeepsTheCard) {
  BoardWorld w;
  // Nothing fits anywhere; four taps fill the free cells from the last column.
  w.DealDeck(W::Columns({{W::Number(8, kSpades)}, {W::Number(13, kClubs)}, {W::Number(13, kSpades)},
                         {W::Number(13, kHearts)}, {W::Number(13, kDiamonds)}, {W::Number(12, kClubs)},
                         {W::Number(12, kSpades)},
                         {W::Number(11, kClubs), W::Number(3, kHearts), W::Number(10, kSpades),
                          W::Number(6, kDiamonds), W::Number(2, kClubs)}}));
  // Ids 0 to 6 are the single cards and 7 to 11 the last column, so the taps go from its end
  // upwards, each uncovering the next. None of the four finds a place on a column or foundation,
  // so each takes a free cell and the black jack is left.
  for (int id : {11, 10, 9, 8}) w.Tap(id);
  // A precondition: with one cell still free the eight would move there instead of shaking. No red
  // nine is exposed and no ace has gone home, so no other place takes it either.
  ASSERT_EQ(w.Deck().GetTotalEmptyFreeCell(), 0);
  const int eight = 0;
  const Vec2 before = w.View(eight)->GetNode().WorldPosition();
  // The four taps above made sounds of their own; clearing them makes the count below belong to
  // the eight alone.
  w.sound.Played.clear();
  w.Tap(eight);
  // The shake shifts the card, so its position is compared after the motion has had time to end.
  w.h.Advance(W::kLandSeconds);
  EXPECT_EQ(w.Deck().FindCard(eight)->CurrentPileStay, 0);
  EXPECT_EQ(w.sound.Count(TypeSound::no_move), 1);
  w.ExpectViewsMatchModel("after the shake");
  EXPECT_NEAR(w.View(eight)->GetNode().WorldPosition().x, before.x, 1e-3) << "back in its place";
  EXPECT_NEAR(w.View(eight)->GetNode().WorldPosition().y, before.y, 1e-3) << "back in its place";
}

TEST(BoardTouchTest, ADropTriesTheNearestPlaceFirstAndFallsToTheNext) {
  BoardWorld w;
  // Columns 0 and 1 hold a red and a black nine; the black eight is dropped
  // between them, nearer the black nine, which refuses it.
  w.DealDeck(W::Columns({{W::Number(9, kHearts)}, {W::Number(9, kSpades)}, {W::Number(8, kClubs)}}));
  const int eight = 2;
  CardView* card = w.View(eight);
  const Vec2 red = w.TargetWorld(CardLocation::InPile, 0);
  const Vec2 black = w.TargetWorld(CardLocation::InPile, 1);
  // At 0.6 of the way from the red nine to the black one, the card is 0.6 of the gap from the
  // first and 0.4 from the second. The black nine is thus tried first, and the drop succeeds only
  // if the refusal passes it on to the red one.
  const Vec2 drop = red + (black - red) * 0.6f;
  const Vec2 grip = w.GripWorld(card);
  // The pointer holds the card at the grip and not at its node position. Adding that offset makes
  // the card itself, rather than the pointer, end at the drop point.
  const Vec2 to = drop + (grip - card->GetNode().WorldPosition());
  w.h.PressPixel(w.Pixel(grip));
  // The pointer moves in equal steps with a frame after each, as a real drag would. The last step
  // has a fraction of exactly 1, so it ends on the same point where the pointer is released.
  for (int i = 1; i <= W::kDragFrames; ++i) {
    w.h.GetEngine().GetInput().PushPointerMove(w.Pixel(grip + (to - grip) * (static_cast<float>(i) / W::kDragFrames)));
    w.h.Frame();
  }
  w.h.Advance(W::kHoldSeconds);
  w.h.ReleasePixel(w.Pixel(to));
  w.h.Advance(W::kLandSeconds);
  EXPECT_EQ(w.Deck().FindCard(eight)->CurrentPileStay, 0) << "the red nine took it";
  w.ExpectViewsMatchModel("after the drop");
}

TEST(BoardTouchTest, ADropOnNothingFliesBackAndCountsNoMove) {
  BoardWorld w;
  w.Deal(OrderedDeck());
  // The pointer into the model is kept through the drag, so the checks below read the card's
  // current column and not a copy made before the drop.
  const CardData* last = w.Deck().ListPile[3].GetLastCardRealTime();
  CardView* card = w.View(last->ID);
  const Vec2 before = card->GetNode().WorldPosition();
  // Far below every column: no hit box there.
  const Vec2 grip = w.GripWorld(card);
  const Vec2 away = grip - Vec2{0, 3.2f};
  w.h.PressPixel(w.Pixel(grip));
  w.h.GetEngine().GetInput().PushPointerMove(w.Pixel(away));
  w.h.Advance(W::kHoldSeconds);
  w.h.ReleasePixel(w.Pixel(away));
  w.h.Advance(W::kLandSeconds);
  EXPECT_EQ(last->CurrentPileStay, 3);
  EXPECT_EQ(w.C().Tools().ListStepData().size(), 0u) << "nothing entered the history";
  EXPECT_EQ(w.sound.Count(TypeSound::end_drag), 1) << "the run landed back with the drag sound";
  w.ExpectViewsMatchModel("after flying back");
  EXPECT_NEAR(card->GetNode().WorldPosition().x, before.x, 1e-3);
  EXPECT_NEAR(card->GetNode().WorldPosition().y, before.y, 1e-3);
}

TEST(BoardTouchTest, CardsOnAFoundationCannotBeLifted) {
  BoardWorld w;
  w.DealDeck(W::Columns({{W::Number(1, kSpades)}, {W::Number(5, kHearts)}}));
  w.Drag(0, CardLocation::InFoundation, 0);
  // Stops here if the ace did not get home, since the touch check below would then say nothing
  // about foundation cards.
  ASSERT_EQ(w.Deck().FindCard(0)->Location, CardLocation::InFoundation);
  EXPECT_FALSE(w.View(0)->Face()->Touchable());
  w.ExpectViewsMatchModel("after the ace went home");
  EXPECT_EQ(w.sound.Count(TypeSound::enter_foundation), 1);
}

TEST(BoardHintTest, FiveHintsAtMostThenTheNoticeOfTheRest) {
  BoardWorld w;
  w.Deal(OrderedDeck());
  // The expected number comes from the same search run on the dealt deck, so the test does not
  // depend on how many moves this deal happens to offer.
  const int total = static_cast<int>(HintSearch::CollectHints(w.Deck()).size());
  ASSERT_GT(total, 0);
  w.Screen().ClickHintGame();
  w.h.Advance(12.0f);
  std::vector<std::string> banners;
  for (const Notice& n : w.log.Notices()) {
    if (n.Kind == "banner") banners.push_back(n.Text);
  }
  // With a limit of five, seven hints give six banners: "MOVE 1 OF 7" to "MOVE 5 OF 7" and then
  // the notice. The total in the text counts every hint found. When the total equals the limit
  // there is no closing notice.
  const int shown = std::min(total, HintDisplay::kHintsShown);
  ASSERT_EQ(static_cast<int>(banners.size()), shown + (total > shown ? 1 : 0));
  for (int i = 0; i < shown; ++i) {
    EXPECT_EQ(banners[static_cast<std::size_t>(i)],
              "MOVE " + std::to_string(i + 1) + " OF " + std::to_string(total));
  }
  if (total > shown) {
    EXPECT_EQ(banners.back(), "ADDITIONAL MOVES NOT SHOWN");
  }
  EXPECT_FALSE(w.C().IsShowHint);
  EXPECT_TRUE(w.Pool().ListCardFakeViewUsing().empty()) << "hint clones went back";
}

TEST(BoardHintTest, APressStopsAHintAndItsClones) {
  BoardWorld w;
  w.Deal(OrderedDeck());
  w.Screen().ClickHintGame();
  w.h.Advance(0.3f);
  // The clones must be on the board at this moment, or the tap would have no running hint to stop.
  ASSERT_FALSE(w.Pool().ListCardFakeViewUsing().empty());
  const CardData* last = w.Deck().ListPile[0].GetLastCardRealTime();
  w.Tap(last->ID);
  EXPECT_FALSE(w.C().IsShowHint);
  // The tap may also move the card by the tap rule, so the views are compared with the model as it
  // now stands rather than with the deal.
  w.ExpectViewsMatchModel("after the tap");
}

TEST(BoardTimerTest, OneIdleHintAfterTheWaitAndTheCountRestarts) {
  BoardWorld w;
  w.progression.Settings.IsAutoHintOn = true;
  w.DealDeck(W::Columns({{W::Number(9, kHearts)}, {W::Number(8, kSpades)}, {W::Number(13, kClubs)},
                         {W::Number(5, kDiamonds)}}));
  w.game->Timer().ActiveAutoHint();
  // A whole wait passes before any move and must bring no hint: the idle count may run only once
  // the game has started, which the tap below does.
  w.h.Advance(w.tuning.TimeWaitNextAutoHint);
  EXPECT_EQ(w.log.Count("banner"), 0) << "the clock waits for the first move";
  w.Tap(1);
  w.log.Take();
  // The two advances add up to half a second more than the wait. The first stops a second short
  // and must stay silent; the hint has to fall within the second.
  w.h.Advance(w.tuning.TimeWaitNextAutoHint - 1.0f);
  EXPECT_EQ(w.log.Count("banner"), 0);
  w.h.Advance(1.5f);
  EXPECT_EQ(w.log.Count("banner"), 1) << "one automatic hint";
  // A count that kept running would now be above the full wait. A value under half of it shows
  // that it went back to zero with the hint.
  EXPECT_LT(w.game->Timer().CurrentTimeWait(), w.tuning.TimeWaitNextAutoHint / 2) << "the count starts again";
}

TEST(BoardBarsTest, ThePortraitBottomBarHidesAfterItsTimeAndATapOnTheTableBringsItBack) {
  BoardWorld w;
  w.Deal(OrderedDeck());
  w.h.Advance(GamePlayUI::kShowBottomBarCd);
  EXPECT_FALSE(w.Screen().IsShowingBottomBar());
  w.h.Tap(Vec2{0, -700});  // the table below the columns
  EXPECT_TRUE(w.Screen().IsShowingBottomBar());
}

TEST(BoardBarsTest, BarButtonsClickAndTheTableDoesNot) {
  BoardWorld w;
  w.Deal(OrderedDeck());
  // The deal plays sounds too, so the list is emptied before the clicks are counted.
  w.sound.Played.clear();
  w.h.Tap(&w.Screen().RectGameplay().Bottom.BtnSetting()->GetNode());
  w.h.Tap(&w.Screen().RectGameplay().Bottom.BtnHint()->GetNode());
  EXPECT_EQ(w.sound.Count(TypeSound::sfx_button_click), 2);
  w.h.Tap(Vec2{0, -700});  // the table below the columns
  EXPECT_EQ(w.sound.Count(TypeSound::sfx_button_click), 2) << "the table is no button to hear";
}

TEST(BoardBarsTest, TheLandscapeBottomBarStays) {
  BoardWorld w({"landscape", 960, 540, FreeCellLocation::RIGHT});
  w.Deal(OrderedDeck());
  // Twice the time after which the portrait bar hides, so a bar that merely hid later would still
  // be caught.
  w.h.Advance(GamePlayUI::kShowBottomBarCd * 2);
  EXPECT_TRUE(w.Screen().IsShowingBottomBar());
}

// The count is (free cells + 1) doubled for each empty column other than the one being filled.
// With four cells and three empty columns that is 5 x 2 x 2 = 20, and the label caps it at 13, the
// length of a full run from king to ace.
TEST(BoardLabelTest, TheEmptyColumnLabelCountsWhatMayMoveInCappedAtThirteen) {
  BoardWorld w;
  w.progression.Settings.IsEmptyTableauOn = true;
  // Five columns hold a card and three are empty, the four free cells are free: 5 x 4 = 20, shown as 13.
  w.DealDeck(W::Columns({{W::Number(13, kSpades), W::Number(2, kSpades)},
                         {W::Number(13, kClubs), W::Number(3, kSpades)},
                         {W::Number(13, kHearts), W::Number(4, kSpades)},
                         {W::Number(13, kDiamonds), W::Number(5, kSpades)},
                         {W::Number(12, kSpades), W::Number(6, kSpades)}}));
  const engine::TextView* label = w.Screen().GetPileView(7)->GetNode().Find("Label")->Get<engine::TextView>();
  EXPECT_EQ(label->Text(), "13");
  EXPECT_TRUE(label->GetNode().ActiveSelf());
  // Two cards into free cells: 3 x 4 = 12.
  w.Drag(1, CardLocation::InEmptySlot, 0);
  // Cards 1 and 3 are the last of columns 0 and 1, each with a king beneath it. No column becomes
  // empty, so only the free cell factor changes, from 5 to 3, and the result falls below the cap.
  w.Drag(3, CardLocation::InEmptySlot, 1);
  ASSERT_EQ(w.Deck().GetTotalEmptyFreeCell(), 2);
  EXPECT_EQ(label->Text(), "12");
}

// Puts one card in each kind of place before the turn: on another card, on a foundation and in a
// free cell. A layout switch that forgot one of them would show up in the comparison of views and
// model.
TEST(BoardOrientationTest, TurningMidGameKeepsEveryCardInPlace) {
  BoardWorld w;
  w.DealDeck(W::Columns({{W::Number(9, kHearts)}, {W::Number(8, kSpades)}, {W::Number(13, kClubs)},
                         {W::Number(1, kDiamonds)}, {W::Number(7, kHearts), W::Number(6, kClubs)}}));
  w.Tap(1);                                      // onto the red nine
  w.Drag(3, CardLocation::InFoundation, 0);      // the ace home
  w.Drag(5, CardLocation::InEmptySlot, 2);       // a card into a free cell
  w.ExpectViewsMatchModel("before turning");

  // The screen size and the detected orientation are both set before the notification goes out, so
  // whatever answers it already finds the landscape values.
  w.h.Resize(960, 540);
  w.game->Orientations().SetCurrentOrientation(OrientationDetectManager::kScreenLandscape);
  w.C().NotifyOnOrientationChange(Orientation::LANDSCAPE);
  w.h.Advance(0.5f);
  EXPECT_FALSE(w.Screen().IsPortraitShown());
  w.ExpectViewsMatchModel("after turning to landscape");
  // Read after the turn, so this is the size the landscape layout gives. The loop then checks that
  // no card was left under the portrait root or kept its portrait size.
  const Vec2 landscapeCard = w.Screen().CardSize();
  for (const CardView* c : w.Pool().ListCardViewUsing()) {
    EXPECT_TRUE(c->GetNode().InScene() && w.Screen().RectLandscape().Root->IsAncestorOf(&c->GetNode()))
        << "card " << c->Id << " moved with the layout";
    EXPECT_EQ(c->GetNode().Size(), landscapeCard) << "card " << c->Id << " takes the landscape card size";
  }
  // And play goes on in the new layout: the red seven, then the club six from its free cell.
  w.Drag(4, CardLocation::InPile, 0);
  EXPECT_EQ(w.Deck().FindCard(4)->CurrentPileStay, 0);
  // This order matters: the club six needs the red seven, which has just landed on the black eight
  // in column 0.
  w.Drag(5, CardLocation::InPile, 0);
  EXPECT_EQ(w.Deck().FindCard(5)->CurrentPileStay, 0);
  w.ExpectViewsMatchModel("after a move in landscape");
}

// With the cells on the left, the free cells stand in the area named for the foundations and the
// foundations in the area named for the empty slots. The names of the areas describe the
// right-handed arrangement.
TEST(BoardFreeCellTest, CellsLeftSwapTheGroupsAndSurviveATurn) {
  BoardWorld w({"cells left", 540, 960, FreeCellLocation::LEFT});
  w.Deal(OrderedDeck());
  for (const PlaceView* s : w.Screen().SlotViews())
    EXPECT_EQ(s->GetNode().Parent(), w.Screen().RectPotrait().RectFoundation);
  for (const PlaceView* f : w.Screen().FoundationViews())
    EXPECT_EQ(f->GetNode().Parent(), w.Screen().RectPotrait().RectEmptySlot);
  w.h.Resize(960, 540);
  w.game->Orientations().SetCurrentOrientation(OrientationDetectManager::kScreenLandscape);
  w.C().NotifyOnOrientationChange(Orientation::LANDSCAPE);
  w.h.Advance(0.5f);
  // The turn uses a different set of areas, so the swap has to be applied again there and not just
  // carried over from portrait.
  for (const PlaceView* s : w.Screen().SlotViews())
    EXPECT_EQ(s->GetNode().Parent(), w.Screen().RectLandscape().RectFoundation);
}

// The moves are undone last first: the five leaves its free cell before the eight leaves the red
// nine. The views are compared with the model after each step, so a wrong flight is not hidden by
// the next one.
TEST(BoardUndoTest, TheUndoButtonFliesEachMoveBack) {
  BoardWorld w;
  w.DealDeck(W::Columns({{W::Number(9, kHearts)}, {W::Number(13, kClubs), W::Number(8, kSpades)},
                         {W::Number(12, kDiamonds), W::Number(5, kClubs)}}));
  w.Drag(2, CardLocation::InPile, 0);        // the black eight onto the red nine
  w.Drag(4, CardLocation::InEmptySlot, 1);   // the five into a free cell
  w.ExpectViewsMatchModel("after two moves");
  engine::Node* undo = &w.Screen().RectGameplay().Bottom.BtnUndo()->GetNode();
  w.h.Tap(undo);
  // The flight is given time to land before the button is tapped again, so the second undo starts
  // from a board at rest.
  w.h.Advance(W::kLandSeconds);
  EXPECT_EQ(w.Deck().FindCard(4)->CurrentPileStay, 2) << "the five is back on its column";
  w.ExpectViewsMatchModel("after the first undo");
  w.h.Tap(undo);
  w.h.Advance(W::kLandSeconds);
  EXPECT_EQ(w.Deck().FindCard(2)->CurrentPileStay, 1) << "the eight is back on the king";
  w.ExpectViewsMatchModel("after the second undo");
}

TEST(BoardAutoCompleteTest, ThePlayButtonRunsTheOfferedAutoCompleteToAWin) {
  BoardWorld w;
  // Every suit in its own column from king down to ace: the rest plays itself.
  std::vector<std::vector<int>> columns;
  // Each ace ends up last in its column, so it is free from the start and every card it uncovers
  // is the next one its foundation needs.
  for (int suit = 0; suit < 4; ++suit) {
    columns.emplace_back();
    for (int rank = 13; rank >= 1; --rank) columns.back().push_back(W::Number(rank, suit));
  }
  w.DealDeck(W::Columns(columns));
  w.C().RequestCheckAutoComplete();
  w.h.Advance(0.1f);
  // Play is to complete the game after the offer was declined. The flag may already be set by the
  // check; if not, the test declines the offer itself, and the assertion below makes sure of that
  // state in both cases.
  if (!w.C().IsCancelAutoComplete) w.C().RequestCancelAutoComplete();  // the offer declined: Play completes
  ASSERT_TRUE(w.C().IsCancelAutoComplete);
  w.h.Tap(&w.Screen().RectGameplay().Bottom.BtnPlay()->GetNode());
  EXPECT_TRUE(w.C().Board().IsActiveAutoComplete);
  // Allows each of the 52 cards its move time plus a tenth of a second. If cards start to go home
  // with longer pauses between them, this has to grow or the win is checked too early.
  w.h.Advance(52 * (w.tuning.TimeMoveCard + 0.1f));
  EXPECT_TRUE(w.C().IsWinGame());
  w.ExpectViewsMatchModel("after auto-complete");
  EXPECT_EQ(w.sound.Count(TypeSound::enter_foundation), 52);
  EXPECT_EQ(w.Pool().CreatedWhilePlaying(), 0u);
}

// A column of nineteen cards (six blocked ones under a run from king to ace)
// ends above the bottom bar on every screen shape, in both orientations.
class LongColumnTest : public ::testing::TestWithParam<BoardShape> {};

TEST_P(LongColumnTest, NineteenCardsStayOnTheBoard) {
  BoardWorld w(GetParam());
  std::vector<int> column = {W::Number(2, kHearts), W::Number(5, kHearts), W::Number(3, kClubs),
                             W::Number(9, kDiamonds), W::Number(4, kDiamonds), W::Number(6, kClubs)};
  // Even ranks are hearts and odd ones spades, so colours alternate all the way down: king of
  // spades, queen of hearts, jack of spades. These 13 cards follow the six blocked ones, which
  // makes 19.
  for (int rank = 13; rank >= 1; --rank) column.push_back(W::Number(rank, rank % 2 == 0 ? kHearts : kSpades));
  w.DealDeck(W::Columns({column}));
  w.h.Advance(0.5f);
  const CardView* last = w.View(static_cast<int>(column.size()) - 1);
  const Rect card = last->GetNode().WorldBounds();
  const Rect bar = w.Screen().RectGameplay().Bottom.Node()->WorldBounds();
  // World y grows upwards, so a rect's y is its lower edge. The card's lower edge must not be
  // below the bar's upper edge, apart from a small rounding allowance.
  EXPECT_GE(card.y, bar.y + bar.height - 1e-3f) << "the last card ends above the bottom bar";
  const CardView* first = w.View(0);
  // Both cards have the same height, so the difference of their lower edges is the spacing. It is
  // positive when the second card lies lower than the first; zero would mean they cover each
  // other.
  const float spacing = first->GetNode().WorldBounds().y - w.View(1)->GetNode().WorldBounds().y;
  EXPECT_GT(spacing, 0.0f);
}

// Each portrait size appears again with width and height swapped. The names become part of the
// test names, where GoogleTest accepts letters, digits and underscores, hence "19_5" for 19.5.
INSTANTIATE_TEST_SUITE_P(Shapes, LongColumnTest,
                         ::testing::Values(BoardShape{"p9x16", 540, 960, FreeCellLocation::RIGHT},
                                           BoardShape{"p9x19_5", 540, 1170, FreeCellLocation::RIGHT},
                                           BoardShape{"p3x4", 768, 1024, FreeCellLocation::RIGHT},
                                           BoardShape{"p2x3", 640, 960, FreeCellLocation::RIGHT},
                                           BoardShape{"l16x9", 960, 540, FreeCellLocation::RIGHT},
                                           BoardShape{"l19_5x9", 1170, 540, FreeCellLocation::RIGHT},
                                           BoardShape{"l4x3", 1024, 768, FreeCellLocation::RIGHT},
                                           BoardShape{"l3x2", 960, 640, FreeCellLocation::RIGHT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace freecell::board::testing
