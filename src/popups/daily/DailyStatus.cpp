/*
 * Builds one calendar cell from a button node with child plates and labels, then repaints it for
 * whichever day it is given. Create makes the parts once and leaves the marks off; InitData copies
 * the day record in and sets colours, marks and tap state from it, so a cell can be reused for
 * another day. The today ring is set separately through ShowObjToday.
 */
#include "popups/daily/DailyStatus.h"

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace freecell::popups {

namespace {

// Also the background of an unlocked cell, where the green plate of the same size is switched on
// as well.
const Color kLocked{255, 255, 255, 255};
const Color kAhead{214, 208, 196, 255};
const Color kUnlocked{58, 170, 92, 255};
const Color kToday{246, 150, 40, 255};
const Color kDateInk{60, 40, 20, 255};
const Color kAheadInk{150, 140, 125, 255};
const Color kLabelInk{62, 126, 204, 255};
constexpr float kRing = 7.0f;  // the today mark's width around the cell
constexpr const char* kCheck = "\u2713";

}  // namespace

DailyStatus& DailyStatus::Create(engine::Node* parent, const std::string& name, const ui::Skin& skin, Vec2 size) {
  ui::Button& button = ui::Button::Create(parent, name, skin, ui::ButtonKind::Bare, "", size);
  engine::Node& node = button.GetNode();
  DailyStatus& cell = node.Add<DailyStatus>();
  cell.button_ = &button;
  cell._objToday = node.CreateChild("Today");
  // A filled plate 7 units wider on each side, so only its rim shows around the cell-sized
  // background: a 112 by 78 cell gets a 126 by 92 plate.
  cell._objToday->SetSizeDelta({size.x + 2 * kRing, size.y + 2 * kRing});
  cell._objToday->Add<engine::ImageView>(nullptr, kToday);
  cell._objToday->SetActive(false);
  engine::Node* background = node.CreateChild("Background");
  background->SetSizeDelta(size);
  cell._imgBackground = &background->Add<engine::ImageView>(nullptr, kLocked);
  cell._objUnlocked = node.CreateChild("Unlocked");
  cell._objUnlocked->SetSizeDelta(size);
  cell._objUnlocked->Add<engine::ImageView>(nullptr, kUnlocked);
  cell._objUnlocked->SetActive(false);
  cell._txtDate = &ui::AddLabel(&node, "Date", "", ui::LabelStyle{size.y * 0.42f, kDateInk, true},
                                {-size.x * 0.22f, size.y * 0.18f}, {size.x * 0.5f, size.y * 0.5f});
  cell._objDone = &ui::AddLabel(&node, "Done", kCheck, ui::LabelStyle{size.y * 0.6f, Color::White(), true},
                                {size.x * 0.12f, -size.y * 0.08f}, {size.x * 0.6f, size.y * 0.7f});
  cell._objDone->GetNode().SetActive(false);
  cell._txtLabel = &ui::AddLabel(&node, "Label", "PLAY", ui::LabelStyle{size.y * 0.24f, kLabelInk, true},
                                 {0, -size.y * 0.26f}, {size.x, size.y * 0.3f});
  return cell;
}

// The today ring is left as it was, so the caller has to set it for each day too.
void DailyStatus::InitData(const DataChallenge& day, bool playable) {
  _dataChallenge = day;
  playable_ = playable;
  _txtDate->SetText(std::to_string(day.CurrentDateTime.Day));
  _imgBackground->SetColor(playable || day.IsUnlocked ? kLocked : kAhead);
  if (day.IsUnlocked) {
    _objUnlocked->SetActive(true);
    ChangetoDoneCheckMark();
    _txtDate->SetColor(Color::White());
  } else {
    _objUnlocked->SetActive(false);
    ChangetoUndoneCheckMark();
    _txtDate->SetColor(playable ? kDateInk : kAheadInk);
  }
  Color label = kLabelInk;
  // Alpha hides the label on a day that cannot be played: its cell still gets the undone state,
  // which switches the label's node on.
  label.a = day.IsUnlocked || !playable ? 0 : 255;
  _txtLabel->SetColor(label);
  button_->SetInteractable(playable);
}

void DailyStatus::ChangetoDoneCheckMark() {
  _objDone->GetNode().SetActive(true);
  _txtLabel->GetNode().SetActive(false);
}

void DailyStatus::ChangetoUndoneCheckMark() {
  _objDone->GetNode().SetActive(false);
  _txtLabel->GetNode().SetActive(true);
}

void DailyStatus::ShowObjToday(bool isToday) { _objToday->SetActive(isToday); }

bool DailyStatus::IsTodayShown() const { return _objToday->ActiveSelf(); }
bool DailyStatus::IsDoneShown() const { return _objDone->GetNode().ActiveSelf(); }

}  // namespace freecell::popups
