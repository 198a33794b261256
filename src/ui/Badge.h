#pragma once
// A small red disc with a count on it (the goals button's finished
// goals). At zero it hides, unless asked to stay.

#include <string>

#include "engine/scene/Component.h"
#include "ui/Skin.h"

namespace freecell::engine {
class TextView;
}

namespace freecell::ui {

class Badge final : public engine::Component {
 public:
  static Badge& Create(engine::Node* parent, const std::string& name, const Skin& skin, float diameter = 56.0f);

  int Count() const { return count_; }
  void SetCount(int count);
  void SetHideAtZero(bool hide);
  engine::TextView& CountText() const { return *text_; }

 private:
  void Refresh();

  engine::TextView* text_ = nullptr;
  int count_ = 0;
  bool hideAtZero_ = true;
};

}  // namespace freecell::ui
