#pragma once
// The best scores, from the play menu: ten rows of rank, name and score,
// the player's own row lit (tenth with no rank when outside the ten). Each
// opening loads the list again; until it arrives the popup says so, and
// when it cannot be loaded (offline) it says that instead of showing old
// rows as current. EDIT NAME opens the name popup over it; CLOSE, the
// background and the back key close it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/LeaderboardData.h"
#include "engine/scene/Node.h"
#include "popups/framework/PopupBase.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
}

namespace freecell::popups {

class PopupLeaderboard final : public PopupBase {
 public:
  static constexpr int kRowCount = 10;
  enum class State { Loading, Shown, Offline };

  struct Row {
    engine::Node* Root = nullptr;
    engine::Node* Mine = nullptr;  // the plate of the player's own row
    engine::TextView* Rank = nullptr;
    engine::TextView* Name = nullptr;
    engine::TextView* Score = nullptr;
  };
  struct Layout {
    engine::Node* Root = nullptr;
    engine::TextView* Status = nullptr;
    engine::TextView* Player = nullptr;
    std::vector<Row> Rows;
    ui::Button* EditName = nullptr;
    ui::Button* Close = nullptr;
  };

  static constexpr const char* kLoadingText = "Loading the best scores...";
  static constexpr const char* kOfflineText = "You are offline: the best scores cannot be loaded now.";

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnCustomUpdate() override;
  void OnBackKey() override { ClickClose(); }

  bool ClickEditName();
  bool ClickClose();

  State GetState() const { return state_; }
  // The rows as shown (empty unless Shown).
  const std::vector<LeaderboardData>& ShownRows() const { return shown_; }
  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }
  const Layout& Shown() const { return layouts_[IsShownPortrait() ? 0 : 1]; }

 private:
  void Build(Layout& layout, bool portrait);
  void OnLoaded(bool isFetched);
  void ShowRows();
  void ShowState(State state);

  std::array<Layout, 2> layouts_;
  State state_ = State::Loading;
  std::vector<LeaderboardData> shown_;
  std::string shownName_;
  // An answer for an earlier opening (or after the popup is gone) is dropped.
  std::shared_ptr<int> opening_ = std::make_shared<int>(0);
};

}  // namespace freecell::popups
