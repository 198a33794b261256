#pragma once
// The kit's button: a picture (green primary, blue secondary, or none), a
// caption, the click sound, the interactable switch (greyed when off) and a
// pressed look (a shade over the picture, on top of the engine button's
// shrink while held). Everything of XButton applies: listeners, Text,
// Color, TextColor, Click.
//
//   ui::Button& ok = ui::Button::Create(panel, "BtnOk", skin, ui::ButtonKind::Primary, "OK", {300, 120});
//   ok.AddListener([](engine::XButton&) { ... });

#include <string>

#include "content/audio/TypeSound.h"
#include "engine/scene/Node.h"
#include "engine/scene/XButton.h"
#include "ui/Skin.h"

namespace freecell::ui {

enum class ButtonKind { Primary, Secondary, Bare };

class Button : public engine::XButton {
 public:
  static constexpr float kFontSize = 44.0f;

  static Button& Create(engine::Node* parent, const std::string& name, const Skin& skin, ButtonKind kind,
                        const std::string& caption, Vec2 size, float fontSize = kFontSize);
  // On a picture of its own (tabs, a close cross), the caption in `ink`.
  static Button& Create(engine::Node* parent, const std::string& name, const Skin& skin, const Look& picture,
                        const std::string& caption, Vec2 size, float fontSize, Color ink);

  engine::TextView* CaptionText() const { return caption_; }
  bool ShowsPressedLook() const;

 protected:
  // A touchable child of `parent` carrying a new W with the click sound.
  template <class W>
  static W& MakeOn(engine::Node* parent, const std::string& name, Vec2 size) {
    engine::Node* node = parent->CreateChild(name);
    node->SetSizeDelta(size);
    node->SetTouchable(true);
    W& button = node->Add<W>();
    button.SetSoundType(static_cast<int>(TypeSound::sfx_button_click));
    return button;
  }
  // The picture, the shade shown while held and the caption.
  void Dress(const Look& picture, const Skin& skin, const std::string& caption, float fontSize, Color ink);
  void OnPressedChanged(bool pressed) override;

  engine::Node* shade_ = nullptr;
  engine::TextView* caption_ = nullptr;
};

}  // namespace freecell::ui
