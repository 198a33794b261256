#include "ui/Panel.h"

#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"

namespace freecell::ui {

namespace {
constexpr float kTitleTop = 36.0f;  // from the panel's top edge to the title's
}  // namespace

Panel& Panel::Create(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size,
                     const std::string& title) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  node->SetTouchable(true);  // a press on the panel is not a press on what is behind it
  AddPicture(*node, skin.Panel, true).SetBorderScale(skin.SliceScale);
  Panel& panel = node->Add<Panel>();
  engine::Node* titleNode = node->CreateChild("Title");
  titleNode->SetAnchors({0, 1}, {1, 1});
  titleNode->SetPivot({0.5f, 1});
  titleNode->SetPosition({0, -kTitleTop});
  titleNode->SetSizeDelta({-2 * kTitleTop, kTitleHeight});
  panel.title_ = &titleNode->Add<engine::TextView>("", kTitleFont, skin.Ink);
  panel.title_->SetBold(true);
  panel.title_->SetShrinkToFit(true);
  panel.SetTitle(title);
  return panel;
}

void Panel::SetTitle(const std::string& title) {
  title_->SetText(title);
  title_->GetNode().SetActive(!title.empty());
}

}  // namespace freecell::ui
