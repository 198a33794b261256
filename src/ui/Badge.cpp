/*
 * Shows a number on a round picture and hides itself when there is nothing to count. Create builds
 * the node, picture and caption, and both setters store their value and then go through Refresh,
 * the one place that writes the text and the visibility.
 */
#include "ui/Badge.h"

#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/Label.h"

namespace freecell::ui {

namespace {
constexpr float kFontShare = 0.55f;  // of the diameter
}  // namespace

Badge& Badge::Create(engine::Node* parent, const std::string& name, const Skin& skin, float diameter) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta({diameter, diameter});
  AddPicture(*node, skin.Badge, false);
  Badge& badge = node->Add<Badge>();
  badge.text_ = &AddCaption(node, "0", LabelStyle{diameter * kFontShare, skin.ButtonInk, true});
  badge.text_->SetShrinkToFit(true);
  badge.Refresh();
  return badge;
}

void Badge::SetCount(int count) {
  count_ = count;
  Refresh();
}

void Badge::SetHideAtZero(bool hide) {
  hideAtZero_ = hide;
  Refresh();
}

void Badge::Refresh() {
  text_->SetText(std::to_string(count_));
  // Only an exact zero hides the node; a negative count is shown.
  GetNode().SetActive(count_ != 0 || !hideAtZero_);
}

}  // namespace freecell::ui
