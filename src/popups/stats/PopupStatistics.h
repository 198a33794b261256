#pragma once
// The player's statistics, from the play menu: tabs for all games and for
// each tier of deals, and under them the figures of the chosen tab. CLOSE,
// the background and the back key close it; it opens on ALL.
//
// Opened with [the profile's PlayStatistics].

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "model/PlayStatistics.h"
#include "popups/framework/PopupBase.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
class Tabs;
}  // namespace freecell::ui

namespace freecell::popups {

class PopupStatistics final : public PopupBase {
 public:
  static constexpr int kTabCount = 1 + PlayStatistics::kTierCount;  // ALL, then tiers 1 to 5

  struct Layout {
    engine::Node* Root = nullptr;
    ui::Tabs* Tabs = nullptr;
    std::vector<engine::TextView*> Captions;
    std::vector<engine::TextView*> Values;
    ui::Button* Close = nullptr;
  };

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override { GetNode().SetActive(false); }
  void OnBackKey() override { ClickClose(); }

  bool ClickClose();
  // 0: all games; 1 to 5: that tier. Both layouts follow.
  void SelectTab(int index);
  int SelectedTab() const { return selected_; }

  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }
  const Layout& Shown() const { return layouts_[IsShownPortrait() ? 0 : 1]; }

 private:
  void Build(Layout& layout, bool portrait);
  void Refresh();

  std::array<Layout, 2> layouts_;
  PlayStatistics statistics_;
  int selected_ = 0;
};

}  // namespace freecell::popups
