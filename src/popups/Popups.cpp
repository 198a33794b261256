/*
 * Shows modal popups and a passing hint notice over the board. PopupManager::Build creates both
 * hidden; ShowPopup then activates a registered popup, puts it on a stack and calls its show hook.
 * The auto-complete offer pauses the game, fades in and takes a choice only once the fade has
 * finished; Close then resumes the game, takes the popup off the stack and passes the choice to
 * the controller. The hint notice stays outside the stack and runs on its own tweens. Build must
 * come before any showing, and Bind before a choice is made.
 */
#include "popups/Popups.h"

#include <array>

#include "base/Log.h"
#include "board/hints/TimerManager.h"
#include "board/screen/GamePlayUI.h"
#include "content/SpriteManager.h"
#include "core/GameController.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/TextView.h"
#include "engine/scene/XButton.h"

namespace freecell::popups {

using engine::ImageView;
using engine::Node;
using engine::TextView;

namespace {
constexpr Color kDim{0, 0, 0, 150};
constexpr Color kTitleColor{60, 40, 20, 255};
constexpr Color kNotifyText{255, 255, 255, 255};
constexpr Vec2 kPanelSize{860, 560};
constexpr Vec2 kButtonSize{300, 130};
constexpr Vec2 kNotifySize{960, 168};
constexpr float kNotifyLift = -0.12f;  // of the screen height from the centre: over the open table
constexpr float kTitleFont = 56.0f;
constexpr float kButtonFont = 44.0f;
constexpr float kNotifyFont = 46.0f;

// The order must follow PopupType from MessageBox on, because NameOf uses the distance from
// MessageBox as the index.
constexpr std::array<const char*, 24> kNames = {
    "MessageBox", "Popup_Result", "Popup_Setting", "Popup_NoHint", "Popup_Menu", "Popup_Theme",
    "Popup_LevelUp", "Popup_DailyChallenge", "Popup_Notifcation", "Popup_Rating", "Popup_QuitGame",
    "Popup_Reward", "Popup_Leaderboard", "Popup_EditName", "Popup_HowToPlay", "Popup_Loading_Potrait",
    "Popup_Setting_Landsape", "Popup_ConfirmSuit", "ToolsAdmin", "Popup_Autocomplete", "Popup_Play",
    "Popup_SelectLevel", "Popup_Goal", "Popup_Exit"};

// Returns the button component so that the caller can attach its listener. `sprites` may be null;
// the image then gets no sprite.
engine::XButton& MakeButton(Node* parent, const std::string& name, const std::string& caption,
                            content::SpriteManager* sprites, const char* picture, Vec2 at) {
  Node* b = parent->CreateChild(name);
  b->SetSizeDelta(kButtonSize);
  b->SetPosition(at);
  b->SetTouchable(true);
  auto& image = b->Add<ImageView>(sprites ? sprites->Ui(picture) : nullptr, Color::White());
  image.SetType(ImageView::Type::Sliced);
  Node* text = b->CreateChild("Caption");
  text->Stretch();
  b->Add<engine::XButton>();
  text->Add<TextView>(caption, kButtonFont, Color::White()).SetBold(true);
  return *b->Get<engine::XButton>();
}
}  // namespace

// A type two past MessageBox gives index 2, "Popup_Setting"; an index outside 0 to 23 gives "?",
// so the result is never null and can go straight into a log line.
const char* NameOf(PopupType type) {
  const int index = static_cast<int>(type) - static_cast<int>(PopupType::MessageBox);
  return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(index)] : "?";
}

// ---- PopupBase ----------------------------------------------------------------

void PopupBase::Build(PopupManager& manager, const std::string& title) {
  manager_ = &manager;
  Node& n = GetNode();
  n.Stretch();
  // The group sits on the root node, so one fade covers the dimmed background and the panel
  // together.
  canvasGroup_ = &n.Add<engine::OpacityGroup>();
  Node* dim = n.CreateChild("BlackBg");
  dim->Stretch();
  dim->SetTouchable(true);  // the board behind does not react while a popup is open
  dim->Add<ImageView>(nullptr, kDim);
  panel_ = n.CreateChild("Board");
  panel_->SetSizeDelta(kPanelSize);
  auto& panel = panel_->Add<ImageView>(manager.Sprites() ? manager.Sprites()->Ui("Panel") : nullptr, Color::White());
  panel.SetType(ImageView::Type::Sliced);
  // A tap on the panel beside the buttons should stop here and not reach the background, which
  // closes the auto-complete offer when tapped.
  panel_->SetTouchable(true);
  Node* t = panel_->CreateChild("Title");
  t->SetAnchors({0, 0.55f}, {1, 0.95f});
  t->SetSizeDelta({0, 0});
  auto& text = t->Add<TextView>(title, kTitleFont, kTitleColor);
  text.SetBold(true);
  n.SetActive(false);
}

void PopupBase::PlayShow() {
  tweenFade_.Complete();
  tweenMove_.Complete();
  canvasGroup_->SetOpacity(0.0f);
  panel_->SetPosition({0, kMoveUpFrom});
  tweenMove_ = Tweens().MoveY(panel_, 0.0f, kMoveUpSeconds).SetEase(engine::Ease::OutCirc);
  // ShowPopup clears this flag and the end of the fade sets it, so Close refuses taps that arrive
  // while the popup is still appearing.
  tweenFade_ = Tweens().Fade(canvasGroup_, 1.0f, kFadeInSeconds).OnComplete([this] { IsPopupInited = true; });
}

// ---- the auto-complete offer --------------------------------------------------------

void PopupAutoComplete::BuildButtons() {
  constexpr float kRow = -120.0f;
  constexpr float kColumn = 190.0f;
  // The two buttons sit at x 190 and -190, 380 apart; at a width of 300 each, that leaves a gap of
  // 80 between them.
  MakeButton(Panel(), "BtnAutoComplete", "COMPLETE", manager_->Sprites(), "ButtonPrimary", {kColumn, kRow})
      .AddListener([this](engine::XButton&) { ClickAutoComplete(); });
  MakeButton(Panel(), "BtnClose", "NOT NOW", manager_->Sprites(), "ButtonSecondary", {-kColumn, kRow})
      .AddListener([this](engine::XButton&) { ClickClose(); });
  // Tapping outside the panel counts as NOT NOW.
  if (Node* dim = GetNode().Find("BlackBg")) {
    dim->Add<engine::XButton>().AddListener([this](engine::XButton&) { ClickClose(); });
  }
}

// The pause taken here is released in Close, so the offer has to be dismissed that way for play to
// resume.
void PopupAutoComplete::OnCustomShow() {
  if (manager_->Screen()) manager_->Screen()->SetGamePaused(true);
  PlayShow();
}

// HidePopup removes whatever is on top of the stack, hence the check that this popup is the top
// one. `followUp` runs last, with the game resumed and the popup gone, so anything it opens is not
// what gets hidden. Returns false, with nothing changed, when the close is refused.
bool PopupAutoComplete::Close(const std::function<void()>& followUp) {
  if (!IsPopupInited || manager_->GetPopupOnTopStack() != this) return false;
  if (manager_->Timer()) manager_->Timer()->ResetTimeAutoHint();
  if (manager_->Screen()) manager_->Screen()->SetGamePaused(false);
  manager_->HidePopup();
  followUp();
  return true;
}

bool PopupAutoComplete::ClickAutoComplete() {
  // The controller must have been bound by now; unlike the screen and the timer, it is used
  // without a null check.
  return Close([this] { manager_->Controller()->ShowAutoCompleteAnim(); });
}

bool PopupAutoComplete::ClickClose() {
  return Close([this] { manager_->Controller()->RequestCancelAutoComplete(); });
}

// ---- the hint notice -------------------------------------------------------------------

void PopupHintNotify::Build(content::SpriteManager* sprites) {
  sprites_ = sprites;
  Node& n = GetNode();
  // Both vertical anchors are 0.5 - 0.12 = 0.38 of the parent's height, so the strip spans the
  // full width and takes its height from the size delta, 168.
  n.SetAnchors({0, 0.5f + kNotifyLift}, {1, 0.5f + kNotifyLift});
  n.SetSizeDelta({0, kNotifySize.y});
  group_ = &n.Add<engine::OpacityGroup>(0.0f);
  // Taps pass through the notice, so the board stays playable while it shows.
  group_->SetBlocksPointer(false);
  Node* board = n.CreateChild("Board");
  board->SetSizeDelta(kNotifySize);
  board_ = &board->Add<ImageView>();
  Node* text = board->CreateChild("Info");
  text->Stretch();
  text_ = &text->Add<TextView>("", kNotifyFont, kNotifyText);
  text_->SetBold(true);
  n.SetActive(false);
}

// Stays true through the fade-out, because the node is deactivated only when that ends.
bool PopupHintNotify::IsShowing() const { return GetNode().ActiveSelf(); }
float PopupHintNotify::Opacity() const { return group_->Opacity(); }

void PopupHintNotify::ShowHint(int stepMove, const std::string& info) {
  info_ = info;
  // This flag picks the stay, while the sprite depends on stepMove < 1 alone. So 0 gives the long
  // stay and the no-move board, -1 the short stay and the no-move board, and 2 the more-move
  // board, with a long stay only if the text is kEmptySlotText.
  isEmptySlot_ = (stepMove > 0 && info == kEmptySlotText) || stepMove == 0;
  group_->SetOpacity(0.0f);
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  if (sprites_) board_->SetSprite(stepMove < 1 ? sprites_->SprBoardHintNotifyNoMove() : sprites_->SprBoardHintNotifyMoreMove());
  text_->SetText(info);
  fadeIn_.Complete();
  // Killed after the old fade-in is completed, so that a fade-out started by that completion is
  // stopped too. A surviving one would hide the new notice early.
  fadeOut_.Kill();
  const float stay = isEmptySlot_ ? kStayLong : kStayShort;
  // The fade-out is created only when the fade-in ends, so `stay` counts from full opacity. It is
  // captured by value because the local is gone by then.
  fadeIn_ = Tweens().Fade(group_, 1.0f, kFadeSeconds).SetEase(engine::Ease::OutCirc).OnComplete([this, stay] {
    fadeOut_ = Tweens()
                   .Fade(group_, 0.0f, kFadeSeconds)
                   .SetEase(engine::Ease::OutCirc)
                   .SetDelay(stay)
                   .OnComplete([this] { GetNode().SetActive(false); });
  });
}

// ---- the manager --------------------------------------------------------------------------

PopupManager::~PopupManager() = default;

void PopupManager::Build() {
  SetWantsUpdate(true);
  Node* notify = GetNode().CreateChild("PopupHintNotify");
  notify_ = &notify->Add<PopupHintNotify>();
  notify_->Build(sprites_);
  Node* autoComplete = GetNode().CreateChild("Popup_Autocomplete");
  autoComplete_ = &autoComplete->Add<PopupAutoComplete>();
  autoComplete_->Build(*this, "AUTO COMPLETE?");
  autoComplete_->BuildButtons();
  // ShowPopup finds popups through this table, so a popup that is built but not entered here
  // cannot be shown.
  popups_[PopupType::Popup_Autocomplete] = autoComplete_;
}

// Popups ask the manager for these pointers at the time of use, so a later Bind also takes effect
// for popups already built.
void PopupManager::Bind(GameController* controller, board::GamePlayUI* screen, board::TimerManager* timer) {
  controller_ = controller;
  screen_ = screen;
  timer_ = timer;
}

PopupBase* PopupManager::ShowPopup(PopupType type) {
  if (lastPopup_ != nullptr && lastPopup_->Type == type && isHidingPopup_) return nullptr;
  const auto it = popups_.find(type);
  if (it == popups_.end()) {
    Log::Warning(std::string(NameOf(type)) + " not exists!");
    return nullptr;
  }
  PopupBase* popup = it->second;
  // Popup_NoHint is kept off the stack, so neither HidePopup nor the back key acts on it.
  if (type != PopupType::Popup_NoHint) stack_.push_back(popup);
  // Must be cleared before OnCustomShow, which starts the fade that sets it again.
  popup->IsPopupInited = false;
  popup->Type = type;
  popup->GetNode().SetActive(true);
  popup->GetNode().SetAsLastSibling();
  popup->OnCustomShow();
  return popup;
}

// The popup leaves the stack before its hide hook runs, so the hook already sees the one beneath
// as the top. An empty stack is ignored.
void PopupManager::HidePopup() {
  if (stack_.empty()) return;
  PopupBase* top = stack_.back();
  stack_.pop_back();
  lastPopup_ = top;
  top->OnCustomHide();
  top->GetNode().SetActive(false);
  isHidingPopup_ = false;
}

void PopupManager::ShowHowToPlay() { ShowPopup(PopupType::Popup_HowToPlay); }

// The result does not go through the stack: it is handed to the OnResult callback, and with none
// set only the log line remains.
void PopupManager::ShowResult(int finalScore, const ResultData& result) {
  Log::Info("Show result popup");
  if (OnResult) OnResult(finalScore, result);
}

void PopupManager::Update(float) {
  // Just the topmost popup gets the back key; with an empty stack the press is left alone here.
  if (GetInput().BackPressed() && !stack_.empty()) stack_.back()->OnBackKey();
}

}  // namespace freecell::popups
