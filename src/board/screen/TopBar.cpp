/*
 * Builds and updates a bar of three equal columns, each a caption over a number. Build must come
 * first, since it creates the nodes and stores the text pointers that the setters write through.
 * LayOut can then run again for each new height, and Reset returns to the texts Build started
 * with.
 */
#include "board/screen/TopBar.h"

#include <algorithm>

#include "board/screen/BarStyle.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"

namespace freecell::board {

using engine::TextView;

namespace {
constexpr float kCaptionFont = 34.0f;
constexpr float kNumberFont = 52.0f;
constexpr float kCaptionShareOfBar = 0.28f;
constexpr float kNumberShareOfBar = 0.46f;
constexpr int kItems = 3;
constexpr const char* kInitial[kItems] = {"0", "00:00", "0"};
}  // namespace

void TopBar::Build(engine::Node* root) {
  rect_ = root->CreateChild("RectTopBar");
  rect_->Add<engine::ImageView>(nullptr, kBarColor);
  const char* captions[kItems] = {"SCORE", "TIME", "MOVES"};
  TextView** numbers[kItems] = {&txtScore_, &txtTimer_, &txtMove_};
  for (int i = 0; i < kItems; ++i) {
    engine::Node* item = rect_->CreateChild(captions[i]);
    // Column i spans i/3 to (i+1)/3 of the width, so the middle one covers 0.333 to 0.667. The
    // casts matter: the integer division 1 / 3 would give 0.
    item->SetAnchors({static_cast<float>(i) / kItems, 0}, {static_cast<float>(i + 1) / kItems, 1});
    item->SetSizeDelta({0, 0});
    engine::Node* caption = item->CreateChild("Caption");
    caption->SetAnchors({0, 0.62f}, {1, 1});
    caption->SetSizeDelta({0, 0});
    caption->Add<TextView>(captions[i], kCaptionFont, kBarCaptionColor);
    engine::Node* number = item->CreateChild("Number");
    number->SetAnchors({0, 0}, {1, 0.66f});
    number->SetSizeDelta({0, 0});
    auto& t = number->Add<TextView>(kInitial[i], kNumberFont, kBarNumberColor);
    t.SetBold(true);
    *numbers[i] = &t;
  }
}

void TopBar::LayOut(float height) {
  rect_->SetAnchors({0, 1}, {1, 1});
  // The top pivot makes the bar hang down from the layout's top edge.
  rect_->SetPivot({0.5f, 1});
  rect_->SetSizeDelta({0, height});
  // A low bar (landscape) takes smaller type.
  const float caption = std::min(kCaptionFont, height * kCaptionShareOfBar);
  // At height 100 the number takes 46 and the caption 28; at 200 both reach their caps, 52 and 34.
  const float number = std::min(kNumberFont, height * kNumberShareOfBar);
  for (std::size_t i = 0; i < rect_->ChildCount(); ++i) {
    engine::Node* item = rect_->Child(i);
    // Found by the node name given in Build, so the names must match.
    if (engine::Node* n = item->Find("Caption")) n->Get<TextView>()->SetFontSize(caption);
    if (engine::Node* n = item->Find("Number")) n->Get<TextView>()->SetFontSize(number);
  }
}

void TopBar::Reset() {
  SetScore(kInitial[0]);
  SetTime(kInitial[1]);
  SetMoves(kInitial[2]);
}

void TopBar::SetScore(const std::string& text) { txtScore_->SetText(text); }
void TopBar::SetTime(const std::string& text) { txtTimer_->SetText(text); }
void TopBar::SetMoves(const std::string& text) { txtMove_->SetText(text); }

}  // namespace freecell::board
