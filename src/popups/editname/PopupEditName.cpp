/*
 * Asks for the player's leaderboard name in two layouts, one per orientation, whose fields are
 * kept equal so that a turn of the screen loses no typing. OnCustomShow fills both with the name
 * passed in; ClickSave reads the shown field, lets the progression controller accept or reject the
 * text, and only on acceptance posts the name and asks for the popup to hide. Cancel asks for the
 * hide without touching the name.
 */
#include "popups/editname/PopupEditName.h"

#include "engine/scene/TextView.h"
#include "model/ProgressionController.h"
#include "popups/framework/PopupController.h"
#include "popups/leaderboard/LeaderboardPort.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TextField.h"

namespace freecell::popups {

namespace {

struct Design {
  Vec2 panel;
  Vec2 promptAt, input, inputAt, messageAt;
  Vec2 button;
  // buttonGap runs between the buttons' centres: in portrait, 400 with buttons 340 wide leaves 60
  // free between them.
  float buttonRow, buttonGap;
};

constexpr Design kPotrait{{900, 760}, {0, 170}, {720, 130}, {0, 20}, {0, -95}, {340, 130}, -250, 400};
constexpr Design kLandscape{{1100, 700}, {0, 150}, {760, 130}, {0, 10}, {0, -95}, {360, 130}, -230, 440};
constexpr float kPromptFont = 44.0f;
constexpr float kInputFont = 56.0f;
constexpr float kMessageFont = 36.0f;
constexpr float kTextWidth = 800.0f;
constexpr const char* kPrompt = "Your name on the leaderboard";

}  // namespace

void PopupEditName::OnCustomAwake() {
  BuildLayouts();
  OnClick(*BackgroundButton(), [this] { ClickCancel(); });
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    layouts_[i].Input->OnValueChanged.Subscribe([this, i](const std::string& text) {
      // 1 - i is the other of the two layouts. Copying without a notification keeps the two fields
      // from answering each other without end.
      layouts_[1 - i].Input->SetTextWithoutNotify(text);
      SetMessage("");
    });
  }
}

void PopupEditName::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  engine::Node* panel = &ui::Panel::Create(layout.Root, "Panel", skin, d.panel, "YOUR NAME").GetNode();
  ui::AddLabel(panel, "Prompt", kPrompt, ui::LabelStyle{kPromptFont, skin.Ink}, d.promptAt,
               {kTextWidth, kPromptFont * 1.5f});
  layout.Input = &ui::TextField::Create(panel, "Input", skin, d.input, kInputFont);
  layout.Input->GetNode().SetPosition(d.inputAt);
  // ClickSave's message quotes the same limit.
  layout.Input->SetMaxCharacters(ProgressionController::kMaxUserNameCharacters);
  layout.Message = &ui::AddLabel(panel, "Message", "", ui::LabelStyle{kMessageFont, {200, 50, 40, 255}},
                                 d.messageAt, {kTextWidth, kMessageFont * 1.5f});
  layout.Cancel = &AddButton(panel, "BtnCancel", ui::ButtonKind::Secondary, "CANCEL", d.button,
                             {-d.buttonGap / 2, d.buttonRow}, [this] { ClickCancel(); });
  layout.Save = &AddButton(panel, "BtnSave", ui::ButtonKind::Primary, "SAVE", d.button,
                           {d.buttonGap / 2, d.buttonRow}, [this] { ClickSave(); });
}

void PopupEditName::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  AttachOrientation();
  const std::string* name = PopupArg<std::string>(data, 0);
  // Without a name argument the fields open empty.
  for (Layout& l : layouts_) l.Input->SetTextWithoutNotify(name ? *name : "");
  SetMessage("");
  PlayShow();
}

void PopupEditName::SetMessage(const std::string& text) {
  for (Layout& l : layouts_) l.Message->SetText(text);
}

bool PopupEditName::ClickSave() {
  bool saved = false;
  // saved is captured by reference, so the action has to run before RunGuarded returns.
  const bool ran = RunGuarded([this, &saved] {
    ProgressionController* progression = Context().Progression;
    // A rejected name leaves the popup open with the message, which the next edit clears.
    if (progression == nullptr || !progression->RequestChangeUserName(Shown().Input->Text())) {
      SetMessage("Enter a name of 1 to " + std::to_string(ProgressionController::kMaxUserNameCharacters) +
                 " characters");
      return;
    }
    saved = true;
    if (Context().Leaderboard != nullptr) Context().Leaderboard->PostName();
    Context().Requests->RequestHidePopupEditName();
  });
  // False both when the guard refused and when the name was rejected.
  return ran && saved;
}

bool PopupEditName::ClickCancel() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupEditName(); });
}

}  // namespace freecell::popups
