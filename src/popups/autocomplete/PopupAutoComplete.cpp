#include "popups/autocomplete/PopupAutoComplete.h"

#include "board/hints/TimerManager.h"
#include "board/screen/GamePlayUI.h"
#include "core/GameController.h"
#include "engine/scene/Node.h"
#include "popups/framework/PopupController.h"
#include "ui/Button.h"
#include "ui/Panel.h"

namespace freecell::popups {

namespace {
constexpr Vec2 kPanelSize{860, 560};
constexpr Vec2 kButtonSize{300, 130};
constexpr float kButtonRow = -120.0f;
constexpr float kButtonColumn = 190.0f;
}  // namespace

void PopupAutoComplete::OnCustomAwake() {
  const ui::Skin& skin = Context().Skin;
  ui::Panel& panel = ui::Panel::Create(Board(), "Panel", skin, kPanelSize, "AUTO COMPLETE?");
  complete_ = &ui::Button::Create(&panel.GetNode(), "BtnAutoComplete", skin, ui::ButtonKind::Primary, "COMPLETE",
                                  kButtonSize);
  complete_->GetNode().SetPosition({kButtonColumn, kButtonRow});
  close_ = &ui::Button::Create(&panel.GetNode(), "BtnClose", skin, ui::ButtonKind::Secondary, "NOT NOW", kButtonSize);
  close_->GetNode().SetPosition({-kButtonColumn, kButtonRow});
  complete_->AddListener([this](engine::XButton&) { ClickAutoComplete(); });
  close_->AddListener([this](engine::XButton&) { ClickClose(); });
  BackgroundButton()->AddListener([this](engine::XButton&) { ClickClose(); });
}

void PopupAutoComplete::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  if (board::GamePlayUI* screen = Context().Screen) screen->SetGamePaused(true);
  PlayShow();
}

bool PopupAutoComplete::Close(const std::function<void()>& followUp) {
  return RunGuarded([this, &followUp] {
    const PopupContext& c = Context();
    if (c.Timer != nullptr) c.Timer->ResetTimeAutoHint();
    if (c.Screen != nullptr) c.Screen->SetGamePaused(false);
    c.Requests->RequestHidePopupAutoComplete();
    followUp();
  });
}

bool PopupAutoComplete::ClickAutoComplete() {
  return Close([this] { Context().Controller->ShowAutoCompleteAnim(); });
}

bool PopupAutoComplete::ClickClose() {
  return Close([this] { Context().Controller->RequestCancelAutoComplete(); });
}

}  // namespace freecell::popups
