// The board's small effects: the neutral mark of an empty foundation, the
// burst of a card entering one, and the glints of a next-card-home marker.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/TextView.h"

namespace freecell::board::testing {
namespace {

// Suit indices for W::Number. The 2 passed to Drag below is a foundation index and only happens to
// equal kHearts.
constexpr int kSpades = 0, kHearts = 2;
using W = BoardWorld;

TEST(FoundationTest, EmptyFoundationsPromiseNoSuitAndTheirLabelFollowsTheOrientation) {
  BoardWorld w;
  // Each inner list is one column, and ids follow the order written: the ace of hearts is card 0
  // and the five of spades card 1.
  w.DealDeck(W::Columns({{W::Number(1, kHearts)}, {W::Number(5, kSpades)}}));
  for (const PlaceView* f : w.Screen().FoundationViews()) {
    ASSERT_NE(f->Label(), nullptr) << "foundation " << f->Id();
    EXPECT_EQ(f->Label()->Text(), "A") << "any ace may start foundation " << f->Id();
    EXPECT_FLOAT_EQ(f->Label()->FontSize(), PlaceView::LabelFont(w.Screen().CardSize(), true));
  }
  // A turn takes three steps here because this world is given no device to follow: the canvas
  // changes shape, the manager is told which screen is current, and the controller is notified so
  // that the views lay themselves out again.
  w.h.Resize(960, 540);
  w.game->Orientations().SetCurrentOrientation(OrientationDetectManager::kScreenLandscape);
  w.C().NotifyOnOrientationChange(Orientation::LANDSCAPE);
  w.h.Advance(0.5f);
  for (const PlaceView* f : w.Screen().FoundationViews()) {
    EXPECT_FLOAT_EQ(f->Label()->FontSize(), PlaceView::LabelFont(w.Screen().CardSize(), false));
    EXPECT_FLOAT_EQ(f->Burst()->GetNode().Scale().x, PlaceView::kBurstScaleLandscape);
  }
}

TEST(FoundationTest, ACardEnteringAFoundationBurstsThere) {
  BoardWorld w;
  w.DealDeck(W::Columns({{W::Number(1, kHearts)}, {W::Number(5, kSpades)}}));
  // The ace of hearts goes to foundation 2, and foundation 1 serves as the control: its burst must
  // stay still, so an effect fired on every foundation would fail.
  w.Drag(0, CardLocation::InFoundation, 2);
  ASSERT_EQ(w.Deck().FindCard(0)->Location, CardLocation::InFoundation);
  EXPECT_TRUE(w.Screen().GetFoundationView(2)->Burst()->IsPlaying()) << "right after the landing";
  EXPECT_FALSE(w.Screen().GetFoundationView(1)->Burst()->IsPlaying());
  w.h.Advance(2.0f);
  EXPECT_FALSE(w.Screen().GetFoundationView(2)->Burst()->IsPlaying()) << "and it dies away";
}

TEST(MarkerEffectTest, AMarkerGlintsAsItTurnsIn) {
  BoardWorld w;
  w.DealDeck(W::Columns({{W::Number(1, kHearts)}, {W::Number(5, kSpades)}}));
  // Clearing the markers first makes the recheck turn one in afresh, so the glint counted below
  // belongs to a marker that has only just appeared.
  w.C().RequestHideAllHighlightNextCard();
  w.C().RecheckShowHighlightNextCardToHomeCell(false);
  w.h.Advance(0.35f);  // the rules' shuffle delay and the markers' two frames
  const CardView* ace = w.View(0);
  ASSERT_TRUE(ace->HasMarker()) << "the ace can go home next";
  // Counts the ace's direct children whose Fx node has live particles. Exactly one is expected, so
  // a second marker left glinting on the same card fails as well as none.
  int glinting = 0;
  for (std::size_t i = 0; i < ace->GetNode().ChildCount(); ++i) {
    const engine::Node* child = ace->GetNode().Child(i);
    if (const engine::Node* fx = child->Find("Fx"))
      if (fx->Get<engine::ParticleEmitter>() && fx->Get<engine::ParticleEmitter>()->AliveCount() > 0) ++glinting;
  }
  EXPECT_EQ(glinting, 1);
}

TEST(LiftTest, ALiftedCardGrowsWhileHeldAndIsSetDownAgain) {
  BoardWorld w;
  w.DealDeck(W::Columns({{W::Number(9, kHearts)}, {W::Number(8, kSpades)}, {W::Number(13, kSpades)}}));
  CardView* eight = w.View(1);
  // The press, the move and the release all use this one grip, so the card travels exactly the 0.4
  // by 0.3 offset without a jump.
  const Vec2 grip = w.GripWorld(eight);
  w.h.PressPixel(w.Pixel(grip));
  w.h.GetEngine().GetInput().PushPointerMove(w.Pixel(grip + Vec2{0.4f, 0.3f}));
  w.h.Advance(0.2f);
  // While held, the lifted look is on the drag clone and not on the card's own view, so the scale
  // is read from the clone here and from the card itself after the landing.
  ASSERT_NE(eight->DragClone(), nullptr);
  EXPECT_FLOAT_EQ(eight->DragClone()->GetNode().Scale().x, CardView::kLiftScale);
  EXPECT_FLOAT_EQ(eight->DragClone()->GetNode().Find("Shadow")->Scale().x, CardView::kLiftShadowScale);
  w.h.ReleasePixel(w.Pixel(grip + Vec2{0.4f, 0.3f}));
  w.h.Advance(W::kLandSeconds);
  EXPECT_FLOAT_EQ(eight->GetNode().Scale().x, 1.0f);
  w.ExpectViewsMatchModel("after the drop");
}

}  // namespace
}  // namespace freecell::board::testing
