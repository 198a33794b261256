/*
 * Turns pointer events into a press animation, a click event and a sound, and keeps the picture's
 * tint in step with the interactable switch. Down and up go through Press, which records the held
 * state and scales the node; a click goes through Click, which calls the listeners and then one
 * player shared by all buttons. Picture and caption are looked up at each use, so a button without
 * them skips that work.
 */
#include "engine/scene/XButton.h"

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "engine/time/FrameLoop.h"

namespace freecell::engine {
namespace {

// Empty until the game sets a player, so Click tests it before calling.
XButton::SoundPlayer& ClickSoundPlayer() {
  static XButton::SoundPlayer player;
  return player;
}

// How much a held button shrinks, and how fast.
constexpr float kPressedScale = 0.94f;
constexpr float kPressSeconds = 0.08f;
// A disabled button's picture: dimmed and half transparent.
constexpr Color kDisabledTint{200, 200, 200, 128};

// Depth first: the node itself, then each child's whole subtree in index order.
TextView* FindCaption(const Node& node) {
  if (auto* text = node.Get<TextView>()) return text;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    if (auto* text = FindCaption(*node.Child(i))) return text;
  }
  return nullptr;
}

}  // namespace

XButton::XButton() = default;

void XButton::SetClickSoundPlayer(SoundPlayer player) { ClickSoundPlayer() = std::move(player); }

SubscriptionId XButton::AddListener(Listener listener) {
  const SubscriptionId id = OnClicked.Subscribe(std::move(listener));
  listeners_.push_back(id);
  return id;
}

void XButton::RemoveListener(SubscriptionId id) {
  OnClicked.Unsubscribe(id);
  std::erase(listeners_, id);
}

void XButton::RemoveAllListeners() {
  for (SubscriptionId id : listeners_) OnClicked.Unsubscribe(id);
  listeners_.clear();
}

void XButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  pressEffectOn_ = interactable;
  soundOn_ = interactable;
  // The release still animates although the effect was just switched off, because Press blocks
  // only the shrinking.
  if (!interactable && pressed_) Press(false);
  ApplyTint();
  OnInteractableChanged(interactable);
}

ImageView* XButton::Picture() const { return GetNode().Get<ImageView>(); }
TextView* XButton::Caption() const { return FindCaption(GetNode()); }

void XButton::SetText(const std::string& text) {
  if (TextView* caption = Caption()) caption->SetText(text);
}

void XButton::SetColor(Color color) {
  color_ = color;
  colorSet_ = true;
  ApplyTint();
}

void XButton::SetTextColor(Color color) {
  if (TextView* caption = Caption()) caption->SetColor(color);
}

void XButton::OnEnable() {
  // Reads the picture's colour once at most. Reading it again on a later enable could take the
  // greyed tint for the base colour.
  if (!colorSet_) {
    if (ImageView* picture = Picture()) color_ = picture->GetColor();
    colorSet_ = true;
  }
  ApplyTint();
}

void XButton::ApplyTint() {
  ImageView* picture = Picture();
  if (!picture || !colorSet_) return;
  picture->SetColor(interactable_ ? color_ : Multiply(color_, kDisabledTint));
}

void XButton::Press(bool down) {
  const bool changed = pressed_ != down;
  pressed_ = down;
  if (changed) OnPressedChanged(down);
  // The held state and the hook come before this, so they work without an effect or a loop.
  if (!pressEffectWanted_ || !Loop()) return;
  pressTween_.Kill();
  if (down && !pressEffectOn_) return;
  pressTween_ = Tweens().Scale(&GetNode(), down ? kPressedScale : 1.0f, kPressSeconds).SetUnscaled();
}

void XButton::OnPointerDown(const PointerEvent&) {
  if (interactable_) Press(true);
}

void XButton::OnPointerUp(const PointerEvent&) {
  if (pressed_) Press(false);
}

void XButton::OnPointerClick(const PointerEvent&) { Click(); }

void XButton::Click() {
  if (!interactable_) return;
  OnClicked.Raise(*this);
  // Read after the listeners ran: one that makes the button not interactable also silences this
  // click.
  if (soundOn_ && ClickSoundPlayer()) ClickSoundPlayer()(soundType_);
}

}  // namespace freecell::engine
