/*
 * Presses, drags and taps a button in a scene without a display and records listener calls and
 * click sounds in one log, so that their order can be compared. The button works on its
 * neighbours: it tints the image on its own node, writes to the text on the child node and scales
 * the node while it is held. The sound player belongs to the class and not to one button, so the
 * fixture installs it before each test and removes it afterwards.
 */
#include "engine/scene/XButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Headless.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/TextView.h"

namespace freecell::engine {
namespace {

class XButtonTest : public ::testing::Test {
 protected:
  XButtonTest() {
    XButton::SetClickSoundPlayer([this](int type) { log_.push_back("sound " + std::to_string(type)); });
    node_ = h_.Canvas()->CreateChild("Ok");
    node_->SetSize({300, 120});
    node_->SetTouchable(true);
    node_->Add<ImageView>(nullptr, Color{40, 120, 200, 255});
    Node* caption = node_->CreateChild("Caption");
    caption->Add<TextView>("OK");
    button_ = &node_->Add<XButton>();
    button_->SetSoundType(7);
  }
  // The player's lambda holds a pointer to this fixture and would outlive it in the static slot,
  // so it is cleared here.
  ~XButtonTest() override { XButton::SetClickSoundPlayer({}); }

  static HeadlessHarness::Options WithoutDisplay() {
    HeadlessHarness::Options options;
    options.display = false;
    return options;
  }

  // Built before the constructor body runs, which already needs its canvas. The node and button
  // pointers below refer to objects in its scene and are not owned here.
  HeadlessHarness h_{WithoutDisplay()};
  std::vector<std::string> log_;
  Node* node_;
  XButton* button_;
};

TEST_F(XButtonTest, ClickCallsListenersInOrderThenPlaysItsSound) {
  button_->AddListener([&](XButton& b) { log_.push_back(b.GetNode().Name() + " first"); });
  button_->AddListener([&](XButton&) { log_.push_back("second"); });
  h_.Tap(node_);
  EXPECT_EQ(log_, (std::vector<std::string>{"Ok first", "second", "sound 7"}));
}

TEST_F(XButtonTest, ReleaseAwayFromTheButtonIsNoClick) {
  button_->AddListener([&](XButton&) { log_.push_back("clicked"); });
  // The press starts on the button and only the release falls outside, so it is the place of the
  // release that cancels the click.
  h_.Press(node_);
  h_.DragTo({0, -700});
  h_.Release({0, -700});
  EXPECT_TRUE(log_.empty());
}

TEST_F(XButtonTest, RemoveAllListenersRemovesOnlyThoseAddedThroughIt) {
  button_->AddListener([&](XButton&) { log_.push_back("listener"); });
  // Subscribed on the event itself, past AddListener, so RemoveAllListeners must leave it alone
  // and it needs its own token to be removed.
  const auto direct = button_->OnClicked.Subscribe([&](XButton&) { log_.push_back("direct"); });
  button_->RemoveAllListeners();
  button_->Click();
  EXPECT_EQ(log_, (std::vector<std::string>{"direct", "sound 7"}));
  button_->OnClicked.Unsubscribe(direct);
}

TEST_F(XButtonTest, NotInteractableMeansNoClickNoSoundNoPressEffect) {
  button_->AddListener([&](XButton&) { log_.push_back("clicked"); });
  button_->SetInteractable(false);
  h_.Press(node_);
  // Enough frames for a press effect to show, as the enabled case at the end does with the same
  // number.
  h_.Frames(10);
  EXPECT_FLOAT_EQ(node_->Scale().x, 1.0f);
  h_.Release();
  // A click made from code is blocked as well, not just one that comes from touch input.
  button_->Click();
  EXPECT_TRUE(log_.empty());
  // Half of the alpha of 255, rounded up.
  EXPECT_EQ(node_->Get<ImageView>()->GetColor().a, 128);  // greyed

  button_->SetInteractable(true);
  // The full colour returns unchanged, so greying must not lose the original alpha.
  EXPECT_EQ(node_->Get<ImageView>()->GetColor(), (Color{40, 120, 200, 255}));
  h_.Press(node_);
  h_.Frames(10);
  EXPECT_LT(node_->Scale().x, 1.0f);  // held down, it shrinks
}

TEST_F(XButtonTest, TextAndColours) {
  button_->SetText("PLAY");
  button_->SetTextColor(Color{1, 2, 3, 255});
  button_->SetColor(Color{9, 8, 7, 255});
  // The node itself has no text, so the button has to find the TextView on its child.
  const TextView* caption = node_->Find("Caption")->Get<TextView>();
  EXPECT_EQ(caption->Text(), "PLAY");
  EXPECT_EQ(caption->GetColor(), (Color{1, 2, 3, 255}));
  EXPECT_EQ(node_->Get<ImageView>()->GetColor(), (Color{9, 8, 7, 255}));
}

}  // namespace
}  // namespace freecell::engine
