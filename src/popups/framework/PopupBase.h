#pragma once
// The base of every typed popup: its life-cycle hooks (called by the
// manager), the guard its buttons and the back key close through, and the
// standard animations.
//
// Parts, made by Create before OnCustomAwake: the node itself (stretched
// over its layer, faded as a whole by canvasGroup), the dimming image
// `_imgBlackBg` with the close-on-background button on it, and the panel
// holder `_rectBoard` that slides in (each popup builds its portrait and
// landscape layouts under it). `_rectTopBar` is for popups with a top bar.
//
// Life: created (OnCustomAwake) -> shown and animating (stacked,
// IsPopupInited false, buttons inert) -> ready (IsPopupInited true) ->
// closing (popped; fading when AnimDissapear is FadeOut) -> hidden
// (inactive, kept) -> shown again on the next request of its type.

#include <functional>
#include <string>

#include <vector>

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "popups/framework/PopupContext.h"
#include "popups/framework/PopupData.h"
#include "popups/framework/PopupType.h"

namespace freecell::engine {
class ImageView;
class Node;
class OpacityGroup;
}  // namespace freecell::engine
namespace freecell::ui {
class Button;
enum class ButtonKind;
}  // namespace freecell::ui

namespace freecell::popups {

class PopupBase : public engine::Behaviour {
 public:
  static constexpr float kFadeOutSeconds = 0.2f;
  static constexpr float kShowFadeSeconds = 0.5f;  // the fade of the standard show
  static constexpr float kMoveSeconds = 0.3f;      // the slide of the standard show
  static constexpr float kMoveDistance = 200.0f;   // layout units below its place
  static constexpr float kBlackImageSeconds = 0.5f;
  static constexpr float kTopBarShowFrom = 200.0f;
  static constexpr float kTopBarShowDelay = 0.4f;
  static constexpr float kTopBarShowSeconds = 0.2f;
  static constexpr float kTopBarHideTo = 300.0f;
  static constexpr float kTopBarHideSeconds = 0.25f;

  PopupBase();

  // Makes the common parts on `node` and the popup's own in OnCustomAwake;
  // the popup starts hidden.
  void Create(PopupContext& context);

  // ---- state (names as the rest of the game uses them)
  popups::PopupType PopupType = popups::PopupType::MessageBox;
  // Run by a popup when it finishes closing; cleared on every show.
  std::function<void()> OnClosePopup;
  // The completion handed to the close that hid it (kept, not called).
  std::function<void()> OnHidePopup;
  // True once the show animation has ended: until then buttons and the
  // back key do nothing.
  bool IsPopupInited = false;
  TypeAnim AnimDissapear = TypeAnim::FadeOut;
  PopupData instantiateData;

  // ---- hooks, in the order of their slots
  virtual void OnCustomAwake() {}
  virtual void OnCustomStart() {}
  virtual void OnCustomUpdate() {}
  virtual void OnCustomRepair(const PopupData& /*instantiateData*/) {}
  virtual void OnCustomShow(const PopupData& instantiateData);
  virtual void OnCustomHide() {}
  virtual void OnBackKey() {}

  // ---- standard animations (each first finishes the last one of its kind)
  void FadeIn(float timeFade, std::function<void()> onCompleted);
  void FadeOut(std::function<void()> onCompleted);
  void MoveUp(float time);
  void MoveDown(float time);
  void FadeInBlackImage();
  void FadeOutBlackImage();
  void ShowTopBarPopup(std::function<void()> onCompleted);
  void HideTopBarPopup(std::function<void()> onCompleted);

  // ---- closing
  // This popup is the top of the stack.
  bool IsOnTop() const;
  // Runs `action` only when this popup is on top, the action exists and the
  // popup is ready; whether it ran.
  bool RunGuarded(const std::function<void()>& action);

  engine::OpacityGroup* CanvasGroup() const { return canvasGroup; }
  engine::ImageView* BlackImage() const { return _imgBlackBg; }
  engine::Node* Board() const { return _rectBoard; }
  ui::Button* BackgroundButton() const { return background_; }
  bool IsShownPortrait() const;
  // Any button made by AddButton, or the background button, takes clicks.
  bool AnyButtonInteractable() const;

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override { DetachOrientation(); }
  PopupContext& Context() const { return *context_; }
  // The show every game popup plays: background button inert, the panel
  // slides up and the popup fades in; then the background button works,
  // `onShown` runs and the popup is ready.
  void PlayShow(std::function<void()> onShown = {});
  // The popup's top bar, made on request (popups that have one).
  engine::Node* MakeTopBar();
  // A button that acts only through the guard (on top, ready).
  void OnClick(ui::Button& button, std::function<void()> action);
  // A kit button under `parent` at `position` whose click runs `action`
  // (which guards itself); kept among the popup's buttons.
  ui::Button& AddButton(engine::Node* parent, const std::string& name, ui::ButtonKind kind,
                        const std::string& caption, Vec2 size, Vec2 position, std::function<void()> action);
  // Every button made by AddButton and the background button.
  void SetButtonsInteractable(bool interactable);

  // ---- the two layouts (portrait and landscape copies under the panel
  // holder), one shown at a time
  engine::Node* LayoutPotrait();
  engine::Node* LayoutLandscape();
  // Shows the layout of the orientation the board reports, now and again
  // on every turn until detached.
  void AttachOrientation();
  void DetachOrientation() { orientation_.Reset(); }
  void ApplyOrientation();

  engine::OpacityGroup* canvasGroup = nullptr;
  engine::ImageView* _imgBlackBg = nullptr;
  engine::Node* _rectTopBar = nullptr;
  engine::Node* _rectBoard = nullptr;

 private:
  PopupContext* context_ = nullptr;
  ui::Button* background_ = nullptr;
  std::vector<ui::Button*> buttons_;
  engine::Node* potrait_ = nullptr;
  engine::Node* landscape_ = nullptr;
  ScopedSubscription orientation_;
  engine::OpacityGroup* blackGroup_ = nullptr;
  bool started_ = false;
  engine::TweenHandle tweenTopBar_, tweenBlack_, tweenFade_, tweenMove_;
};

}  // namespace freecell::popups
