// The hint notice's timing and restart, and the auto-complete offer's
// guarded buttons, on the headless harness.
#include <gtest/gtest.h>

#include "board/BoardGame.h"
#include "config/SettingConfigManager.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "popups/Popups.h"
#include "testing/HeadlessServices.h"
#include "testing/InMemoryDealTable.h"
#include "testing/MemoryTextSource.h"
#include "testing/RecordingProgression.h"
#include "testing/RecordingSoundOutput.h"
#include "testing/RequestLog.h"

namespace freecell::popups {
namespace {

// Every test starts from a dealt board. The PopupManager serves directly as the game's popup port,
// and a bare BoardState and a recording progression take the place of a player model. The game and
// the manager need each other, so the manager is made first, handed to the setup, and bound to the
// controller, screen and timer once the game exists.
class PopupsTest : public ::testing::Test {
 protected:
  PopupsTest() {
    board::BoardGameSetup setup;
    setup.Engine = &h.GetEngine();
    setup.Tuning = &tuning;
    setup.Deals = &deals;
    setup.Texts = &texts;
    setup.Board = &boardState;
    setup.Progression = &progression;
    setup.Goals = &progression;
    setup.Ads = &services;
    setup.Analytics = &services;
    setup.Preferences = &services;
    setup.Sound = &sound;
    services.SetInt(GameController::kTutorialKey, 1);
    auto node = std::make_unique<engine::Node>("PopupManager");
    // The raw pointer outlives the move of the node into the canvas: only the owning unique_ptr
    // changes hands, the node and its components stay where they are.
    popups = &node->Add<PopupManager>(nullptr);
    setup.Popups = popups;
    game = std::make_unique<board::BoardGame>(setup);
    engine::Node* canvas = h.GetScene().AddCanvas("Popups");
    canvas->AddChild(std::move(node))->Stretch();
    popups->Build();
    popups->Bind(&game->Controller(), &game->Screen(), &game->Timer());
    game->Start();
    h.Advance(kDeal);
  }

  static constexpr float kDeal = 2.5f;
  engine::HeadlessHarness h;
  SettingConfigManager tuning;
  RequestLog log;
  HeadlessServices services{log};
  RecordingProgression progression;
  InMemoryDealTable deals;
  MemoryTextSource texts;
  BoardState boardState;
  board::RecordingSoundOutput sound;
  PopupManager* popups = nullptr;
  // Declared after everything its setup points to, so it is destroyed while those members are
  // still alive.
  std::unique_ptr<board::BoardGame> game;
};

// The step alone does not decide the stay: step 1 stays long with the empty-slot text, yet the
// next test shows step 1 staying short with a cycled hint.
TEST_F(PopupsTest, TheNoticeStaysLongForNoMoveAndEmptySlotsAndShortForCycledHints) {
  const struct {
    int step;
    const char* text;
    float stay;
  } cases[] = {{0, "NO MOVE AVAILABLE", PopupHintNotify::kStayLong},
               {1, PopupHintNotify::kEmptySlotText, PopupHintNotify::kStayLong},
               {2, "MOVE 2 OF 3", PopupHintNotify::kStayShort}};
  for (const auto& c : cases) {
    PopupHintNotify& notice = popups->PopupNotifyHint();
    popups->ShowHint(c.step, c.text);
    EXPECT_EQ(notice.Info(), c.text);
    // Ends exactly where the fade-out would begin, so the notice must still be showing; one more
    // fade plus 0.1 s of slack must remove it.
    const float shown = PopupHintNotify::kFadeSeconds + c.stay;
    h.Advance(shown);
    EXPECT_TRUE(notice.IsShowing()) << c.text;
    h.Advance(PopupHintNotify::kFadeSeconds + 0.1f);
    EXPECT_FALSE(notice.IsShowing()) << c.text << " fades away";
  }
}

TEST_F(PopupsTest, ANewNoticeRestartsFromTransparent) {
  PopupHintNotify& notice = popups->PopupNotifyHint();
  popups->ShowHint(0, "NO MOVE AVAILABLE");
  h.Advance(PopupHintNotify::kFadeSeconds + 1.0f);
  // Full opacity here proves that the zero read after the second ShowHint comes from the restart
  // and not from a fade-in that never ran.
  ASSERT_FLOAT_EQ(notice.Opacity(), 1.0f);
  popups->ShowHint(1, "MOVE 1 OF 4");
  EXPECT_FLOAT_EQ(notice.Opacity(), 0.0f);
  EXPECT_EQ(notice.Info(), "MOVE 1 OF 4");
  h.Advance(PopupHintNotify::kFadeSeconds + PopupHintNotify::kStayShort + PopupHintNotify::kFadeSeconds + 0.1f);
  EXPECT_FALSE(notice.IsShowing()) << "the short stay of the new text, not the long one of the old";
}

// A refused click returns false and changes nothing. Closing takes the offer off the stack and
// resumes the board within the click, without waiting for time to pass.
TEST_F(PopupsTest, TheOfferIgnoresButtonsUntilShownThenCancelsOrCompletes) {
  popups->ShowAutoComplete();
  PopupAutoComplete& offer = popups->AutoComplete();
  EXPECT_EQ(popups->TotalPopupOnStack(), 1);
  EXPECT_TRUE(game->Screen().IsGamePaused());
  EXPECT_FALSE(offer.ClickClose()) << "not before the fade-in ends";
  h.Advance(PopupBase::kFadeInSeconds + 0.05f);
  EXPECT_TRUE(offer.ClickClose());
  EXPECT_EQ(popups->TotalPopupOnStack(), 0);
  EXPECT_FALSE(game->Screen().IsGamePaused());
  EXPECT_TRUE(game->Controller().IsCancelAutoComplete) << "closing cancels the offer";

  popups->ShowAutoComplete();
  h.Advance(PopupBase::kFadeInSeconds + 0.05f);
  // The same popup object is shown a second time, and the cancel left by the first round does not
  // stop completion.
  EXPECT_TRUE(offer.ClickAutoComplete());
  EXPECT_TRUE(game->Controller().Board().IsActiveAutoComplete) << "the cards start flying home";
}

}  // namespace
}  // namespace freecell::popups
