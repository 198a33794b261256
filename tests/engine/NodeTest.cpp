/*
 * Pins down the node tree's contract: the order of component callbacks, when edits and frees take
 * effect, and how local placement becomes world coordinates. Recorder components append "event
 * name" lines to a shared log, and a test compares the whole log so that both order and count
 * matter. Tests that look at one transition clear the log first, since attaching the tree has
 * already written to it. The later tests need no recorders and check sibling order, lookup,
 * anchors and transforms directly.
 */
#include "engine/scene/Node.h"

#include <string>
#include <vector>

#include "LoopFixture.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {
namespace {

using Log = std::vector<std::string>;

// Keeps a reference to the log, so the log has to outlive every node that carries a recorder.
class Recorder : public Component {
 public:
  explicit Recorder(Log& log) : log_(log) {}
  // Optional hook run inside OnReady, after the note, which lets a test edit the tree while a walk
  // is under way.
  std::function<void()> onReady;

 protected:
  void OnEnterTree() override { Note("enter"); }
  void OnReady() override {
    Note("ready");
    if (onReady) onReady();
  }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnExitTree() override { Note("exit"); }

 private:
  void Note(const char* what) { log_.push_back(std::string(what) + " " + GetNode().Name()); }
  Log& log_;
};

// Declared before the loop so that it outlives the scene (recorders note
// their exit when the scene ends).
struct LogHolder {
  Log log_;
};

// Bases are built left to right and destroyed in reverse, so LogHolder must stay ahead of LoopTest
// in this list.
class NodeTest : public LogHolder, public LoopTest {
 protected:
  // a with children b and c; b with child d. Built outside the scene.
  std::unique_ptr<Node> MakeTree() {
    auto a = std::make_unique<Node>("a");
    a->Add<Recorder>(log_);
    Node* b = a->CreateChild("b");
    b->Add<Recorder>(log_);
    b->CreateChild("d")->Add<Recorder>(log_);
    a->CreateChild("c")->Add<Recorder>(log_);
    return a;
  }
};

// Enter and enable go down the tree (a, b, d, c), while ready comes up it, so a parent's OnReady
// can rely on its children being ready. Each phase finishes for the whole tree before the next
// begins.
TEST_F(NodeTest, EnteringRunsEnterParentFirstThenReadyChildrenFirstThenEnable) {
  Root().AddChild(MakeTree());
  EXPECT_EQ(log_, (Log{"enter a", "enter b", "enter d", "enter c",
                       "ready d", "ready b", "ready c", "ready a",
                       "enable a", "enable b", "enable d", "enable c"}));
}

// The exact reverse of the enter order. Each node is disabled and exited before the walk moves on,
// so the two events alternate instead of forming two passes.
TEST_F(NodeTest, LeavingWalksChildrenBackwardsFirst) {
  Node* a = Root().AddChild(MakeTree());
  log_.clear();
  a->Destroy();
  EXPECT_EQ(log_, (Log{"disable c", "exit c", "disable d", "exit d", "disable b", "exit b", "disable a", "exit a"}));
}

TEST_F(NodeTest, DeactivatingDisablesChildrenBackwardsFirstAndReactivatingEnablesParentFirst) {
  Node* a = Root().AddChild(MakeTree());
  log_.clear();
  a->SetActive(false);
  EXPECT_EQ(log_, (Log{"disable c", "disable d", "disable b", "disable a"}));
  log_.clear();
  a->SetActive(true);
  EXPECT_EQ(log_, (Log{"enable a", "enable b", "enable d", "enable c"}));
}

// The inactive holder makes the moved tree inactive without touching a's own active flag, which is
// why moving it back under the root enables it again. No enter, ready or exit may show up in
// either log.
TEST_F(NodeTest, MovingWithinTheSceneOnlyFollowsActivity) {
  auto tree = MakeTree();
  Node* a = Root().AddChild(std::move(tree));
  Node* holder = Root().CreateChild("holder");
  holder->SetActive(false);
  log_.clear();
  a->SetParent(holder);  // same scene: not leaving, only disabled
  EXPECT_EQ(log_, (Log{"disable c", "disable d", "disable b", "disable a"}));
  log_.clear();
  a->SetParent(&Root());
  EXPECT_EQ(log_, (Log{"enable a", "enable b", "enable d", "enable c"}));
}

TEST_F(NodeTest, EditsMadeDuringAWalkAreAppliedWhenItEnds) {
  auto a = std::make_unique<Node>("a");
  auto& recorder = a->Add<Recorder>(log_);
  // Taken before ownership moves into the scene, since the hook and the checks below still need
  // the node.
  Node* aRaw = a.get();
  recorder.onReady = [&] {
    // Adding a child while the tree is being entered must not disturb the walk.
    aRaw->CreateChild("late")->Add<Recorder>(log_);
    // The new child is queued: the count is still 0 here and becomes 1 once AddChild returns. Its
    // own enter, ready and enable then follow a's complete sequence.
    EXPECT_EQ(aRaw->ChildCount(), 0u);
  };
  Root().AddChild(std::move(a));
  EXPECT_EQ(aRaw->ChildCount(), 1u);
  EXPECT_EQ(log_, (Log{"enter a", "ready a", "enable a", "enter late", "ready late", "enable late"}));
}

TEST_F(NodeTest, DestroyedNodeLeavesAtOnceAndIsFreedAtTheEndOfTheFrame) {
  Node* a = Root().CreateChild("a");
  Ref<Node> ref(a);
  a->Destroy();
  EXPECT_EQ(Root().ChildCount(), 0u);
  EXPECT_TRUE(ref);  // still safe to touch from a running callback
  Step(0.01f);
  EXPECT_FALSE(ref);
}

TEST_F(NodeTest, SiblingOrderAndFind) {
  Node* a = Root().CreateChild("a");
  Node* b = Root().CreateChild("b");
  Node* c = Root().CreateChild("c");
  // The order goes from a, b, c to c, a, b, and after SetAsLastSibling on a to c, b, a, which
  // leaves b at index 1.
  c->SetAsFirstSibling();
  EXPECT_EQ(Root().Child(0), c);
  a->SetAsLastSibling();
  EXPECT_EQ(Root().Child(2), a);
  EXPECT_EQ(b->SiblingIndex(), 1);
  b->CreateChild("x")->CreateChild("y");
  EXPECT_EQ(Root().Find("b/x/y")->Name(), "y");
  EXPECT_EQ(Root().Find("b/nope"), nullptr);
}

// Accepting the move would make a cycle cut off from the root, so the call leaves the parent as it
// was.
TEST_F(NodeTest, MovingUnderItsOwnChildIsRefused) {
  Node* a = Root().CreateChild("a");
  Node* b = a->CreateChild("b");
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), &Root());
}

TEST_F(NodeTest, AnchorsPivotAndSizeDefineTheRectangle) {
  Node* parent = Root().CreateChild("parent");
  parent->SetSize({200, 100});
  Node* child = parent->CreateChild("child");
  child->SetAnchor({1, 1});  // parent's top-right corner
  child->SetPivot({1, 1});
  child->SetSize({20, 10});
  child->SetPosition({-5, -5});
  // The parent's pivot is its centre: its top-right corner is (100, 50).
  EXPECT_EQ(child->WorldPosition(), (Vec2{95, 45}));
  const Rect bounds = child->WorldBounds();
  // The position places the pivot, here the child's top-right corner at (95, 45), so the
  // lower-left corner is (95 - 20, 45 - 10) = (75, 35).
  EXPECT_EQ(bounds, (Rect{75, 35, 20, 10}));

  // The insets are left, bottom, right, top: the size is 200 - 10 - 30 = 160 by 100 - 20 - 40 =
  // 40, starting at (-100 + 10, -50 + 20).
  child->Stretch(10, 20, 30, 40);
  EXPECT_EQ(child->Size(), (Vec2{160, 40}));
  EXPECT_EQ(child->WorldBounds(), (Rect{-90, -30, 160, 40}));
}

TEST_F(NodeTest, WorldPositionThroughScaleAndRotation) {
  Node* parent = Root().CreateChild("parent");
  parent->SetPosition({10, 0});
  parent->SetRotation(90);
  parent->SetScale(2);
  Node* child = parent->CreateChild("child");
  child->SetPosition({1, 0});
  // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), then
  // (0, 2), then (10, 2).
  EXPECT_NEAR(child->WorldPosition().x, 10.0f, 1e-4f);
  EXPECT_NEAR(child->WorldPosition().y, 2.0f, 1e-4f);
  child->SetWorldPosition({0, 0});
  EXPECT_NEAR(child->WorldPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(child->WorldPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(child->WorldScale().x, 2.0f, 1e-4f);
}

TEST_F(NodeTest, KeepWorldPositionWhenMoving) {
  Node* a = Root().CreateChild("a");
  a->SetPosition({5, 5});
  Node* b = Root().CreateChild("b");
  b->SetPosition({-3, 2});
  b->SetScale(0.5f);
  Node* card = a->CreateChild("card");
  card->SetPosition({1, 1});
  // The second argument keeps the world position (5 + 1, 5 + 1) = (6, 6). Under b that takes a
  // local position of ((6 + 3) / 0.5, (6 - 2) / 0.5) = (18, 8).
  card->SetParent(b, true);
  EXPECT_NEAR(card->WorldPosition().x, 6.0f, 1e-4f);
  EXPECT_NEAR(card->WorldPosition().y, 6.0f, 1e-4f);
}

}  // namespace
}  // namespace freecell::engine
