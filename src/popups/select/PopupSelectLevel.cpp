/*
 * Lets the player pick a deal by number, with one text field in each of two layouts kept to the
 * same text. An edit is copied to the other layout's field, read by ReadDealNumber and, when it
 * has no digit or is out of range, replaced in both. Start reads the shown field afresh and asks
 * the controller for that deal, closing the popup only if the controller accepts. BuildLayouts has
 * to run before the fields are subscribed to, since Build creates them.
 */
#include "popups/select/PopupSelectLevel.h"

#include <algorithm>

#include "base/Log.h"
#include "config/ConfigManager.h"
#include "core/GameController.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "popups/framework/PopupController.h"
#include "popups/select/DealNumber.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/Panel.h"

namespace freecell::popups {

namespace {

// The designed layouts, in layout units from the panel's centre.
struct Design {
  Vec2 panel;
  Vec2 prompt, promptAt;
  Vec2 input, inputAt;
  Vec2 button;
  // buttonGap is the distance between the two buttons' positions, not their edges: portrait puts
  // them at x -200 and 200, which leaves 400 - 340 = 60 clear between them.
  float buttonRow, buttonGap;
};

constexpr Design kPotrait{{900, 800}, {800, 190}, {0, 150}, {440, 130}, {0, -70}, {340, 130}, -270, 400};
constexpr Design kLandscape{{1100, 720}, {980, 160}, {0, 130}, {440, 130}, {0, -60}, {360, 130}, -230, 440};
constexpr float kPromptFont = 44.0f;
constexpr float kPromptInset = 40.0f;  // the text's margin inside its plate
constexpr float kInputFont = 64.0f;
constexpr const char* kFirstValue = "1";

}  // namespace

// Without a model the ceiling is kMaxLevel. A configured 0 becomes 1, so the range 1..highest is
// not left empty.
int PopupSelectLevel::HighestLevel() const {
  const GameModel* model = Context().Model;
  const int table = model ? model->Config().MapConfig.MaxLevelMap : GameController::kMaxLevel;
  return std::clamp(table, 1, GameController::kMaxLevel);
}

void PopupSelectLevel::OnCustomAwake() {
  BuildLayouts();
  OnClick(*BackgroundButton(), [this] { ClickCancel(); });
  // The fields live and go with the popup: no need to let go of them.
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    layouts_[i].Input->OnValueChanged.Subscribe([this, i](const std::string& text) { OnInputChanged(i, text); });
  }
}

void PopupSelectLevel::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  engine::Node* panel = &ui::Panel::Create(layout.Root, "Panel", skin, d.panel, "GAME NUMBER").GetNode();
  // The yellow numbers read on a dark plate, not on the light panel.
  engine::Node* plate = panel->CreateChild("Prompt");
  plate->SetSizeDelta(d.prompt);
  plate->SetPosition(d.promptAt);
  ui::AddPicture(*plate, skin.BarTrack, true).SetBorderScale(skin.SliceScale);
  layout.Content = &ui::AddLabel(plate, "Text", DealNumberPrompt(HighestLevel()),
                                 ui::LabelStyle{kPromptFont, skin.ButtonInk},
                                 {0, 0}, {d.prompt.x - 2 * kPromptInset, d.prompt.y});
  layout.Content->SetWrap(true);
  layout.Input = &ui::TextField::CreateNumber(panel, "Input", skin, d.input, kInputFont);
  layout.Input->GetNode().SetPosition(d.inputAt);
  layout.Input->SetSelectOnFocus(true);
  layout.Cancel = &AddButton(panel, "BtnCancel", ui::ButtonKind::Secondary, "CANCEL", d.button,
                             {-d.buttonGap / 2, d.buttonRow}, [this] { ClickCancel(); });
  layout.Start = &AddButton(panel, "BtnStart", ui::ButtonKind::Primary, "START", d.button,
                            {d.buttonGap / 2, d.buttonRow}, [this] { ClickStart(); });
}

void PopupSelectLevel::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  AttachOrientation();
  // The flag is true once the fields have been filled, so later shows keep the number last left in
  // them.
  if (!_isFirstInit) {
    _isFirstInit = true;
    SetInputs(kFirstValue);
  }
  PlayShow();
}

void PopupSelectLevel::SetInputs(const std::string& text) {
  for (Layout& l : layouts_) l.Input->SetTextWithoutNotify(text);
}

void PopupSelectLevel::OnInputChanged(std::size_t from, const std::string& text) {
  // Relies on there being two layouts: 1 - from is the other one. A notifying setter here would
  // bring the call straight back into this handler.
  layouts_[1 - from].Input->SetTextWithoutNotify(text);
  const std::optional<DealNumber> number = ReadDealNumber(text, HighestLevel());
  if (!number) {
    SetInputs(kFirstValue);
    _levelValue = 1;
    return;
  }
  _levelValue = number->Value;
  // With a ceiling of 10000, typing 20000 gives Value 10000 and InRange false, so both fields are
  // rewritten to 10000.
  if (!number->InRange) SetInputs(std::to_string(number->Value));
}

// The guarded steps return nothing, so the result tells only whether the guard let them run, not
// whether the deal was accepted.
bool PopupSelectLevel::ClickStart() {
  return RunGuarded([this] {
    const std::optional<DealNumber> number = ReadDealNumber(Shown().Input->Text(), HighestLevel());
    if (!number) {
      layouts_[0].Input->SetTextWithoutNotify(kFirstValue);
      Log::Info("No input");
      return;
    }
    GameController& controller = *Context().Controller;
    // A won deal left for a numbered one still counts as won.
    if (controller.RequestLoadGamePlayWithLevel(number->Value, controller.IsWinGame())) {
      Context().Requests->RequestHidePopupSelectLevel();
    } else {
      // A refused deal leaves the popup open, with both fields back at 1.
      SetInputs(kFirstValue);
    }
  });
}

bool PopupSelectLevel::ClickCancel() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupSelectLevel(); });
}

}  // namespace freecell::popups
