#pragma once
// The player's statistics, from the play menu: tabs for all games and for
// each tier of deals, and under them the figures of the chosen tab. CLOSE,
// the background and the back key close it; it opens on ALL.
//
// Opened with [the profile's PlayStatistics].

#include <vector>

#include "engine/scene/Node.h"
#include "model/PlayStatistics.h"
#include "popups/framework/LayoutPopup.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
class Tabs;
}  // namespace freecell::ui

namespace freecell::popups {

struct PopupStatisticsLayout {
  engine::Node* Root = nullptr;
  ui::Tabs* Tabs = nullptr;
  std::vector<engine::TextView*> Captions;
  std::vector<engine::TextView*> Values;
  ui::Button* Close = nullptr;
};

class PopupStatistics final : public LayoutPopup<PopupStatisticsLayout> {
 public:
  static constexpr int kTabCount = 1 + PlayStatistics::kTierCount;  // ALL, then tiers 1 to 5

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override { GetNode().SetActive(false); }
  void OnBackKey() override { ClickClose(); }

  bool ClickClose();
  // 0: all games; 1 to 5: that tier. Both layouts follow.
  void SelectTab(int index);
  int SelectedTab() const { return selected_; }

 private:
  void Build(Layout& layout, bool portrait) override;
  void Refresh();

  PlayStatistics statistics_;
  int selected_ = 0;
};

}  // namespace freecell::popups
