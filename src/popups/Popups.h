#pragma once
// A first popup framework: typed popups on their own canvas over the board,
// stacked while open and closed from the top once their show animation has
// ended; the hint notice, which lives on screen outside the stack; and the
// auto-complete offer. PopupManager is the rules' PopupPort.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ports/ServicePorts.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

namespace freecell {
class GameController;
}
namespace freecell::engine {
class Node;
class OpacityGroup;
class TextView;
class ImageView;
}  // namespace freecell::engine
namespace freecell::content {
class SpriteManager;
}
namespace freecell::board {
class GamePlayUI;
class TimerManager;
}  // namespace freecell::board

namespace freecell::popups {

enum class PopupType : std::int16_t {
  MessageBox = -32768, Popup_Result, Popup_Setting, Popup_NoHint, Popup_Menu, Popup_Theme,
  Popup_LevelUp, Popup_DailyChallenge, Popup_Notifcation, Popup_Rating, Popup_QuitGame,
  Popup_Reward, Popup_Leaderboard, Popup_EditName, Popup_HowToPlay, Popup_Loading_Potrait,
  Popup_Setting_Landsape, Popup_ConfirmSuit, ToolsAdmin, Popup_Autocomplete, Popup_Play,
  Popup_SelectLevel, Popup_Goal, Popup_Exit,
};
const char* NameOf(PopupType type);

class PopupManager;

class PopupBase : public engine::Behaviour {
 public:
  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kMoveUpSeconds = 0.3f;
  static constexpr float kMoveUpFrom = -200.0f;  // layout units below its place

  PopupType Type = PopupType::MessageBox;
  bool IsPopupInited = false;
  virtual void OnCustomShow() {}
  virtual void OnCustomHide() {}
  virtual void OnBackKey() {}
  // The panel's parts, made once by the manager.
  void Build(PopupManager& manager, const std::string& title);

 protected:
  friend class PopupManager;
  void PlayShow();
  engine::Node* Panel() const { return panel_; }
  PopupManager* manager_ = nullptr;
  engine::OpacityGroup* canvasGroup_ = nullptr;
  engine::Node* panel_ = nullptr;
  engine::TweenHandle tweenFade_, tweenMove_;
};

// COMPLETE sends the cards home, the close button cancels; either only once
// the popup has faded in and is on top.
class PopupAutoComplete final : public PopupBase {
 public:
  void BuildButtons();
  void OnCustomShow() override;
  void OnBackKey() override { ClickClose(); }
  bool ClickAutoComplete();
  bool ClickClose();

 private:
  bool Close(const std::function<void()>& followUp);
};

// The notice over the board: fades in, stays, fades out; a new notice
// restarts it with the new text.
class PopupHintNotify final : public engine::Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kStayShort = 0.3f;
  static constexpr float kStayLong = 2.3f;
  static constexpr const char* kEmptySlotText = "MOVE CARD TO AN EMPTY SLOT";

  void Build(content::SpriteManager* sprites);
  void ShowHint(int stepMove, const std::string& info);
  const std::string& Info() const { return info_; }
  bool IsEmptySlot() const { return isEmptySlot_; }
  bool IsShowing() const;
  float Opacity() const;

 private:
  content::SpriteManager* sprites_ = nullptr;
  engine::OpacityGroup* group_ = nullptr;
  engine::ImageView* board_ = nullptr;
  engine::TextView* text_ = nullptr;
  engine::TweenHandle fadeIn_, fadeOut_;
  std::string info_;
  bool isEmptySlot_ = false;
};

class PopupManager final : public engine::Behaviour, public PopupPort {
 public:
  explicit PopupManager(content::SpriteManager* sprites) : sprites_(sprites) {}
  ~PopupManager() override;

  // Makes the hint notice and the popups this build has, under the node.
  void Build();
  void Bind(GameController* controller, board::GamePlayUI* screen, board::TimerManager* timer);

  PopupBase* ShowPopup(PopupType type);
  void HidePopup();
  int TotalPopupOnStack() const { return static_cast<int>(stack_.size()); }
  PopupBase* GetPopupOnTopStack() const { return stack_.empty() ? nullptr : stack_.back(); }
  PopupHintNotify& PopupNotifyHint() { return *notify_; }
  PopupAutoComplete& AutoComplete() { return *autoComplete_; }
  // The result popup is a later screen; whoever records the win listens here.
  std::function<void(int, const ResultData&)> OnResult;

  // ---- PopupPort
  void ShowHowToPlay() override;
  void ShowAutoComplete() override { ShowPopup(PopupType::Popup_Autocomplete); }
  void ShowResult(int finalScore, const ResultData& result) override;
  void ShowHint(int stepMove, const std::string& info) override { notify_->ShowHint(stepMove, info); }

  GameController* Controller() const { return controller_; }
  board::GamePlayUI* Screen() const { return screen_; }
  board::TimerManager* Timer() const { return timer_; }
  content::SpriteManager* Sprites() const { return sprites_; }

 protected:
  void Update(float) override;

 private:
  content::SpriteManager* sprites_;
  GameController* controller_ = nullptr;
  board::GamePlayUI* screen_ = nullptr;
  board::TimerManager* timer_ = nullptr;
  PopupHintNotify* notify_ = nullptr;
  PopupAutoComplete* autoComplete_ = nullptr;
  std::map<PopupType, PopupBase*> popups_;
  std::vector<PopupBase*> stack_;
  PopupBase* lastPopup_ = nullptr;
  bool isHidingPopup_ = false;
};

}  // namespace freecell::popups
