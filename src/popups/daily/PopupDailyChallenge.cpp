/*
 * Lays out two calendar months twice, once per screen orientation, and starts the deal of a tapped
 * day after the popup has gone. OnCustomAwake builds both layouts once; OnCustomShow stores the
 * window and today's date and refills both through ShowMonth. A tap goes from the cell's button to
 * ClickDay, which stores the start of the deal in OnClosePopup and asks for the hide; OnCustomHide
 * then runs it. Index 0 means portrait among the layouts and the previous month among the months,
 * and building and filling both rely on that.
 */
#include "popups/daily/PopupDailyChallenge.h"

#include <algorithm>
#include <chrono>

#include "base/Log.h"
#include "core/GameController.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "popups/daily/DailyStatus.h"
#include "popups/framework/PopupController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace freecell::popups {

namespace {

// Each month: a heading (name left, count right), the bar, the weekday row
// and six weeks of cells, laid out from the month block's centre.
struct Design {
  Vec2 panel;
  std::array<Vec2, 2> monthAt;  // previous month, current month
  Vec2 cell;
  float gap;
  float headingY, barY, weekdaysY, firstWeekY;
  // Must hold seven cells and six gaps: 7 * 112 + 6 * 10 = 844 of 854 in portrait, 7 * 104 + 6 * 8
  // = 776 of 784 in landscape.
  float blockWidth;
  Vec2 close;
  float closeY;
};

constexpr Design kPotrait{{1000, 1800}, {{{0, 365}, {0, -365}}}, {112, 78}, 10, 320, 262, 222, 158, 854, {320, 100},
                          -815};
constexpr Design kLandscape{{1800, 1000}, {{{-430, -20}, {430, -20}}}, {104, 72}, 8, 320, 268, 224, 160, 784,
                            {320, 100}, -420};
constexpr float kHeadingFont = 48.0f;
constexpr float kWeekdayFont = 32.0f;
const Color kCompleteInk{38, 140, 70, 255};
constexpr float kBarEndWidth = 220.0f;
constexpr const char* kWeekdays[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

}  // namespace

std::string MonthName(std::int32_t month) {
  static const char* const kNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                       "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "?";
}

int WeekdayFromMonday(const Date& date) {
  using namespace std::chrono;
  const year_month_day ymd{year{date.Year}, month{static_cast<unsigned>(date.Month)},
                           day{static_cast<unsigned>(date.Day)}};
  // An impossible date, such as day 0, counts as a Monday and never reaches the conversion to
  // sys_days.
  if (!ymd.ok()) return 0;
  // ISO numbers run from 1 for Monday to 7 for Sunday, so a Friday is 5 and returns 4.
  return static_cast<int>(weekday{sys_days{ymd}}.iso_encoding()) - 1;
}

void PopupDailyChallenge::OnCustomAwake() {
  Build(layouts_[0], true);
  Build(layouts_[1], false);
  OnClick(*BackgroundButton(), [this] { ClickClose(); });
}

void PopupDailyChallenge::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  layout.Root = portrait ? LayoutPotrait() : LayoutLandscape();
  engine::Node* panel = &ui::Panel::Create(layout.Root, "Panel", skin, d.panel, "DAILY CHALLENGE").GetNode();
  for (int i = 0; i < 2; ++i) BuildMonth(layout.Months[static_cast<std::size_t>(i)], panel, portrait, i);
  layout.Close = &AddButton(panel, "BtnClose", ui::ButtonKind::Secondary, "CLOSE", d.close, {0, d.closeY},
                            [this] { ClickClose(); });
}

void PopupDailyChallenge::BuildMonth(MonthView& view, engine::Node* panel, bool portrait, int index) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  view.Root = panel->CreateChild(index == 0 ? "PreviousMonth" : "CurrentMonth");
  view.Root->SetSizeDelta({d.blockWidth, 2 * d.headingY});
  view.Root->SetPosition(d.monthAt[static_cast<std::size_t>(index)]);
  const float half = d.blockWidth / 2;
  view.Title = &ui::AddLabel(view.Root, "Title", "", ui::LabelStyle{kHeadingFont, skin.Ink, true, engine::TextAlign::Left},
                             {-half / 2, d.headingY}, {half, kHeadingFont * 1.4f});
  view.Count = &ui::AddLabel(view.Root, "Count", "", ui::LabelStyle{kHeadingFont, skin.Ink, true, engine::TextAlign::Right},
                             {half / 2, d.headingY}, {half, kHeadingFont * 1.4f});
  // At the bar's end: the days still to win, or COMPLETE.
  view.Bar = &ui::ProgressBar::Create(view.Root, "Bar", skin, {d.blockWidth - kBarEndWidth, 26});
  view.Bar->GetNode().SetPosition({-kBarEndWidth / 2, d.barY});
  view.Completed = &ui::AddLabel(view.Root, "Completed", "", ui::LabelStyle{kWeekdayFont, skin.Ink, true},
                                 {half - kBarEndWidth / 2 + 10, d.barY}, {kBarEndWidth - 10, kWeekdayFont * 1.4f});
  const float step = d.cell.x + d.gap;
  const float left = -3 * step;
  for (int w = 0; w < 7; ++w) {
    ui::AddLabel(view.Root, std::string("Weekday") + kWeekdays[w], kWeekdays[w],
                 ui::LabelStyle{kWeekdayFont, skin.Ink, true}, {left + w * step, d.weekdaysY},
                 {d.cell.x, kWeekdayFont * 1.4f});
  }
  for (int i = 0; i < kCellsPerMonth; ++i) {
    DailyStatus& cell = DailyStatus::Create(view.Root, "Day" + std::to_string(i), skin, d.cell);
    // Cells fill row by row: in portrait, cell 9 is column 2 of row 1, at x = -366 + 2 * 122 =
    // -122 and y = 158 - 88 = 70.
    cell.GetNode().SetPosition({left + (i % 7) * step, d.firstWeekY - (i / 7) * (d.cell.y + d.gap)});
    // The date is read from the cell at tap time, because each show may give the cell another day.
    cell.GetButton().AddListener([this, &cell](engine::XButton&) { ClickDay(cell.Day().CurrentDateTime); });
    view.Cells.push_back(&cell);
  }
}

void PopupDailyChallenge::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  AttachOrientation();
  const auto* window = PopupArg<std::vector<DataChallengeMonth>>(data, 0);
  const Date* today = PopupArg<Date>(data, 1);
  // A wrong argument is logged and replaced by an empty value; without a window both months keep
  // their headings but show no day cells.
  if (window == nullptr || today == nullptr) Log::Error("Popup_DailyChallenge expects [window, today]");
  window_ = window ? *window : std::vector<DataChallengeMonth>{};
  today_ = today ? *today : Date{};
  isWinGame_ = Context().Controller != nullptr && Context().Controller->IsWinGame();
  const Date previous = PreviousMonth(today_);
  // The window names its months by number only: the first day gives the year.
  const std::array<Date, 2> firsts{Date{previous.Year, previous.Month, 1}, Date{today_.Year, today_.Month, 1}};
  // Both orientations are filled, so the hidden layout already holds the same days when the screen
  // turns.
  for (Layout& l : layouts_) {
    for (std::size_t m = 0; m < 2; ++m) {
      const DataChallengeMonth* month = nullptr;
      for (const DataChallengeMonth& candidate : window_) {
        // Adjacent months never share a number, so the number alone tells the two apart; a month
        // absent from the window stays null.
        if (candidate.IndexMonth == firsts[m].Month) month = &candidate;
      }
      ShowMonth(l.Months[m], month, firsts[m]);
    }
  }
  PlayShow();
}

// Without a model no day is playable. Unlocked days are not excluded, so they can be played again.
bool PopupDailyChallenge::IsPlayable(const DataChallenge& day) const {
  const GameModel* model = Context().Model;
  return DateToTicks(day.CurrentDateTime) <= DateToTicks(today_) && model != nullptr &&
         model->GetDailyChallengeDealPath(day.CurrentDateTime).has_value();
}

void PopupDailyChallenge::ShowMonth(MonthView& view, const DataChallengeMonth* month, const Date& firstDay) {
  view.Title->SetText(MonthName(firstDay.Month) + " " + std::to_string(firstDay.Year));
  // With a maximum of 20, 13 unlocked days give "13/20", a bar at 0.65 and "7 TO GO".
  const std::int32_t unlocked = month ? month->GetTotalDailyCompleted() : 0;
  view.Count->SetText(std::to_string(unlocked) + "/" + std::to_string(FeatureGame::MAX_DAILY_CHALLENGE));
  view.Bar->SetValue(static_cast<float>(unlocked) / FeatureGame::MAX_DAILY_CHALLENGE);
  // COMPLETE follows the record's own flag, not the count; at or past the maximum without the flag
  // the text stays at "0 TO GO".
  const bool completed = month != nullptr && month->IsCompleted;
  view.Completed->SetText(completed ? "COMPLETE"
                                    : std::to_string(std::max(0, FeatureGame::MAX_DAILY_CHALLENGE - unlocked)) + " TO GO");
  view.Completed->SetColor(completed ? kCompleteInk : Context().Skin.Ink);
  const int offset = WeekdayFromMonday(firstDay);
  for (int i = 0; i < kCellsPerMonth; ++i) {
    DailyStatus& cell = *view.Cells[static_cast<std::size_t>(i)];
    // If the month starts on a Friday, the offset is 4 and cell 4 holds day 1. The latest start, a
    // Sunday, puts a 31st in cell 36, so 42 cells suffice.
    const int dayIndex = i - offset;
    const bool shown = month != nullptr && dayIndex >= 0 &&
                       dayIndex < static_cast<int>(month->ListDayChallengeData.size());
    cell.GetNode().SetActive(shown);
    if (!shown) continue;
    const DataChallenge& day = month->ListDayChallengeData[static_cast<std::size_t>(dayIndex)];
    cell.InitData(day, IsPlayable(day));
    cell.ShowObjToday(day.CurrentDateTime == today_);
  }
}

const DailyStatus* PopupDailyChallenge::CellOf(const Layout& layout, const Date& day) const {
  for (const MonthView& view : layout.Months) {
    for (const DailyStatus* cell : view.Cells) {
      // A hidden cell keeps the day of an earlier show, so inactive cells are skipped before dates
      // are compared.
      if (cell->GetNode().ActiveSelf() && cell->Day().CurrentDateTime == day) return cell;
    }
  }
  return nullptr;
}

bool PopupDailyChallenge::ClickDay(const Date& day) {
  const DailyStatus* cell = CellOf(Shown(), day);
  if (cell == nullptr || !cell->IsPlayable()) return false;
  return RunGuarded([this, day] {
    const bool isWin = isWinGame_;
    // Set inside the guard, so a refused tap leaves no follow-up, and before the hide request,
    // because OnCustomHide consumes it. Day and win state are copied, since the caller's reference
    // may be gone by then.
    OnClosePopup = [this, day, isWin] {
      if (Context().Progression != nullptr && Context().Controller != nullptr) {
        Context().Progression->RequestPlayDailyChallenge(*Context().Controller, day, isWin);
      }
    };
    Context().Requests->RequestHidePopupDailyChallenge();
  });
}

bool PopupDailyChallenge::ClickClose() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupDailyChallenge(); });
}

void PopupDailyChallenge::OnCustomHide() {
  DetachOrientation();
  // Emptied before it runs, so a deal starts once and a later plain close starts nothing.
  const std::function<void()> followUp = std::exchange(OnClosePopup, nullptr);
  if (followUp) followUp();
  GetNode().SetActive(false);
}

}  // namespace freecell::popups
