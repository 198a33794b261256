/*
 * Lays out a row of buttons and keeps one index as the selection. Both the first choice in Create
 * and later clicks go through Select, which repaints all the tabs from the stored skin and raises
 * the event only for a change that asked to be told.
 */
#include "ui/Tabs.h"

#include <algorithm>

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/Button.h"

namespace freecell::ui {

Tabs& Tabs::Create(engine::Node* parent, const std::string& name, const Skin& skin,
                   const std::vector<std::string>& captions, Vec2 tabSize, float gap, float fontSize) {
  engine::Node* node = parent->CreateChild(name);
  const int count = static_cast<int>(captions.size());
  // With no captions the sum would be minus one gap, so it is held at 0.
  node->SetSizeDelta({std::max(0.0f, count * (tabSize.x + gap) - gap), tabSize.y});
  Tabs& tabs = node->Add<Tabs>();
  tabs.skin_ = skin;
  for (int i = 0; i < count; ++i) {
    Button& tab = Button::Create(node, "Tab" + std::to_string(i), skin, skin.TabUnselected,
                                 captions[static_cast<std::size_t>(i)], tabSize, fontSize, skin.TabInkUnselected);
    // Spreads the tabs evenly around 0: three of them 200 wide with a gap of 16 sit at -216, 0 and
    // 216.
    tab.GetNode().SetPosition({(i - (count - 1) / 2.0f) * (tabSize.x + gap), 0});
    tab.AddListener([&tabs, i](engine::XButton&) { tabs.Select(i, true); });
    tabs.tabs_.push_back(&tab);
  }
  tabs.Select(0);
  return tabs;
}

void Tabs::Select(int index, bool notify) {
  if (tabs_.empty()) return;
  index = std::clamp(index, 0, Count() - 1);
  // The index starts at -1, so the first selection counts as a change, but Create does not ask for
  // the event.
  const bool changed = index != selected_;
  selected_ = index;
  for (int i = 0; i < Count(); ++i) {
    Button& tab = Tab(i);
    const bool lit = i == selected_;
    const Look& look = lit ? skin_.TabSelected : skin_.TabUnselected;
    if (auto* plate = tab.GetNode().Get<engine::ImageView>()) plate->SetSprite(look.Sprite);
    tab.SetColor(look.Color);
    tab.SetTextColor(lit ? skin_.TabInkSelected : skin_.TabInkUnselected);
  }
  if (changed && notify) OnTabChanged.Raise(selected_);
}

}  // namespace freecell::ui
