#pragma once
// The settings, from the board's Settings button: a page with BACK and a
// scrolling list of switches and choices (SettingList). Every change is a
// controller request (the solver's switches: the board's SolverSwitches); the
// marks only follow the change events, so they always show the settings as
// they are. CUSTOMIZE opens
// the theme popup above this one. While open, a banner ad may show under
// the list, which is then shortened by the banner's height.
//
// Opened with [the model's SettingData].

#include <vector>

#include "base/Event.h"
#include "engine/scene/Node.h"
#include "popups/framework/LayoutPopup.h"
#include "popups/setting/SettingList.h"

namespace freecell::ui {
class Button;
}

namespace freecell::popups {

struct PopupSettingLayout {
  engine::Node* Root = nullptr;
  ui::Button* Back = nullptr;
  SettingList List;
};

class PopupSetting final : public LayoutPopup<PopupSettingLayout> {
 public:
  // How much shorter than its page the list is, before the banner.
  static constexpr float kShortPotrait = 170.0f;
  static constexpr float kShortLandscape = 70.0f;
  static constexpr Orientation kOrientations[] = {Orientation::POTRAIT, Orientation::LANDSCAPE, Orientation::AUTO};
  static constexpr FreeCellLocation kFreeCells[] = {FreeCellLocation::LEFT, FreeCellLocation::RIGHT};

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnBackKey() override { ClickBack(); }

  // False when the guard refused (not on top, or not yet shown).
  bool ClickBack();
  bool ClickToggle(std::size_t index);
  bool ClickSolverToggle(std::size_t index);
  bool ClickAnalytics();
  bool ClickOrientation(Orientation orientation);
  bool ClickFreeCell(FreeCellLocation location);
  bool ClickCustomize();

 protected:
  void OnDisable() override;

 private:
  void Build(Layout& layout, bool portrait) override;
  // The shown layout, the list's length and a banner under it.
  void LayOut();
  void ShortenLists(float bannerHeight);
  void FollowSettings();
  void SetToggle(std::size_t index, bool isOn);
  void SetSolverToggle(std::size_t index, bool isOn);
  void ShowSolverToggles();
  void ShowAnalytics();
  void SelectOrientation(Orientation orientation);
  void SelectFreeCell(FreeCellLocation location);

  SettingData _data;
  std::vector<ScopedSubscription> marks_;
  ScopedSubscription orientation_, banner_;
};

}  // namespace freecell::popups
