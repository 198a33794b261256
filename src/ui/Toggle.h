#pragma once
// A switch: a groove with a knob at the left, and its on-mark (the first
// child: the filled groove with the knob at the right) shown while on.
// By default a click flips it; a toggle that mirrors a setting turns that
// off and is set from the setting's change event instead, so the mark
// always shows what the setting is.

#include <string>

#include "base/Event.h"
#include "ui/Button.h"

namespace freecell::ui {

class Toggle final : public Button {
 public:
  static Toggle& Create(engine::Node* parent, const std::string& name, const Skin& skin,
                        Vec2 size = {150, 76});

  bool IsOn() const { return on_; }
  // Shows or hides the on-mark; raises OnValueChanged when it changed.
  void SetIsOn(bool on);
  void SetFlipsOnClick(bool flips) { flipsOnClick_ = flips; }
  engine::Node* OnMark() const { return onMark_; }

  Event<bool> OnValueChanged;

 private:
  engine::Node* onMark_ = nullptr;
  engine::Node* knobOff_ = nullptr;
  bool on_ = false;
  bool flipsOnClick_ = true;
};

}  // namespace freecell::ui
