// The popup framework: the one table, opening and closing by type, the
// guard, the back key, refusals, the blocker, ShowPanel, RepairPopup and
// the standard animations.
#include <cmath>
#include <string>

#include "PopupWorld.h"
#include "engine/scene/TextView.h"
#include "testing/LogCapture.h"
#include "engine/scene/OpacityGroup.h"
#include "popups/autocomplete/PopupAutoComplete.h"
#include "popups/framework/PopupAnim.h"
#include "popups/framework/PopupMessageBox.h"
#include "popups/framework/PopupTemplates.h"
#include "ui/Button.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;

// The numbers are fixed by hand, so inserting or reordering types must not shift them. The names
// are compared in their exact spelling, odd ones included, because NameOf is expected to return
// the enumerator's own text.
TEST(PopupTableTest, TypesKeepTheirFixedValuesAndNames) {
  const struct {
    PopupType type;
    int value;
    const char* name;
  } cases[] = {{PopupType::MessageBox, -32768, "MessageBox"},
               {PopupType::Popup_Result, -32767, "Popup_Result"},
               {PopupType::Popup_NoHint, -32765, "Popup_NoHint"},
               {PopupType::Popup_Notifcation, -32760, "Popup_Notifcation"},
               {PopupType::Popup_Setting_Landsape, -32752, "Popup_Setting_Landsape"},
               {PopupType::Popup_Autocomplete, -32749, "Popup_Autocomplete"},
               {PopupType::Popup_Exit, -32745, "Popup_Exit"},
               {PopupType::Popup_Statistics, -32744, "Popup_Statistics"}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.type), c.value) << c.name;
    EXPECT_STREQ(NameOf(c.type), c.name);
  }
  // One past Popup_Statistics, the highest value listed above. An unknown value gives a printable
  // "?" instead of null, so the result can go straight into a log line.
  EXPECT_STREQ(NameOf(static_cast<PopupType>(-32743)), "?");
  // Checked while compiling. -32768 is the lowest value a signed 16-bit type can hold, so the
  // values above just fit into two bytes.
  static_assert(sizeof(PopupType) == 2);
}

TEST(PopupTableTest, TheGameMakesThePopupsItHasAndFadesThemOut) {
  std::vector<PopupType> made;
  for (const PopupTemplate& item : GamePopupItems()) {
    made.push_back(item.popupType);
    EXPECT_EQ(item.AnimDissapear, TypeAnim::FadeOut) << NameOf(item.popupType);
    EXPECT_TRUE(item.Make) << NameOf(item.popupType);
  }
  // Compares the order as well as the contents, so adding, dropping or moving a popup in the
  // game's table has to be matched here.
  EXPECT_EQ(made, (std::vector<PopupType>{
                      PopupType::MessageBox, PopupType::Popup_Result, PopupType::Popup_Setting, PopupType::Popup_Theme,
                      PopupType::Popup_DailyChallenge, PopupType::Popup_Rating, PopupType::Popup_Leaderboard,
                      PopupType::Popup_EditName, PopupType::Popup_HowToPlay, PopupType::Popup_Autocomplete,
                      PopupType::Popup_Play, PopupType::Popup_SelectLevel, PopupType::Popup_Goal,
                      PopupType::Popup_Exit, PopupType::Popup_Statistics}));
}

// Runs the manager with a plain message box behind every type in the table. The rules of opening,
// stacking and closing are then tested without the real popups' own behaviour, and a type such as
// Popup_Goal stands here only for its table entry.
class PopupManagerTest : public ::testing::Test {
 protected:
  PopupWorld w{{}, PopupWorld::MessageBoxesForEveryType()};
  PopupManager& M() { return *w.manager; }
  // A box whose one option records that it ran.
  PopupBase* Box(const std::string& title, int* ran) {
    // The option keeps the pointer, not a copy of the count, so the caller's `ran` must live for
    // as long as the button can still be clicked.
    ButtonOption option;
    option.ButtonName = "GO";
    option.ButtonOnClick = [ran] { ++*ran; };
    return M().MessageBox(title, MessageContent{"text"}, {option});
  }
  // The unchecked cast holds because every popup in this fixture's world is made as a
  // PopupMessageBox. With the game's real table it would not.
  ui::Button& First(PopupBase* box) { return *static_cast<PopupMessageBox*>(box)->Buttons().front(); }
};

TEST_F(PopupManagerTest, ButtonsAndTheBackKeyDoNothingBeforeTheFadeInEnds) {
  int ran = 0;
  PopupBase* box = Box("A", &ran);
  ASSERT_NE(box, nullptr);
  First(box).Click();
  w.h.PressKey(engine::Key::Back);
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(box->IsPopupInited);
  w.h.Advance(PopupWorld::kShown);
  EXPECT_TRUE(box->IsPopupInited);
  // The count must be exactly 1. That shows the click made during the fade-in was dropped and not
  // saved up, since replaying it would give 2.
  First(box).Click();
  EXPECT_EQ(ran, 1);
}

TEST(PopupBackKeyTest, OnePressClosesOnlyTheTopPopup) {
  // Uses the game's real popups instead of the fixture's boxes, because the test depends on how
  // the auto-complete offer itself answers the back key.
  PopupWorld w;
  w.C().RequestShowPopupAutoComplete();
  w.h.Advance(PopupWorld::kShown);
  w.requests->RequestShowPopupResult(1000, ResultData{0, 90.0, 60});
  w.h.Advance(PopupWorld::kShown);
  ASSERT_EQ(w.manager->TotalPopupOnStack(), 2);
  w.h.PressKey(engine::Key::Back);
  // Checked straight after the press: a popup leaves the stack when its close starts, not when its
  // fade-out ends. Code that reads the stack can therefore see the lower popup on top while the
  // upper one is still fading.
  ASSERT_EQ(w.manager->TotalPopupOnStack(), 1) << "the offer under it stays, though it answers the back key too";
  EXPECT_EQ(w.manager->GetPopupOnTopStack()->PopupType, PopupType::Popup_Autocomplete);
  w.h.Advance(PopupWorld::kClosed);
  w.h.PressKey(engine::Key::Back);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
  EXPECT_TRUE(w.C().IsCancelAutoComplete) << "the offer's back key declines it";
}

// A press while the top popup still fades in is not lost: the popup does
// nothing until it is ready, then answers it, unless the stack changed
// meanwhile (the press was meant for what was on top then).
TEST(PopupBackKeyTest, APressDuringTheFadeInIsAnsweredOnceReady) {
  const struct {
    const char* name;
    bool coveredBeforeReady;
  } cases[] = {{"the offer alone", false}, {"the result opening over it", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PopupWorld w;
    w.C().RequestShowPopupAutoComplete();
    // The press comes at half the fade, and 0.1 s later the offer must still be waiting. This
    // works only while half of kShowFadeSeconds is longer than 0.1 s, so a much shorter fade would
    // break the test.
    w.h.Advance(PopupBase::kShowFadeSeconds / 2);
    w.h.PressKey(engine::Key::Back);
    w.h.Advance(0.1f);
    EXPECT_EQ(w.manager->TotalPopupOnStack(), 1) << "nothing before the fade-in ends";
    EXPECT_FALSE(w.C().IsCancelAutoComplete);
    // The result goes on top before the offer is ready, so by the time the offer could answer, the
    // stack is no longer the one the press was made on. The press must then be dropped by both
    // popups.
    if (c.coveredBeforeReady) w.requests->RequestShowPopupResult(1000, ResultData{0, 90.0, 60});
    w.h.Advance(PopupWorld::kShown);
    if (c.coveredBeforeReady) {
      EXPECT_EQ(w.manager->TotalPopupOnStack(), 2) << "the press was for the offer, now covered";
      EXPECT_FALSE(w.C().IsCancelAutoComplete);
    } else {
      EXPECT_EQ(w.manager->TotalPopupOnStack(), 0) << "ready, the offer answers the press";
      EXPECT_TRUE(w.C().IsCancelAutoComplete) << "declined, as the back key does";
    }
  }
}

TEST_F(PopupManagerTest, ShowingAnOpenPopupAgainIsRefusedAndStacksNothing) {
  ASSERT_NE(M().ShowPopup(PopupType::Popup_Rating), nullptr);
  // A refusal is reported as null, so a caller must check the result before using it. The first
  // instance stays open and stacked once, which is why a single HidePopup below is enough to empty
  // the stack.
  EXPECT_EQ(M().ShowPopup(PopupType::Popup_Rating), nullptr);
  EXPECT_EQ(M().TotalPopupOnStack(), 1);
  w.h.Advance(PopupWorld::kShown);
  M().HidePopup();
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(M().TotalPopupOnStack(), 0) << "nothing invisible is left to swallow the back key";
}

TEST_F(PopupManagerTest, ATypeIsRefusedWhileItsCloseFadesAndOpensAfter) {
  PopupBase* rating = M().ShowPopup(PopupType::Popup_Rating);
  w.h.Advance(PopupWorld::kShown);
  M().HidePopup();
  // The type is off the stack by now, but its instance is still visible and fading. Opening it
  // again at this point would reuse an instance in the middle of its close, so the request gets
  // null until the fade is over.
  EXPECT_TRUE(M().IsHidingPopup());
  EXPECT_EQ(M().ShowPopup(PopupType::Popup_Rating), nullptr);
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_FALSE(rating->GetNode().ActiveSelf());
  // Closing only deactivates the node. The manager keeps the popup and hands out the same pointer
  // next time, so anything a popup sets while open must be reset when it is shown again.
  EXPECT_EQ(M().ShowPopup(PopupType::Popup_Rating), rating) << "the same instance, reused";
}

TEST_F(PopupManagerTest, NoHintOpensWithoutBeingStacked) {
  PopupBase* popup = M().ShowPopup(PopupType::Popup_NoHint);
  // Non-null means it did open, even though the stack stays empty. Such a popup can't be found
  // through GetPopupOnTopStack, so the returned pointer matters here.
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(M().TotalPopupOnStack(), 0);
  EXPECT_EQ(M().GetPopupOnTopStack(), nullptr);
}

TEST_F(PopupManagerTest, ClosingWithNothingOpenOnlyLogs) {
  // The capture must exist before the calls, or the line they log would be missed. Closing an
  // empty stack must also leave IsHidingPopup false, because no fade has started that could clear
  // it later.
  LogCapture log;
  M().HideAllPopup();
  M().HidePopup();
  EXPECT_TRUE(log.Contains("QueuePopupBase does have not element!"));
  EXPECT_EQ(M().TotalPopupOnStack(), 0);
  EXPECT_FALSE(M().IsHidingPopup());
}

TEST_F(PopupManagerTest, HideAllClosesEveryOpenPopup) {
  M().ShowPopup(PopupType::Popup_Rating);
  M().ShowPopup(PopupType::Popup_Goal);
  M().MessageBox("box", MessageContent{"text"});
  M().HideAllPopup();
  // The stack empties at once, but the boxes stay visible until their fade-outs end. All three
  // popups are message boxes in this fixture, so ShownCount reaching 0 covers the two typed ones
  // as well.
  EXPECT_EQ(M().TotalPopupOnStack(), 0);
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(PopupMessageBox::ShownCount(), 0);
}

TEST_F(PopupManagerTest, SeveralMessageBoxesStandAtOnceAndOnlyTheTopOneAnswers) {
  int lower = 0, upper = 0;
  PopupBase* a = Box("A", &lower);
  PopupBase* b = Box("B", &upper);
  // The first box is still in use, so the second must be another instance. Sharing one would
  // replace A's title and option with B's.
  ASSERT_NE(a, b);
  EXPECT_EQ(PopupMessageBox::ShownCount(), 2);
  w.h.Advance(PopupWorld::kShown);
  // Box A has finished its fade-in, so readiness is not what stops its button: being below another
  // popup is.
  First(a).Click();
  First(b).Click();
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 1);
}

TEST_F(PopupManagerTest, AMessageBoxShowsOneButtonAnOptionAndHidesTheSpares) {
  const auto shownButtons = [](PopupBase* box) {
    int shown = 0;
    // ActiveSelf adds 0 or 1, so this counts the visible buttons while a reused box may still own
    // hidden ones.
    for (ui::Button* b : static_cast<PopupMessageBox*>(box)->Buttons()) shown += b->GetNode().ActiveSelf();
    return shown;
  };
  std::vector<ButtonOption> three(3);
  // An option without a handler is allowed: its button is shown like the others, and clicking it
  // only logs.
  three[2].ButtonOnClick = nullptr;
  PopupBase* box = M().MessageBox("Three", MessageContent{"text"}, three);
  EXPECT_EQ(shownButtons(box), 3);
  w.h.Advance(PopupWorld::kShown);
  LogCapture log;
  static_cast<PopupMessageBox*>(box)->Buttons()[2]->Click();
  EXPECT_TRUE(log.Contains("Not found event for button"));
  M().HidePopup();
  w.h.Advance(PopupWorld::kClosed);

  // Three options were shown in this box before. Reusing it for a message with none must hide two
  // of the buttons and give the remaining one the caption from the message content.
  PopupBase* plain = M().MessageBox("Plain", MessageContent{"text", "GOT IT"});
  EXPECT_EQ(plain, box) << "the idle box is reused";
  EXPECT_EQ(shownButtons(plain), 1);
  EXPECT_EQ(First(plain).CaptionText()->Text(), "GOT IT");
  EXPECT_EQ(First(plain).CaptionText()->GetColor(), Color::Black());
  w.h.Advance(PopupWorld::kShown);
  First(plain).Click();
  EXPECT_EQ(M().TotalPopupOnStack(), 0) << "it closes the box";
}

TEST_F(PopupManagerTest, ShowPanelReplacesTheTopPopupAndRepairStacksAHiddenOne) {
  M().ShowPopup(PopupType::Popup_Play);
  w.h.Advance(PopupWorld::kShown);
  PopupBase* select = M().ShowPanel(PopupType::Popup_SelectLevel);
  ASSERT_NE(select, nullptr);
  // Play leaves the stack as the new panel enters it, so the count stays at 1. A plain ShowPopup
  // would have stacked the panel on top and given 2.
  EXPECT_EQ(M().TotalPopupOnStack(), 1);
  EXPECT_EQ(M().GetPopupOnTopStack(), select);

  // RepairPopup puts the popup on the stack with its arguments stored but leaves its node
  // inactive. The count rises to 2 although nothing new is visible. PopupArg then reads the
  // argument back by position and type.
  PopupBase* repaired = M().RepairPopup(PopupType::Popup_Goal, {std::string("kept")});
  ASSERT_NE(repaired, nullptr);
  EXPECT_EQ(M().TotalPopupOnStack(), 2);
  EXPECT_FALSE(repaired->GetNode().ActiveSelf());
  EXPECT_EQ(*PopupArg<std::string>(repaired->instantiateData, 0), "kept");
}

TEST_F(PopupManagerTest, TheBlockerCoversEverythingUntilLowered) {
  M().ShowPopup(PopupType::Popup_Rating);
  M().OnBlockPannel(true);
  EXPECT_TRUE(M().IsBlocking());
  engine::Node& root = M().GetNode();
  // The blocker works through its place among the manager's children: last puts it in front of the
  // popups, first puts it behind them. Changing the child order elsewhere would therefore change
  // what it covers.
  EXPECT_EQ(root.Child(root.ChildCount() - 1)->Name(), "BlockPannel") << "in front of the popups";
  // Lowered through the controller and not the manager, which also checks that the event
  // PopupWorld attached with AttachBlockPannel reaches the blocker.
  w.C().RequestBlockInteract(false);
  EXPECT_FALSE(M().IsBlocking());
  EXPECT_EQ(root.Child(0)->Name(), "BlockPannel");
}

TEST_F(PopupManagerTest, ANewBoardLowersTheBlocker) {
  w.C().RequestBlockInteract(true);
  // No explicit unblock is sent: starting a new deal alone must lower the blocker, or the new
  // board could not be played.
  w.C().RequestLoadNewDeal(false);
  EXPECT_FALSE(M().IsBlocking());
}

TEST(PopupTypesTest, ATypeWithoutAPopupLogsThatItDoesNotExist) {
  // Needs the game's own table, because the fixture above has a box for each type and could not
  // produce this error.
  PopupWorld w;
  LogCapture log;
  EXPECT_EQ(w.manager->ShowPopup(PopupType::Popup_LevelUp), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Popup_LevelUp not exists!"));
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 0);
}

// ---- the standard animations ---------------------------------------------------------

class PopupAnimationTest : public PopupManagerTest {
 protected:
  PopupBase& Popup() {
    PopupBase* p = M().ShowPopup(PopupType::Popup_Rating);
    // Waits until the popup is fully shown, so its opening fade can't overlap with the animation
    // under test.
    w.h.Advance(PopupWorld::kShown);
    return *p;
  }
  static float Opacity(engine::OpacityGroup* g) { return g->Opacity(); }
};

TEST_F(PopupAnimationTest, EachAnimationEndsWhereItShould) {
  PopupBase& p = Popup();
  engine::OpacityGroup* group = p.CanvasGroup();
  // The black image has an opacity group of its own, apart from the group that fades the whole
  // popup. The two are checked separately for that reason.
  engine::OpacityGroup* dim = p.BlackImage()->GetNode().Get<engine::OpacityGroup>();
  // The rows share one popup and run in order, each starting where the last one ended: MoveUp
  // brings the board back from -200 to 0, and ShowTopBarPopup reactivates the node HideTopBarPopup
  // switched off. Reordering them would change what they prove. The waits add a small margin to
  // the animation's length.
  const struct {
    const char* name;
    std::function<void()> start;
    float seconds;
    std::function<void()> check;
  } cases[] = {
      {"MoveDown", [&] { p.MoveDown(0.3f); }, 0.35f, [&] { EXPECT_FLOAT_EQ(p.Board()->Position().y, -200.0f); }},
      {"MoveUp", [&] { p.MoveUp(0.3f); }, 0.35f, [&] { EXPECT_FLOAT_EQ(p.Board()->Position().y, 0.0f); }},
      {"FadeOutBlackImage", [&] { p.FadeOutBlackImage(); }, 0.55f, [&] { EXPECT_FLOAT_EQ(Opacity(dim), 0.0f); }},
      {"FadeInBlackImage", [&] { p.FadeInBlackImage(); }, 0.55f, [&] { EXPECT_FLOAT_EQ(Opacity(dim), 1.0f); }},
      {"FadeOut", [&] { p.FadeOut({}); }, 0.25f, [&] {
         // Input is switched off for the length of the fade. If it stayed off, a reused popup
         // would come back visible but deaf to clicks.
         EXPECT_FLOAT_EQ(Opacity(group), 0.0f);
         EXPECT_TRUE(group->Interactable()) << "input is back on when it ends";
       }},
      {"FadeIn", [&] { p.FadeIn(0.4f, {}); }, 0.45f, [&] { EXPECT_FLOAT_EQ(Opacity(group), 1.0f); }},
      {"HideTopBarPopup", [&] { p.HideTopBarPopup({}); }, 0.3f, [&] {
         EXPECT_FALSE(p.GetNode().ActiveSelf());
         EXPECT_TRUE(group->Interactable());
       }},
      {"ShowTopBarPopup", [&] { p.ShowTopBarPopup({}); }, 0.65f, [&] {
         EXPECT_TRUE(p.GetNode().ActiveSelf());
         EXPECT_FLOAT_EQ(Opacity(group), 1.0f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    w.h.Advance(c.seconds);
    c.check();
  }
}

TEST_F(PopupAnimationTest, FadeOutTurnsInputOffWhileItRuns) {
  PopupBase& p = Popup();
  bool done = false;
  p.FadeOut([&] { done = true; });
  // Holds from the very call, before any frame has run, so no click can slip in between the start
  // and the first step of the fade.
  EXPECT_FALSE(p.CanvasGroup()->Interactable());
  w.h.Advance(0.1f);
  EXPECT_FALSE(done);
  EXPECT_GT(p.CanvasGroup()->Opacity(), 0.0f);
  // 0.1 + 0.15 = 0.25 s in total, the same wait the FadeOut row above uses. The callback must come
  // between the two samples.
  w.h.Advance(0.15f);
  EXPECT_TRUE(done);
}

TEST_F(PopupAnimationTest, TheSmallFaderFadesItsGroupInAndOut) {
  engine::Node* node = w.h.Canvas()->CreateChild("Faded");
  // The fader works on the opacity group of its own node and needs no popup around it. The final
  // count of 2 shows that each callback ran once and that the second fade did not repeat the first
  // one's.
  auto& group = node->Add<engine::OpacityGroup>();
  auto& fader = node->Add<PopupAnim>();
  int done = 0;
  fader.FadeOut([&] { ++done; });
  w.h.Advance(PopupAnim::kSeconds + 0.05f);
  EXPECT_FLOAT_EQ(group.Opacity(), 0.0f);
  fader.FadeIn([&] { ++done; });
  w.h.Advance(PopupAnim::kSeconds + 0.05f);
  EXPECT_FLOAT_EQ(group.Opacity(), 1.0f);
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace freecell::popups
