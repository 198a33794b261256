#pragma once
// A row of tabs, one selected (lit plate, light caption), the others dim.
// A click on a tab selects it and raises OnTabChanged with its index.

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "ui/Skin.h"

namespace freecell::ui {

class Button;

class Tabs final : public engine::Component {
 public:
  static Tabs& Create(engine::Node* parent, const std::string& name, const Skin& skin,
                      const std::vector<std::string>& captions, Vec2 tabSize, float gap = 16.0f,
                      float fontSize = 40.0f);

  int Selected() const { return selected_; }
  int Count() const { return static_cast<int>(tabs_.size()); }
  // Lights the tab; raises OnTabChanged when `notify` and it changed.
  void Select(int index, bool notify = false);
  Button& Tab(int index) const { return *tabs_[static_cast<std::size_t>(index)]; }

  Event<int> OnTabChanged;

 private:
  Skin skin_;
  std::vector<Button*> tabs_;
  int selected_ = -1;
};

}  // namespace freecell::ui
