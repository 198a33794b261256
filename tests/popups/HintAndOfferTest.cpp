// The hint notice's timing and restart, and the auto-complete offer's
// guarded buttons.
#include "PopupWorld.h"
#include "popups/autocomplete/PopupAutoComplete.h"
#include "popups/hint/PopupHintNotify.h"
#include "engine/scene/TextView.h"
#include "ui/Button.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;

// The two popups are reached differently: the notice comes from the manager's PopupNotifyHint and
// is driven by ShowHint, while the offer is a popup on the stack that pauses the board.
class HintAndOfferTest : public ::testing::Test {
 protected:
  PopupWorld w;
};

TEST_F(HintAndOfferTest, TheNoticeStaysLongForNoMoveAndEmptySlotsAndShortForCycledHints) {
  // The step alone does not decide the stay. Step 1 stays long here with the empty-slot text, but
  // short in the next test with MOVE 1 OF 4.
  const struct {
    int step;
    const char* text;
    float stay;
  } cases[] = {{0, "NO MOVE AVAILABLE", PopupHintNotify::kStayLong},
               {1, PopupHintNotify::kEmptySlotText, PopupHintNotify::kStayLong},
               {2, "MOVE 2 OF 3", PopupHintNotify::kStayShort}};
  for (const auto& c : cases) {
    PopupHintNotify& notice = w.manager->PopupNotifyHint();
    w.requests->ShowHint(c.step, c.text);
    EXPECT_EQ(notice.Info(), c.text);
    // The end of the stay, just before the fade-out begins, so the notice must still show. One
    // more fade and a tenth of a second as margin must then be enough to hide it.
    const float shown = PopupHintNotify::kFadeSeconds + c.stay;
    w.h.Advance(shown);
    EXPECT_TRUE(notice.IsShowing()) << c.text;
    w.h.Advance(PopupHintNotify::kFadeSeconds + 0.1f);
    EXPECT_FALSE(notice.IsShowing()) << c.text << " fades away";
  }
}

TEST_F(HintAndOfferTest, ANewNoticeRestartsFromTransparent) {
  PopupHintNotify& notice = w.manager->PopupNotifyHint();
  w.requests->ShowHint(0, "NO MOVE AVAILABLE");
  w.h.Advance(PopupHintNotify::kFadeSeconds + 1.0f);
  // Fatal on purpose: unless the old notice is fully opaque, the zero opacity checked after the
  // second one would prove nothing.
  ASSERT_FLOAT_EQ(notice.Opacity(), 1.0f);
  w.requests->ShowHint(1, "MOVE 1 OF 4");
  EXPECT_FLOAT_EQ(notice.Opacity(), 0.0f);
  EXPECT_EQ(notice.Info(), "MOVE 1 OF 4");
  // Exactly one short run, fade-in, stay and fade-out. If the first notice's long stay were still
  // in force, the text would still be showing.
  w.h.Advance(PopupHintNotify::kFadeSeconds + PopupHintNotify::kStayShort + PopupHintNotify::kFadeSeconds + 0.1f);
  EXPECT_FALSE(notice.IsShowing()) << "the short stay of the new text, not the long one of the old";
}

TEST_F(HintAndOfferTest, TheNoticeTakesTheLayoutOfTheBoardsOrientationWhileItShows) {
  PopupHintNotify& notice = w.manager->PopupNotifyHint();
  w.requests->ShowHint(0, "NO MOVE AVAILABLE");
  EXPECT_TRUE(notice.Potrait().Root->ActiveSelf());
  EXPECT_FALSE(notice.Landscape().Root->ActiveSelf());
  EXPECT_EQ(notice.Landscape().Text->Text(), "NO MOVE AVAILABLE") << "both layouts carry the text";
  w.game->Orientations().SetCurrentOrientation(board::OrientationDetectManager::kScreenLandscape);
  w.C().NotifyOnOrientationChange(Orientation::LANDSCAPE);
  EXPECT_TRUE(notice.Landscape().Root->ActiveSelf());
  EXPECT_FALSE(notice.Potrait().Root->ActiveSelf());
}

// A long column can reach the notice's place: it moves up out of the way of
// the hinted card, in either orientation, and comes back when nothing is in
// the way.
TEST_F(HintAndOfferTest, TheNoticeKeepsClearOfTheHintedCard) {
  PopupHintNotify& notice = w.manager->PopupNotifyHint();
  // Places are worked out as shares of the notice's own bounds, so the cases do not depend on the
  // screen's size.
  const Rect screen = notice.GetNode().WorldBounds();
  // A card-sized area centred at a share of the screen's height from the bottom.
  const auto cardAt = [&](float height) {
    // The area is a tenth of the screen high, so a card at 0.3 covers 0.25 to 0.35.
    return Rect::FromCenter({screen.Center().x, screen.y + height * screen.height},
                            {screen.width * 0.06f, screen.height * 0.1f});
  };
  const auto landscape = [&] {
    w.game->Orientations().SetCurrentOrientation(board::OrientationDetectManager::kScreenLandscape);
    w.C().NotifyOnOrientationChange(Orientation::LANDSCAPE);
  };
  struct Case {
    const char* name;
    bool portrait;
    std::vector<float> cards;  // the hinted card where it lies and where it goes
    float expected;
  };
  // In portrait the notice tries 0.3, then 0.5, then 0.7: cards at 0.3 and 0.5 push it to 0.7. In
  // landscape it goes from 0.19 to 0.45, and returns to 0.19 when cards block every place. The
  // portrait cases come first because nothing turns the board back.
  const Case cases[] = {
      {"portrait, nothing in the way", true, {0.8f}, 0.3f},
      {"portrait, the card under the notice", true, {0.3f, 0.9f}, 0.5f},
      {"portrait, the card and its place below the middle", true, {0.3f, 0.5f}, 0.7f},
      {"landscape, nothing in the way", false, {0.6f}, 0.19f},
      {"landscape, the card under the notice", false, {0.2f, 0.9f}, 0.45f},
      {"landscape, everywhere: stays put", false, {0.19f, 0.45f, 0.7f}, 0.19f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.portrait) landscape();
    std::vector<Rect> areas;
    for (const float h : c.cards) areas.push_back(cardAt(h));
    w.requests->ShowHint(1, "MOVE 1 OF 2", areas);
    const auto& layout = c.portrait ? notice.Potrait() : notice.Landscape();
    EXPECT_TRUE(layout.Root->ActiveSelf());
    EXPECT_FLOAT_EQ(notice.Height(layout), c.expected);
  }
}

TEST_F(HintAndOfferTest, TheOfferIgnoresButtonsUntilShownThenCancelsOrCompletes) {
  w.C().RequestShowPopupAutoComplete();
  // The cast relies on the offer being the popup just requested, and so on top of the stack.
  auto& offer = *static_cast<PopupAutoComplete*>(w.manager->GetPopupOnTopStack());
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 1);
  EXPECT_TRUE(w.Screen().IsGamePaused());
  EXPECT_FALSE(offer.ClickClose()) << "not before the fade-in ends";
  w.h.Advance(PopupWorld::kShown);
  EXPECT_TRUE(offer.ClickClose());
  // The popup leaves the stack and the board resumes at once, without waiting for the fade-out.
  // That is why time is advanced before the offer is requested again.
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_FALSE(w.Screen().IsGamePaused());
  EXPECT_TRUE(w.C().IsCancelAutoComplete) << "closing cancels the offer";

  w.h.Advance(PopupWorld::kClosed);
  w.C().RequestShowPopupAutoComplete();
  w.h.Advance(PopupWorld::kShown);
  // The reference from the first showing is still used, since the same popup object is shown
  // again.
  w.h.Tap(&offer.CompleteButton().GetNode());
  EXPECT_TRUE(w.C().Board().IsActiveAutoComplete) << "the cards start flying home";
}

}  // namespace
}  // namespace freecell::popups
