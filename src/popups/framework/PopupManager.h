#pragma once
// Opens and closes the typed popups: each is made on its first show from
// its configured template, kept for reuse, stacked while open and closed
// from the top. It also holds the two popups that are not typed (the hint
// notice and the experience banner) and the full-screen input blocker the
// controller raises.
//
// Sections of PopupManager.cpp: making, showing, hiding, the blocker and
// the back key.
//
// A popup already on the stack is never pushed again: showing it a second
// time is refused (nothing opens, nothing is paused).

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "popups/framework/PopupContext.h"
#include "popups/framework/PopupData.h"
#include "popups/framework/PopupItem.h"
#include "popups/framework/PopupMessageBox.h"

namespace freecell::popups {

class PopupBase;
class PopupExp;
class PopupHintNotify;

class PopupManager final : public engine::Behaviour {
 public:
  PopupManager() { SetWantsUpdate(true); }

  // The layers, the blocker, the hint notice and the experience banner,
  // then the configured popups (the game's table unless told otherwise).
  // `context.Manager` is set to this manager.
  void Build(const PopupContext& context, std::vector<PopupTemplate> items);
  void Build(const PopupContext& context);
  PopupContext& Context() { return context_; }

  // ---- opening and closing
  // The popup now showing, or null when refused (its close is still
  // fading, it is already open, or the type has no popup).
  PopupBase* ShowPopup(PopupType popupType, PopupData instantiateData = {});
  void HidePopup(std::function<void()> onCompleted = {});
  void HideAllPopup();
  // Closes the top popup, then shows the type without the same-type check
  // and without resetting its ready flag.
  PopupBase* ShowPanel(PopupType popupType, PopupData instantiateData = {});
  // Makes (or finds) and stacks the type's popup and lets it restore itself
  // from the data, leaving it hidden.
  PopupBase* RepairPopup(PopupType popupType, PopupData instantiateData = {});
  PopupBase* MessageBox(const std::string& messageName, const MessageContent& messageContext,
                        std::vector<ButtonOption> buttonOptions = {});

  int TotalPopupOnStack() const { return static_cast<int>(stackPopupBase.size()); }
  PopupBase* GetPopupOnTopStack() const { return stackPopupBase.empty() ? nullptr : stackPopupBase.back(); }
  bool IsSettingActiveSelf() const;
  bool IsHidingPopup() const { return _isHidingPopup; }
  PopupBase* LastPopup() const { return lastPopup; }
  // A popup has been opened and not yet closed.
  bool isShowingPopup = false;

  // ---- the untyped popups
  PopupHintNotify& PopupNotifyHint() const { return *notify_; }
  popups::PopupExp& PopupExp() const { return *exp_; }

  // ---- the blocker
  // True: in front of everything and shown; false: behind everything, hidden.
  void OnBlockPannel(bool isBlock);
  // Follows the controller's OnBlockPannel (replacing any earlier one).
  void AttachBlockPannel(Event<bool>& onBlockPannel);
  bool IsBlocking() const;

  // ---- the back key
  // Who answers this frame's back key is settled as the press arrives,
  // before anything updates, so whatever closes during the frame (a popup,
  // the ad over them) does not hand the same press on to what was under it.
  // The popup that answers: the top of the stack then (null: none, or the
  // key is held; the board answers only when it is not held).
  PopupBase* BackKeyTarget();
  // Whether `popup` (ready, updating) answers the back key now: pressed this
  // frame with it on top, or pressed while it was on top and still showing
  // (its fade-in, the goal popup's collection) with the stack unchanged since.
  // A press is never lost to a popup's show, nor kept for another popup.
  bool TakesBackKey(const PopupBase& popup);
  // While this says so (the loading screen or a full-screen ad covers the
  // game) neither a popup nor the board takes the back key: it would close
  // a popup the player cannot see, or ask to leave the game.
  void SetBackKeyHeld(std::function<bool()> held) { backKeyHeld_ = std::move(held); }
  bool BackKeyHeld();

 protected:
  void OnEnterTree() override;
  void Update(float deltaTime) override;
  // Leaving the scene lets go of the controller (it may go first).
  void OnExitTree() override {
    blockPannel_.Reset();
    backKey_.Reset();
  }

 private:
  PopupBase* FindOrCreate(PopupType type);
  PopupBase* Create(const PopupTemplate& item);
  bool IsOnStack(const PopupBase* popup) const;
  void Push(PopupType type, PopupBase* popup);
  void Hidden();
  // This frame's answer to the back key, if not settled yet.
  void SettleBackKey();

  PopupContext context_;
  engine::Node* _blockPannel = nullptr;
  engine::Node* midLayout = nullptr;
  std::vector<engine::Node*> _listRootPosInstantiate;
  PopupHintNotify* notify_ = nullptr;
  popups::PopupExp* exp_ = nullptr;
  std::vector<PopupTemplate> popupItems;
  std::map<PopupType, const PopupTemplate*> popupDic;
  std::vector<PopupBase*> stackPopupBase;
  std::vector<PopupItem> poolPopupItem;
  PopupBase* popupSetting = nullptr;
  bool _isHidingPopup = false;
  PopupBase* lastPopup = nullptr;
  std::uint64_t backFrame_ = std::numeric_limits<std::uint64_t>::max();  // no press settled yet
  PopupBase* backTarget_ = nullptr;
  bool backHeld_ = false;
  PopupBase* backWaiting_ = nullptr;  // pressed while it was still showing
  ScopedSubscription blockPannel_, backKey_;
  std::function<bool()> backKeyHeld_;
};

}  // namespace freecell::popups
