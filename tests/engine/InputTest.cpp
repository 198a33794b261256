/*
 * Drives the input system with queued pointer, key, text and app events and checks which nodes are
 * told, in which order. Squares placed in world space carry a recording handler, and each handler
 * call adds a line such as "down card" to one shared log. A pushed event takes effect only when
 * the loop steps, so the helpers push and then step, and the tests compare the log afterwards. The
 * last test uses the same scene for a box overlap query, without the pointer.
 */
#include "engine/scene/Input.h"

#include <string>
#include <vector>

#include "LoopFixture.h"
#include "engine/scene/ClipMask.h"
#include "engine/scene/HitBox.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {
namespace {

using Log = std::vector<std::string>;

// Records what a node is told. It keeps a reference to the fixture's log, so calls on different
// nodes appear in one common order.
class Touch : public Component, public PointerHandler {
 public:
  explicit Touch(Log& log, bool takesScroll = false) : log_(log), takesScroll_(takesScroll) {}
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerDrag(const PointerEvent&) override { Note("drag"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  bool OnPointerScroll(const PointerEvent&, Vec2 delta) override {
    // The wheel's y is cut to a whole number, so a delta of -2 is logged as "scroll -2 " and the
    // node's name.
    Note(("scroll " + std::to_string(static_cast<int>(delta.y))).c_str());
    // The result decides whether the wheel stops here or goes on to the parent's handlers.
    return takesScroll_;
  }

 private:
  void Note(const char* what) { log_.push_back(std::string(what) + " " + GetNode().Name()); }
  Log& log_;
  bool takesScroll_;
};

class InputTest : public LoopTest {
 protected:
  // A touchable world-space square with a recording handler.
  Node* Square(Node* parent, const std::string& name, Vec2 center, float size = 1.0f, bool handler = true) {
    // Of siblings that overlap, the one created later lies on top, so the order of calls in a test
    // matters.
    Node* node = parent->CreateChild(name);
    node->SetSize({size, size});
    node->SetPosition(center);
    node->SetTouchable(true);
    if (handler) node->Add<Touch>(log_);
    return node;
  }
  Vec2 Pixel(Vec2 world) { return loop_.GetScene().Screen().WorldToPixel(world); }
  Input& In() { return loop_.GetInput(); }
  // The world point is turned into pixels, as a platform would send it, and the short step
  // delivers the event.
  void Press(Vec2 world) {
    In().PushPointerDown(Pixel(world));
    Step(0.01f);
  }
  void Move(Vec2 world) {
    In().PushPointerMove(Pixel(world));
    Step(0.01f);
  }
  void Release(Vec2 world) {
    In().PushPointerUp(Pixel(world));
    Step(0.01f);
  }
  Log log_;
};

TEST_F(InputTest, PressGoesToTheTopMostTouchableNode) {
  Square(&Root(), "under", {0, 0}, 2);
  // "under" covers x from -1 to 1 and "over" from 0 to 1, so 0.6 lies in both and only the upper
  // one may be told.
  Square(&Root(), "over", {0.5f, 0}, 1);
  Press({0.6f, 0});
  Release({0.6f, 0});
  Press({-0.8f, 0});  // only the lower square is there
  Release({-0.8f, 0});
  EXPECT_EQ(log_, (Log{"down over", "up over", "click over", "down under", "up under", "click under"}));
}

TEST_F(InputTest, DragAndReleaseFollowThePressedNodeAndClickNeedsTheSameNode) {
  Square(&Root(), "card", {0, 0});
  Square(&Root(), "other", {3, 0});
  Press({0, 0});
  Move({1.5f, 0});
  Move({3, 0});
  Release({3, 0});
  // Both drags and the release go to the card, although the pointer ends on "other". No click
  // follows, because press and release lie on different nodes.
  EXPECT_EQ(log_, (Log{"down card", "drag card", "drag card", "up card"}));
}

TEST_F(InputTest, HandlerOnAnAncestorReceivesPressesOnItsTouchableChild) {
  Node* button = Root().CreateChild("button");
  button->Add<Touch>(log_);
  Square(button, "caption", {0, 0}, 1, /*handler=*/false);
  Press({0, 0});
  Release({0, 0});
  EXPECT_EQ(log_, (Log{"down button", "up button", "click button"}));
}

TEST_F(InputTest, BlockerWithoutHandlerSwallowsThePress) {
  Square(&Root(), "card", {0, 0});
  Square(&Root(), "blocker", {0, 0}, 20, /*handler=*/false);
  Press({0, 0});
  Release({0, 0});
  EXPECT_TRUE(log_.empty());
}

TEST_F(InputTest, OpacityGroupsGateInput) {
  Node* panel = Root().CreateChild("panel");
  auto& group = panel->Add<OpacityGroup>();
  Square(&Root(), "behind", {0, 0}, 2);
  // The panel was created before "behind" and would lie beneath it; it has to be last for its
  // button to catch the press.
  panel->SetAsLastSibling();
  Square(panel, "button", {0, 0});

  group.SetInteractable(false);  // caught, not told
  Press({0, 0});
  Release({0, 0});
  EXPECT_TRUE(log_.empty());

  group.SetInteractable(true);
  group.SetBlocksPointer(false);  // passes through to what is behind
  Press({0, 0});
  Release({0, 0});
  EXPECT_EQ(log_, (Log{"down behind", "up behind", "click behind"}));
}

TEST_F(InputTest, ClipMaskHidesChildrenOutsideIt) {
  Node* mask = Root().CreateChild("mask");
  mask->SetSize({1, 1});
  mask->Add<ClipMask>();
  // The square reaches from -2 to 2, but the mask only from -0.5 to 0.5. A press at 1.5 is on the
  // square and still must not count, while 0.2 is inside both.
  Square(mask, "wide", {0, 0}, 4);
  Press({1.5f, 0});
  Release({1.5f, 0});
  EXPECT_TRUE(log_.empty());
  Press({0.2f, 0});
  Release({0.2f, 0});
  EXPECT_EQ(log_.front(), "down wide");
}

TEST_F(InputTest, InactiveAndUntouchableNodesAreSkipped) {
  Node* hidden = Square(&Root(), "hidden", {0, 0}, 2);
  Square(&Root(), "base", {0, 0}, 4);
  // Moved on top, the hidden square would win the press if inactive nodes were not skipped.
  hidden->SetAsLastSibling();
  hidden->SetActive(false);
  Press({0, 0});
  Release({0, 0});
  EXPECT_EQ(log_.front(), "down base");
}

TEST_F(InputTest, ResumingWhilePressedReleasesAtOnce) {
  Square(&Root(), "card", {0, 0});
  Press({0, 0});
  In().PushAppEvent(AppEvent::Pause);
  // Both events are handled in one step. The release happens where the press was, so it counts as
  // a click, and the pointer is up without a release from outside.
  In().PushAppEvent(AppEvent::Resume);
  Step(0.01f);
  EXPECT_EQ(log_, (Log{"down card", "up card", "click card"}));
  EXPECT_FALSE(In().IsPointerDown());
}

TEST_F(InputTest, BackKeyIsSeenForOneFrame) {
  int backs = 0;
  In().OnBack.Subscribe([&] { ++backs; });
  In().PushKey(Key::Back);
  Step(0.01f);
  EXPECT_TRUE(In().BackPressed());
  EXPECT_EQ(backs, 1);
  // The flag holds for the frame that handled the key; the next step clears it without a new
  // event.
  Step(0.01f);
  EXPECT_FALSE(In().BackPressed());
}

TEST_F(InputTest, PointerWorldPositionFollowsThePointer) {
  In().PushPointerMove(Pixel({1.25f, -2}));
  Step(0.01f);
  EXPECT_NEAR(In().PointerWorld().x, 1.25f, 1e-4f);
  EXPECT_NEAR(In().PointerWorld().y, -2.0f, 1e-4f);
}

TEST_F(InputTest, ACancelledPressIsReleasedAtOnceAndNeverClicks) {
  Square(&Root(), "button", {0, 0});
  Press({0, 0});
  // The handler gets its "up" from the cancel, so the later move and release find no press and add
  // nothing to the log.
  In().CancelPress();
  Move({0.1f, 0});
  Release({0, 0});
  EXPECT_EQ(log_, (Log{"down button", "up button"}));
  EXPECT_FALSE(In().IsPointerDown());
  Press({0, 0});
  Release({0, 0});
  EXPECT_EQ(log_.back(), "click button") << "the next press is an ordinary one";
}

TEST_F(InputTest, TheWheelGoesUpTheHandlersUntilOneTakesIt) {
  Node* list = Root().CreateChild("list");
  list->SetSize({4, 4});
  list->SetTouchable(true);
  list->Add<Touch>(log_, /*takesScroll=*/true);
  // The row lies above the list and is asked first. It returns false, so its parent is asked, and
  // the list takes the wheel.
  Node* row = Square(list, "row", {0, 0});  // a button in the list: lets the wheel pass
  In().PushScroll(Pixel({0, 0}), {0, -2});
  Step(0.01f);
  EXPECT_EQ(log_, (Log{"scroll -2 row", "scroll -2 list"}));
  log_.clear();
  row->SetActive(false);
  // The list covers -2 to 2 on both axes, so the point (3, 3) misses it.
  In().PushScroll(Pixel({3, 3}), {0, 1});  // outside everything
  Step(0.01f);
  EXPECT_TRUE(log_.empty());
}

TEST_F(InputTest, TypedTextArrivesOnlyWhileTextInputIsOn) {
  std::vector<std::string> typed;
  std::vector<bool> switched;
  In().OnText.Subscribe([&](const std::string& t) { typed.push_back(t); });
  In().SetTextInputSwitch([&](bool on) { switched.push_back(on); });
  In().PushText("1");
  Step(0.01f);
  In().SetTextInput(true);
  In().SetTextInput(true);  // the platform is asked once
  In().PushText("23");
  Step(0.01f);
  In().SetTextInput(false);
  In().PushText("4");
  Step(0.01f);
  // "1" came before the input was on and "4" after it was off; both are dropped and not kept for
  // later.
  EXPECT_EQ(typed, (std::vector<std::string>{"23"}));
  EXPECT_EQ(switched, (std::vector<bool>{true, false}));
}

// ---- box overlap query --------------------------------------------------------

TEST_F(InputTest, OverlapBoxFindsTaggedBoxesOnTheLayer) {
  auto box = [&](const std::string& name, const std::string& tag, const std::string& layer, Vec2 at) {
    Node* n = Root().CreateChild(name);
    n->SetTag(tag);
    n->SetSize({1, 1});
    n->SetPosition(at);
    n->Add<HitBox>(layer);
    return n;
  };
  // "pile" spans x from -0.5 to 0.5 and "slot" from 0.4 to 1.4, so a query around 0.5 touches
  // both. The other three drop out by distance, by layer and by being inactive.
  box("pile", "Pile", "Card", {0, 0});
  box("slot", "Slot", "Card", {0.9f, 0});
  box("far", "Foundation", "Card", {5, 5});
  box("other layer", "Pile", "UI", {0, 0});
  Node* disabled = box("disabled", "Pile", "Card", {0, 0});
  disabled->SetActive(false);

  const auto hits = loop_.GetScene().OverlapBox({0.5f, 0}, {0.5f, 0.5f}, "Card");
  ASSERT_EQ(hits.size(), 2u);
  // The hits are not sorted by distance: the slot's centre is 0.4 away and the pile's 0.5, yet the
  // pile comes first.
  EXPECT_EQ(hits[0]->Tag(), "Pile");
  EXPECT_EQ(hits[1]->Tag(), "Slot");
  EXPECT_NEAR(hits[1]->WorldCenter().x, 0.9f, 1e-5f);
  EXPECT_TRUE(loop_.GetScene().OverlapBox({0, 0}, {0.1f, 0.1f}, "Nothing").empty());
}

}  // namespace
}  // namespace freecell::engine
