#pragma once
// The daily-challenge calendar, from the play menu: the previous and the
// current month (stacked in portrait, side by side in landscape), each with
// its count of unlocked days towards 20, a bar and COMPLETE once 20 are won;
// today is ringed, unlocked days checked. Tapping today or an earlier day
// starts its deal as a daily challenge once the calendar has closed (an
// unlocked day is played again, for no second trophy); days ahead take no
// tap. CLOSE, the background and the back key close it.
//
// Opened with [the window (previous month, current month), today's Date].

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/DailyChallenge.h"
#include "popups/framework/PopupBase.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
class ProgressBar;
}  // namespace freecell::ui

namespace freecell::popups {

class DailyStatus;

class PopupDailyChallenge final : public PopupBase {
 public:
  static constexpr int kWeeks = 6;
  static constexpr int kCellsPerMonth = 7 * kWeeks;

  struct MonthView {
    engine::Node* Root = nullptr;
    engine::TextView* Title = nullptr;
    engine::TextView* Count = nullptr;
    engine::TextView* Completed = nullptr;
    ui::ProgressBar* Bar = nullptr;
    std::vector<DailyStatus*> Cells;  // Monday-first weeks, six of them
  };
  struct Layout {
    engine::Node* Root = nullptr;
    std::array<MonthView, 2> Months;
    ui::Button* Close = nullptr;
  };

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnBackKey() override { ClickClose(); }

  // Starts the day's deal once the calendar has closed; false when the
  // guard refused or the day cannot be played.
  bool ClickDay(const Date& day);
  bool ClickClose();

  // The shown cell of a day in the layout; none when it is not shown.
  const DailyStatus* CellOf(const Layout& layout, const Date& day) const;
  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }
  const Layout& Shown() const { return layouts_[IsShownPortrait() ? 0 : 1]; }
  const Date& Today() const { return today_; }

 private:
  void Build(Layout& layout, bool portrait);
  void BuildMonth(MonthView& view, engine::Node* panel, bool portrait, int index);
  void ShowMonth(MonthView& view, const DataChallengeMonth* month, const Date& firstDay);
  bool IsPlayable(const DataChallenge& day) const;

  std::array<Layout, 2> layouts_;
  std::vector<DataChallengeMonth> window_;
  Date today_{};
  bool isWinGame_ = false;
};

// The month's name in capitals ("MARCH").
std::string MonthName(std::int32_t month);
// 0 for Monday to 6 for Sunday.
int WeekdayFromMonday(const Date& date);

}  // namespace freecell::popups
