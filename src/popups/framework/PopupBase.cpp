/*
 * Builds the parts that popups share, decides whether a click or the back key may act, and runs
 * the common tweens. Create has to come first, as the animations and button helpers use the nodes
 * it makes. PlayShow keeps the background button inert until its fade ends and then raises
 * IsPopupInited, which RunGuarded and Update test before they let input through. Fade, slide,
 * dimming and top bar have a tween handle each, and a new animation completes the one before it on
 * the same handle.
 */
#include "popups/framework/PopupBase.h"

#include "board/orientation/OrientationDetectManager.h"
#include "core/GameController.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/Scene.h"
#include "popups/framework/PopupManager.h"
#include "ui/Button.h"

namespace freecell::popups {

using engine::Ease;

PopupBase::PopupBase() { SetWantsUpdate(true); }

// The dimming is made before the panel holder, so the panel lies over it. OnCustomAwake needs both
// in place, because popups build their layouts under the holder. The context is kept by pointer
// and has to outlive the popup.
void PopupBase::Create(PopupContext& context) {
  context_ = &context;
  engine::Node& node = GetNode();
  node.Stretch();
  canvasGroup = &node.Add<engine::OpacityGroup>();
  engine::Node* dim = node.CreateChild("BlackBg");
  dim->Stretch();
  blackGroup_ = &dim->Add<engine::OpacityGroup>();
  _imgBlackBg = &ui::AddPicture(*dim, context.Skin.Dim, false);
  _imgBlackBg->SetFit(engine::ImageView::Fit::Stretch);
  // Over the dimming, not on it: a switched-off button greys its own picture.
  background_ = &ui::Button::Create(dim, "BtnBackground", context.Skin, ui::ButtonKind::Bare, "", {0, 0});
  background_->GetNode().Stretch();
  background_->SetPressEffect(false);
  _rectBoard = node.CreateChild("Board");
  _rectBoard->Stretch();
  OnCustomAwake();
  node.SetActive(false);
}

engine::Node* PopupBase::MakeTopBar() {
  if (_rectTopBar == nullptr) {
    _rectTopBar = GetNode().CreateChild("TopBar");
    // Stretched along the top edge with its pivot at the top, so y = 0 sits flush and a positive
    // y, such as the 200 it enters from, is above the edge.
    _rectTopBar->SetAnchors({0, 1}, {1, 1});
    _rectTopBar->SetPivot({0.5f, 1});
  }
  return _rectTopBar;
}

void PopupBase::OnClick(ui::Button& button, std::function<void()> action) {
  button.AddListener([this, action = std::move(action)](engine::XButton&) { RunGuarded(action); });
}

// Unlike OnClick this adds no guard, so an action that needs one has to call RunGuarded itself.
// The button joins buttons_, which SetButtonsInteractable walks; buttons wired through OnClick
// alone are not in it.
ui::Button& PopupBase::AddButton(engine::Node* parent, const std::string& name, ui::ButtonKind kind,
                                 const std::string& caption, Vec2 size, Vec2 position, std::function<void()> action) {
  ui::Button& button = ui::Button::Create(parent, name, Context().Skin, kind, caption, size);
  button.GetNode().SetPosition(position);
  button.AddListener([action = std::move(action)](engine::XButton&) { action(); });
  buttons_.push_back(&button);
  return button;
}

void PopupBase::SetButtonsInteractable(bool interactable) {
  background_->SetInteractable(interactable);
  for (ui::Button* button : buttons_) button->SetInteractable(interactable);
}

bool PopupBase::AnyButtonInteractable() const {
  bool any = background_->Interactable();
  for (const ui::Button* button : buttons_) any = any || button->Interactable();
  return any;
}

// Drops the callback of the previous show; an override has to call this one to get the same.
void PopupBase::OnCustomShow(const PopupData&) { OnClosePopup = nullptr; }

// ---- the two layouts ----------------------------------------------------------------

engine::Node* PopupBase::LayoutPotrait() {
  if (potrait_ == nullptr) {
    potrait_ = _rectBoard->CreateChild("Potrait");
    potrait_->Stretch();
  }
  return potrait_;
}

engine::Node* PopupBase::LayoutLandscape() {
  if (landscape_ == nullptr) {
    landscape_ = _rectBoard->CreateChild("Landscape");
    landscape_->Stretch();
  }
  return landscape_;
}

// Applies the layout at once, since the event tells of later turns only. OnDisable drops the
// subscription, so a popup that is shown again has to attach again.
void PopupBase::AttachOrientation() {
  if (context_ != nullptr && context_->Controller != nullptr) {
    orientation_ = ScopedSubscription(context_->Controller->OnOrientationChange, [this](Orientation) { ApplyOrientation(); });
  }
  ApplyOrientation();
}

void PopupBase::ApplyOrientation() {
  const bool portrait = IsShownPortrait();
  if (potrait_ != nullptr) potrait_->SetActive(portrait);
  if (landscape_ != nullptr) landscape_->SetActive(!portrait);
}

void PopupBase::Update(float) {
  // started_ is not reset on hiding, so OnCustomStart runs once in the popup's life, not once a
  // show.
  if (!started_) {
    started_ = true;
    OnCustomStart();
  }
  OnCustomUpdate();
  if (IsPopupInited && Context().Manager->TakesBackKey(*this)) OnBackKey();
}

bool PopupBase::IsShownPortrait() const {
  if (context_ != nullptr && context_->Orientation != nullptr) {
    return context_->Orientation->CurrentOrientation() == board::OrientationDetectManager::kScreenPortrait;
  }
  const engine::Scene* scene = GetScene();
  return scene == nullptr || scene->Screen().IsPortrait();
}

// ---- closing -------------------------------------------------------------------

// The very instance, not just its type: two message boxes may be stacked.
bool PopupBase::IsOnTop() const {
  return context_ != nullptr && context_->Manager->GetPopupOnTopStack() == this;
}

// A second click after the action has closed the popup is refused, because a popped popup is no
// longer on top. An empty action is refused too, as calling one would throw.
bool PopupBase::RunGuarded(const std::function<void()>& action) {
  if (!IsOnTop() || !action || !IsPopupInited) return false;
  action();
  return true;
}

// ---- standard animations --------------------------------------------------------

void PopupBase::PlayShow(std::function<void()> onShown) {
  background_->SetInteractable(false);
  MoveUp(kMoveSeconds);
  // The slide takes 0.3 s and the fade 0.5 s, so the panel is at rest when the popup becomes
  // ready. The flag is set before onShown, so guarded calls made from there are not refused for
  // it.
  FadeIn(kShowFadeSeconds, [this, onShown = std::move(onShown)] {
    background_->SetInteractable(true);
    IsPopupInited = true;
    if (onShown) onShown();
  });
}

void PopupBase::FadeIn(float timeFade, std::function<void()> onCompleted) {
  tweenFade_.Complete();
  // Transparent before it is made active, so the popup does not flash at full opacity.
  canvasGroup->SetOpacity(0.0f);
  GetNode().SetActive(true);
  tweenFade_ = Tweens()
                   .Fade(canvasGroup, 1.0f, timeFade)
                   .SetEase(Ease::OutQuint)
                   .OnComplete([onCompleted = std::move(onCompleted)] {
                     if (onCompleted) onCompleted();
                   });
}

// Interaction is off during the fade and back on before onCompleted, as the same instance is shown
// again later. The node stays active here; hiding it is left to the caller.
void PopupBase::FadeOut(std::function<void()> onCompleted) {
  tweenFade_.Complete();
  canvasGroup->SetOpacity(1.0f);
  canvasGroup->SetInteractable(false);
  tweenFade_ = Tweens()
                   .Fade(canvasGroup, 0.0f, kFadeOutSeconds)
                   .SetEase(Ease::OutCirc)
                   .OnComplete([this, onCompleted = std::move(onCompleted)] {
                     canvasGroup->SetInteractable(true);
                     if (onCompleted) onCompleted();
                   });
}

void PopupBase::MoveUp(float time) {
  tweenMove_.Complete();
  _rectBoard->SetPosition({0, -kMoveDistance});
  tweenMove_ = Tweens().MoveY(_rectBoard, 0.0f, time).SetEase(Ease::OutCirc);
}

void PopupBase::MoveDown(float time) {
  tweenMove_.Complete();
  _rectBoard->SetPosition({0, 0});
  tweenMove_ = Tweens().MoveY(_rectBoard, -kMoveDistance, time).SetEase(Ease::OutCirc);
}

void PopupBase::FadeInBlackImage() {
  if (_imgBlackBg == nullptr) return;
  tweenBlack_.Complete();
  blackGroup_->SetOpacity(0.0f);
  tweenBlack_ = Tweens().Fade(blackGroup_, 1.0f, kBlackImageSeconds).SetEase(Ease::OutCirc);
}

void PopupBase::FadeOutBlackImage() {
  if (_imgBlackBg == nullptr) return;
  tweenBlack_.Complete();
  blackGroup_->SetOpacity(1.0f);
  tweenBlack_ = Tweens().Fade(blackGroup_, 0.0f, kBlackImageSeconds).SetEase(Ease::OutCirc);
}

void PopupBase::ShowTopBarPopup(std::function<void()> onCompleted) {
  canvasGroup->SetOpacity(0.0f);
  GetNode().SetActive(true);
  FadeInBlackImage();
  // The fade ends at 0.5 s, but the bar waits 0.4 s and moves for 0.2 s, so onCompleted runs about
  // 0.1 s before the bar has settled. IsPopupInited is left alone here, unlike in PlayShow.
  FadeIn(kShowFadeSeconds, std::move(onCompleted));
  engine::Node* bar = MakeTopBar();
  tweenTopBar_.Complete();
  bar->SetPosition({0, kTopBarShowFrom});
  tweenTopBar_ = Tweens().MoveY(bar, 0.0f, kTopBarShowSeconds).SetEase(Ease::OutCirc).SetDelay(kTopBarShowDelay);
}

void PopupBase::HideTopBarPopup(std::function<void()> onCompleted) {
  tweenFade_.Complete();
  canvasGroup->SetOpacity(1.0f);
  canvasGroup->SetInteractable(false);
  tweenFade_ = Tweens().Fade(canvasGroup, 0.0f, kTopBarHideSeconds).SetEase(Ease::OutCirc);
  FadeOutBlackImage();
  engine::Node* bar = MakeTopBar();
  tweenTopBar_.Complete();
  bar->SetPosition({0, 0});
  // The bar's end, at 0.25 s, hides the popup; the dimming's 0.5 s fade is cut there, unseen since
  // the whole group has faded out by then. onCompleted runs while the node is still active.
  tweenTopBar_ = Tweens()
                     .MoveY(bar, kTopBarHideTo, kTopBarHideSeconds)
                     .SetEase(Ease::OutCirc)
                     .OnComplete([this, onCompleted = std::move(onCompleted)] {
                       if (onCompleted) onCompleted();
                       GetNode().SetActive(false);
                       canvasGroup->SetInteractable(true);
                     });
}

}  // namespace freecell::popups
