#pragma once
// One of a few exclusive choices (portrait / landscape / automatic): a
// caption on a plate that shows only when chosen. The plate's opacity is 1
// when selected and 1/255 otherwise, so an unselected choice still reads
// as a button to the pointer while looking like bare text.

#include <string>

#include "ui/Button.h"

namespace freecell::ui {

class ChoiceButton final : public Button {
 public:
  static constexpr float kUnselectedOpacity = 1.0f / 255.0f;

  static ChoiceButton& Create(engine::Node* parent, const std::string& name, const Skin& skin,
                              const std::string& caption, Vec2 size, float fontSize = kFontSize);

  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);
  // The plate's opacity (1 or 1/255).
  float PlateOpacity() const;

 private:
  Color plate_;
  Color ink_, inkSelected_;
  bool selected_ = true;
};

}  // namespace freecell::ui
