#pragma once
// A button: its node's picture (ImageView) and caption (the first TextView
// on the node or under it), click listeners, an interactable switch and a
// click sound.
//
//   auto& ok = node->Add<XButton>();
//   auto id = ok.AddListener([](XButton&) { ... });
//   ok.SetSoundType(0);              // what the game's sound player means by it
//   ok.SetInteractable(false);       // greyed, no press effect, no sound, no click
//   ok.RemoveAllListeners();         // only those added with AddListener
//
// A click (release over the button) while interactable calls the listeners
// with the button, then asks the click-sound player to play the button's
// sound type. The player is the game's (XButton::SetClickSoundPlayer); it
// decides what a type means, including "none".

#include <functional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "engine/time/Tween.h"

namespace freecell::engine {

class ImageView;
class TextView;

class XButton : public Behaviour, public PointerHandler {
 public:
  using Listener = std::function<void(XButton&)>;
  using SoundPlayer = std::function<void(int soundType)>;

  XButton();

  // Raised on every click; AddListener subscribes and remembers.
  Event<XButton&> OnClicked;
  SubscriptionId AddListener(Listener listener);
  void RemoveListener(SubscriptionId id);
  void RemoveAllListeners();

  bool Interactable() const { return interactable_; }
  bool Pressed() const { return pressed_; }
  // Also switches the press effect and the click sound with it.
  void SetInteractable(bool interactable);
  // Shrinks the button a little while it is held (on by default).
  void SetPressEffect(bool enabled) { pressEffectWanted_ = enabled; }

  int SoundType() const { return soundType_; }
  void SetSoundType(int type) { soundType_ = type; }
  static void SetClickSoundPlayer(SoundPlayer player);

  void SetText(const std::string& text);
  // Tints the picture (kept while not interactable, which greys it).
  void SetColor(Color color);
  void SetTextColor(Color color);

  // A click as if tapped (keyboard shortcuts, tests).
  void Click();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnEnable() override;
  // For buttons with their own look: the press began or ended (whatever
  // the press effect), and the interactable switch changed.
  virtual void OnPressedChanged(bool /*pressed*/) {}
  virtual void OnInteractableChanged(bool /*interactable*/) {}

 private:
  ImageView* Picture() const;
  TextView* Caption() const;
  void ApplyTint();
  void Press(bool down);

  std::vector<SubscriptionId> listeners_;
  bool interactable_ = true;
  bool pressEffectWanted_ = true;
  bool pressEffectOn_ = true;
  bool soundOn_ = true;
  int soundType_ = 0;
  Color color_ = Color::White();
  bool colorSet_ = false;
  bool pressed_ = false;
  TweenHandle pressTween_;
};

}  // namespace freecell::engine
