/*
 * Builds a switch whose on and off looks are separate children, and changes state by showing one
 * and hiding the other. A click reaches SetIsOn through the button's listener while flipping is
 * enabled, and other code may call SetIsOn directly; either way the event is raised only when the
 * state really changes.
 */
#include "ui/Toggle.h"

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"

namespace freecell::ui {

namespace {

constexpr float kInset = 4.0f;  // the fill and knobs sit this far inside the groove

engine::Node* Knob(engine::Node* parent, const Skin& skin, float diameter, bool right) {
  engine::Node* knob = parent->CreateChild("Knob");
  knob->SetAnchor({right ? 1.0f : 0.0f, 0.5f});
  knob->SetPivot({right ? 1.0f : 0.0f, 0.5f});
  knob->SetSizeDelta({diameter, diameter});
  knob->SetPosition({right ? -kInset : kInset, 0});
  AddPicture(*knob, skin.ToggleKnob, false);
  return knob;
}

}  // namespace

Toggle& Toggle::Create(engine::Node* parent, const std::string& name, const Skin& skin, Vec2 size) {
  Toggle& toggle = MakeOn<Toggle>(parent, name, size);
  engine::Node& node = toggle.GetNode();
  FitSliceToHeight(AddPicture(node, skin.BarTrack, true), size.y);
  const float knob = size.y - 2 * kInset;
  // The on-mark is the first child: the state is read from it.
  toggle.onMark_ = node.CreateChild("OnMark");
  toggle.onMark_->Stretch(kInset, kInset, kInset, kInset);
  FitSliceToHeight(AddPicture(*toggle.onMark_, skin.BarFill, true), size.y - 2 * kInset);
  // The on-mark is already inset, so the knob's own inset is cleared. At a height of 76 this knob
  // is 64 across and the off knob 68.
  Knob(toggle.onMark_, skin, knob - kInset, true)->SetPosition({0, 0});
  toggle.knobOff_ = Knob(&node, skin, knob, false);
  toggle.shade_ = node.CreateChild("Pressed");
  toggle.shade_->Stretch();
  FitSliceToHeight(AddPicture(*toggle.shade_, Look{skin.BarTrack.Sprite, skin.PressedShade}, true), size.y);
  toggle.shade_->SetActive(false);
  toggle.onMark_->SetActive(false);
  toggle.AddListener([&toggle](engine::XButton&) {
    if (toggle.flipsOnClick_) toggle.SetIsOn(!toggle.on_);
  });
  return toggle;
}

void Toggle::SetIsOn(bool on) {
  onMark_->SetActive(on);
  knobOff_->SetActive(!on);
  // Tested after the marks are set, so a repeated value still puts them right but raises nothing.
  if (on_ == on) return;
  // Stored before the event, so a listener that asks IsOn gets the new state.
  on_ = on;
  OnValueChanged.Raise(on);
}

}  // namespace freecell::ui
