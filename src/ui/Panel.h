#pragma once
// A nine-slice panel with an optional title along its top: the body of
// every popup.

#include <string>

#include "engine/scene/Component.h"
#include "ui/Skin.h"

namespace freecell::engine {
class TextView;
}

namespace freecell::ui {

class Panel final : public engine::Component {
 public:
  static constexpr float kTitleFont = 60.0f;
  static constexpr float kTitleHeight = 110.0f;

  static Panel& Create(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size,
                       const std::string& title = {});

  // The title along the top (empty hides it).
  void SetTitle(const std::string& title);
  engine::TextView& Title() const { return *title_; }

 private:
  engine::TextView* title_ = nullptr;
};

}  // namespace freecell::ui
