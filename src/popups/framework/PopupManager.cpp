/*
 * Runs popups through a pool and a stack: a show finds or makes the type's instance, pushes it and
 * hands it the data, while a hide pops the top one and finishes at once or after its fade. Build
 * must come first, since it creates the layers, the blocker and the template table the rest relies
 * on. A back key press is settled once per frame against the top of the stack, and waits if that
 * popup is not ready.
 */
#include "popups/framework/PopupManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Input.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "popups/exp/PopupExp.h"
#include "popups/framework/PopupBase.h"
#include "popups/framework/PopupTemplates.h"
#include "popups/hint/PopupHintNotify.h"

namespace freecell::popups {

namespace {
constexpr int kLayers = 1;
}  // namespace

// ---- making -----------------------------------------------------------------------

void PopupManager::Build(const PopupContext& context) { Build(context, GamePopupItems()); }

void PopupManager::Build(const PopupContext& context, std::vector<PopupTemplate> items) {
  context_ = context;
  context_.Manager = this;
  engine::Node& root = GetNode();
  root.Stretch();
  midLayout = root.CreateChild("MidLayout");
  midLayout->Stretch();
  for (int i = 0; i < kLayers; ++i) {
    engine::Node* layer = root.CreateChild("Layer" + std::to_string(i));
    layer->Stretch();
    _listRootPosInstantiate.push_back(layer);
  }
  notify_ = &root.CreateChild("PopupHintNotify")->Add<PopupHintNotify>();
  notify_->Build(context_);
  exp_ = &root.CreateChild("PopupExp")->Add<popups::PopupExp>();
  exp_->Build(context_);
  _blockPannel = root.CreateChild("BlockPannel");
  _blockPannel->Stretch();
  _blockPannel->SetTouchable(true);  // a touchable node without a handler swallows presses
  _blockPannel->Add<engine::ImageView>(nullptr, Color::Clear());
  _blockPannel->SetActive(false);
  popupItems = std::move(items);
  // The map points into popupItems, so that vector must stay unchanged until the next Build; for a
  // type listed twice, emplace keeps the first entry.
  popupDic.clear();
  for (const PopupTemplate& item : popupItems) popupDic.emplace(item.popupType, &item);
}

PopupBase* PopupManager::Create(const PopupTemplate& item) {
  const std::size_t layer = static_cast<std::size_t>(std::clamp(item.IndexCanvas, 0, kLayers - 1));
  PopupBase* popup = item.Make(_listRootPosInstantiate[layer]);
  if (popup == nullptr) {
    Log::Error(std::string(NameOf(item.popupType)) + " instantiate is null!");
    return nullptr;
  }
  popup->AnimDissapear = item.AnimDissapear;
  popup->PopupType = item.popupType;
  popup->Create(context_);
  PopupItem made(item.popupType, popup);
  made.IndexCanvas = item.IndexCanvas;
  poolPopupItem.push_back(made);
  if (item.popupType == PopupType::Popup_Setting) popupSetting = popup;
  return popup;
}

// Looks in the pool first, and nothing leaves the pool, so a type normally keeps one instance.
// Message boxes differ: with one box active a second request makes another, and once both are idle
// the first is reused.
PopupBase* PopupManager::FindOrCreate(PopupType type) {
  for (const PopupItem& item : poolPopupItem) {
    if (item.popupType != type) continue;
    // Several message boxes may stand at once: only an idle one is reused.
    if (type == PopupType::MessageBox && item.popupBase->GetNode().ActiveSelf()) continue;
    return item.popupBase;
  }
  const auto entry = popupDic.find(type);
  if (entry == popupDic.end()) {
    Log::Error(std::string(NameOf(type)) + " not exists!");
    return nullptr;
  }
  if (!entry->second->Make) {
    Log::Error(std::string(NameOf(type)) + " has a template that is not a screen object");
    return nullptr;
  }
  PopupBase* popup = Create(*entry->second);
  if (popup == nullptr) Log::Error("popupBase is null");
  return popup;
}

// ---- showing ---------------------------------------------------------------------

bool PopupManager::IsOnStack(const PopupBase* popup) const {
  return std::find(stackPopupBase.begin(), stackPopupBase.end(), popup) != stackPopupBase.end();
}

void PopupManager::Push(PopupType type, PopupBase* popup) {
  // This type is never stacked, so HidePopup does not reach it and showing it again is not refused
  // as already open.
  if (type == PopupType::Popup_NoHint) return;
  stackPopupBase.push_back(popup);
  backWaiting_ = nullptr;  // the press was meant for what was on top then
}

PopupBase* PopupManager::ShowPopup(PopupType popupType, PopupData instantiateData) {
  if (lastPopup != nullptr && lastPopup->PopupType == popupType && _isHidingPopup) return nullptr;
  PopupBase* popup = FindOrCreate(popupType);
  if (popup == nullptr) return nullptr;
  if (IsOnStack(popup)) {
    Log::Info(std::string(NameOf(popupType)) + " is already open");
    return nullptr;
  }
  Push(popupType, popup);
  // A pooled popup may still be marked ready from its last showing; clearing the flag lets
  // SettleBackKey keep a press that arrives during this show.
  popup->IsPopupInited = false;
  popup->PopupType = popupType;
  popup->instantiateData = instantiateData;
  popup->OnCustomShow(popup->instantiateData);
  popup->GetNode().SetAsLastSibling();
  isShowingPopup = true;
  return popup;
}

PopupBase* PopupManager::ShowPanel(PopupType popupType, PopupData instantiateData) {
  // The top popup leaves the stack before the check below, so its own type can be shown again at
  // once. A type deeper in the stack is refused, though the top one has already been closed by
  // then.
  HidePopup();
  PopupBase* popup = FindOrCreate(popupType);
  if (popup == nullptr || IsOnStack(popup)) return nullptr;
  Push(popupType, popup);
  popup->instantiateData = instantiateData;
  popup->OnCustomShow(popup->instantiateData);
  popup->GetNode().SetAsLastSibling();
  return popup;
}

PopupBase* PopupManager::RepairPopup(PopupType popupType, PopupData instantiateData) {
  PopupBase* popup = FindOrCreate(popupType);
  if (popup == nullptr) return nullptr;
  if (!IsOnStack(popup)) Push(popupType, popup);
  popup->instantiateData = instantiateData;
  popup->OnCustomRepair(popup->instantiateData);
  popup->GetNode().SetActive(false);
  return popup;
}

PopupBase* PopupManager::MessageBox(const std::string& messageName, const MessageContent& messageContext,
                                    std::vector<ButtonOption> buttonOptions) {
  return ShowPopup(PopupType::MessageBox, {messageName, messageContext, std::move(buttonOptions)});
}

bool PopupManager::IsSettingActiveSelf() const {
  return popupSetting != nullptr && popupSetting->GetNode().ActiveSelf();
}

// ---- hiding ----------------------------------------------------------------------

void PopupManager::HidePopup(std::function<void()> onCompleted) {
  _isHidingPopup = true;
  // With nothing to close, onCompleted is dropped without being called.
  if (stackPopupBase.empty()) {
    Log::Warning("QueuePopupBase does have not element!");
    _isHidingPopup = false;
    return;
  }
  lastPopup = stackPopupBase.back();
  // Popped before the fade starts, so the popup beneath already counts as the top while this one
  // is still fading.
  stackPopupBase.pop_back();
  backWaiting_ = nullptr;
  if (lastPopup == nullptr) {
    Log::Error("Last popup is null!");
    _isHidingPopup = false;
    return;
  }
  lastPopup->OnHidePopup = std::move(onCompleted);
  // Another HidePopup may move lastPopup on before the fade ends, so the callback holds its own
  // pointer.
  PopupBase* closing = lastPopup;
  if (closing->AnimDissapear == TypeAnim::FadeOut) {
    closing->FadeOut([this, closing] {
      // OnCustomHide runs before Hidden clears the flag, so a popup that asks for its own type
      // again from there is refused by ShowPopup.
      closing->OnCustomHide();
      Hidden();
    });
  } else {
    closing->OnCustomHide();
    Hidden();
  }
}

void PopupManager::Hidden() {
  isShowingPopup = false;
  _isHidingPopup = false;
}

void PopupManager::HideAllPopup() {
  while (!stackPopupBase.empty()) HidePopup();
}

// ---- the blocker -------------------------------------------------------------------

void PopupManager::OnBlockPannel(bool isBlock) {
  if (isBlock) {
    _blockPannel->SetAsLastSibling();
  } else {
    _blockPannel->SetAsFirstSibling();
  }
  _blockPannel->SetActive(isBlock);
}

void PopupManager::AttachBlockPannel(Event<bool>& onBlockPannel) {
  blockPannel_ = ScopedSubscription(onBlockPannel, [this](bool isBlock) { OnBlockPannel(isBlock); });
}

bool PopupManager::IsBlocking() const { return _blockPannel->ActiveSelf(); }

// ---- the back key --------------------------------------------------------------------

void PopupManager::OnEnterTree() {
  backKey_ = ScopedSubscription(GetInput().OnBack, [this] { SettleBackKey(); });
}

// A waiting press is answered on a frame after the popup is ready: frames
// keep coming until then, even on a board that would otherwise sleep.
void PopupManager::Update(float) {
  if (backWaiting_ == nullptr) return;
  if (engine::FrameLoop* loop = Loop()) loop->RequestFrame();
}

// The first call in a frame fixes the answer and later calls return early. If a press on frame 120
// finds popup A on top and A closes during that frame, BackKeyTarget still gives A on frame 120,
// so the board does not take the press as its own.
void PopupManager::SettleBackKey() {
  const std::uint64_t frame = GetClock().Frame();
  if (frame == backFrame_) return;
  backFrame_ = frame;
  backHeld_ = backKeyHeld_ && backKeyHeld_();
  backTarget_ = backHeld_ ? nullptr : GetPopupOnTopStack();
  backWaiting_ = backTarget_ != nullptr && !backTarget_->IsPopupInited ? backTarget_ : nullptr;
}

PopupBase* PopupManager::BackKeyTarget() {
  SettleBackKey();
  return backTarget_;
}

bool PopupManager::TakesBackKey(const PopupBase& popup) {
  // BackPressed is tested first because BackKeyTarget settles the frame. Settling without a press
  // would rewrite backWaiting_: a waiting press would be lost once the popup is ready, or one
  // never made would be recorded while it is not.
  if (GetInput().BackPressed() && BackKeyTarget() == &popup) return true;
  if (backWaiting_ != &popup) return false;
  // Cleared before answering, so one waiting press is taken only once.
  backWaiting_ = nullptr;
  return GetPopupOnTopStack() == &popup;
}

bool PopupManager::BackKeyHeld() {
  SettleBackKey();
  return backHeld_;
}

}  // namespace freecell::popups
