/*
 * Runs the settings page, which keeps two complete copies of its list, one per layout, and writes
 * each mark to both so that a turn shows the same state. On show it subscribes to the change
 * events, sizes the lists, then fills the marks from the setting record, the solver switches and
 * the privacy port. A click on a game or solver switch only sends a request, and the mark moves
 * when the change event comes back; the analytics and orientation marks are set by their own
 * clicks. The subscriptions are dropped in OnDisable and made anew by the next show.
 */
#include "popups/setting/PopupSetting.h"

#include "base/Log.h"
#include "board/orientation/OrientationDetectManager.h"
#include "model/GameModel.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupServices.h"
#include "ui/Button.h"
#include "ui/ChoiceButton.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollArea.h"
#include "ui/Toggle.h"

namespace freecell::popups {

namespace {

// Portrait: a full page, BACK and the title over the list. Landscape: the
// list in a column at the centre, the title and BACK beside it.
constexpr float kPageInset = 24.0f;
// Read together with kShortPotrait: the list starts 150 down and is 170 shorter than the page, so
// 20 stays free at the bottom. Landscape leaves 70 - 35 = 35.
constexpr float kListTopPotrait = 150.0f;   // below the page's top edge
constexpr float kListTopLandscape = 35.0f;
constexpr float kListSidePotrait = 40.0f;
constexpr float kListSideLandscape = 30.0f;
constexpr float kColumnLandscape = 1180.0f;
constexpr Vec2 kBack{240, 110};
constexpr Vec2 kBackAtPotrait{30, -28};      // from the page's top-left corner
constexpr float kSideLandscape = 370.0f;     // beside the column, for the title and BACK
constexpr float kSideMargin = 40.0f;
constexpr float kTitleFont = 60.0f;

}  // namespace

void PopupSetting::OnCustomAwake() {
  BuildLayouts();
  BackgroundButton()->SetInteractable(false);  // the page covers the board: only BACK leaves
  // A starting mark for both layouts; OnCustomShow replaces it with the recorded orientation.
  SelectOrientation(Orientation::POTRAIT);
  // Both layouts' controls lead to the same Click methods. The loop index is captured by value
  // because the handlers run long after the loop has ended. BACK is wired in Build instead.
  for (Layout& l : layouts_) {
    for (std::size_t i = 0; i < l.List.Toggles.size(); ++i) OnClick(*l.List.Toggles[i], [this, i] { ClickToggle(i); });
    for (std::size_t i = 0; i < l.List.SolverToggles.size(); ++i) {
      OnClick(*l.List.SolverToggles[i], [this, i] { ClickSolverToggle(i); });
    }
    for (std::size_t i = 0; i < std::size(kOrientations); ++i) {
      OnClick(*l.List.Orientations[i], [this, i] { ClickOrientation(kOrientations[i]); });
    }
    for (std::size_t i = 0; i < std::size(kFreeCells); ++i) {
      OnClick(*l.List.FreeCells[i], [this, i] { ClickFreeCell(kFreeCells[i]); });
    }
    OnClick(*l.List.Customize, [this] { ClickCustomize(); });
    OnClick(*l.List.Analytics, [this] { ClickAnalytics(); });
  }
}

void PopupSetting::Build(Layout& layout, bool portrait) {
  const ui::Skin& skin = Context().Skin;
  // The landscape panel gets an empty title because the side column carries the heading there.
  ui::Panel& panel = ui::Panel::Create(layout.Root, "Panel", skin, {0, 0}, portrait ? "SETTINGS" : "");
  engine::Node* page = &panel.GetNode();
  engine::Node* backParent = page;
  if (portrait) {
    page->Stretch(kPageInset, kPageInset, kPageInset, kPageInset);
  } else {
    page->SetAnchors({0.5f, 0}, {0.5f, 1});
    // The vertical anchors span the full height, so the y size is a difference from it: -48 leaves
    // 24 free above and below.
    page->SetSizeDelta({kColumnLandscape, -2 * kPageInset});
    engine::Node* side = layout.Root->CreateChild("Side");
    side->SetAnchors({0.5f, 1}, {0.5f, 1});
    side->SetPivot({1, 1});
    // The pivot is the side column's top-right corner, so it ends where the list column begins:
    // its right edge is at -590 and its left edge at -590 - 370 = -960 from the centre.
    side->SetPosition({-kColumnLandscape / 2, -kPageInset});
    side->SetSizeDelta({kSideLandscape, 400});
    engine::TextView& title = ui::AddLabel(side, "Title", "SETTINGS",
                                           ui::LabelStyle{kTitleFont, skin.ButtonInk, true}, {0, 130},
                                           {kSideLandscape - kSideMargin * 2, 110});
    title.SetShrinkToFit(true);
    backParent = side;
  }
  layout.Back = &ui::Button::Create(backParent, "BtnBack", skin, ui::ButtonKind::Secondary, "BACK", kBack);
  engine::Node& back = layout.Back->GetNode();
  if (portrait) {
    back.SetAnchor({0, 1});
    back.SetPivot({0, 1});
    back.SetPosition(kBackAtPotrait);
  } else {
    back.SetPosition({0, 0});
  }
  OnClick(*layout.Back, [this] { ClickBack(); });
  layout.List = SettingList::Create(page, skin);
  engine::Node& list = layout.List.Scroll->GetNode();
  list.SetAnchors({0, 0}, {1, 1});
  // With the pivot on the top edge, ShortenLists takes length off the bottom and the list's top
  // stays in place. The size itself is not set here but by ShortenLists.
  list.SetPivot({0.5f, 1});
  list.SetPosition({0, -(portrait ? kListTopPotrait : kListTopLandscape)});
}

// ---- showing and laying out ------------------------------------------------------------

void PopupSetting::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  // Comes before the marks are filled, and clears the old subscriptions first, so showing the page
  // again does not double them.
  FollowSettings();
  if (GameController* controller = Context().Controller) {
    orientation_ = ScopedSubscription(controller->OnOrientationChange, [this](Orientation) { LayOut(); });
  }
  if (BannerAdsPort* banner = Context().Banner) {
    // A banner that finishes loading while the page is up may have another height, so the lists
    // are measured again.
    banner_ = ScopedSubscription(banner->OnBannerLoadCompleted(),
                                 [this, banner] { ShortenLists(banner->GetHeightBanner()); });
  }
  LayOut();
  const SettingData* record = PopupArg<SettingData>(data, 0);
  if (record == nullptr) Log::Error("Popup_Setting expects [setting data]");
  // A missing record is logged and the page goes on with a default SettingData.
  _data = record ? *record : SettingData{};
  // Value is a pointer to a member, so each table row picks its own bool out of the copied record.
  for (std::size_t i = 0; i < kSettingToggles.size(); ++i) SetToggle(i, _data.*kSettingToggles[i].Value);
  ShowSolverToggles();
  ShowAnalytics();
  SelectFreeCell(_data.FreecellLocation);
  SelectOrientation(_data.Orientation);
  for (Layout& l : layouts_) l.List.Scroll->SetOffset(0);
  // Only a fade: the page does not slide in.
  FadeIn(kShowFadeSeconds, [this] { IsPopupInited = true; });
}

void PopupSetting::LayOut() {
  ApplyOrientation();
  // Gives the lists their full length first; the banner's callback shortens them once there is a
  // height to take off.
  ShortenLists(0);
  BannerAdsPort* banner = Context().Banner;
  if (banner == nullptr) return;
  // A failed banner leaves the lists as they are.
  banner->RequestShowBanner([this, banner] { ShortenLists(banner->GetHeightBanner()); }, [] {});
}

void PopupSetting::ShortenLists(float bannerHeight) {
  const float sides[] = {kListSidePotrait, kListSideLandscape};
  const float shorts[] = {kShortPotrait, kShortLandscape};
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    ui::ScrollArea& scroll = *layouts_[i].List.Scroll;
    // Sizes are differences from the page. In portrait a banner 100 high gives a height of -170 -
    // 100 = -270 and a width of -80. Both layouts are sized, so the hidden one is ready for a
    // turn.
    scroll.GetNode().SetSizeDelta({-2 * sides[i], -shorts[i] - bannerHeight});
    scroll.SetOffset(scroll.Offset());  // still within the shorter area
  }
}

// ---- the marks: they follow the controller's events only, while the page is up --------------------------------

void PopupSetting::FollowSettings() {
  marks_.clear();
  // The solver's events are taken before the controller check, so they are followed even when
  // there is no controller.
  if (board::SolverSwitches* solver = Context().Solver) {
    for (std::size_t i = 0; i < kSolverToggles.size(); ++i) {
      marks_.emplace_back(solver->*kSolverToggles[i].Changed, [this, i](bool isOn) { SetSolverToggle(i, isOn); });
    }
  }
  GameController* controller = Context().Controller;
  if (controller == nullptr) return;
  for (std::size_t i = 0; i < kSettingToggles.size(); ++i) {
    marks_.emplace_back(controller->*kSettingToggles[i].Changed, [this, i](bool isOn) { SetToggle(i, isOn); });
  }
  marks_.emplace_back(controller->OnFreeCellLocationChange, [this](FreeCellLocation l) { SelectFreeCell(l); });
}

void PopupSetting::OnDisable() {
  marks_.clear();
  orientation_.Reset();
  banner_.Reset();
  PopupBase::OnDisable();
}

void PopupSetting::SetToggle(std::size_t index, bool isOn) {
  for (Layout& l : layouts_) l.List.Toggles[index]->SetIsOn(isOn);
}

void PopupSetting::SetSolverToggle(std::size_t index, bool isOn) {
  for (Layout& l : layouts_) l.List.SolverToggles[index]->SetIsOn(isOn);
}

// These switches are not part of SettingData, so they are read live. Without a solver they show
// off and cannot be pressed.
void PopupSetting::ShowSolverToggles() {
  const board::SolverSwitches* solver = Context().Solver;
  for (std::size_t i = 0; i < kSolverToggles.size(); ++i) {
    SetSolverToggle(i, solver != nullptr && (solver->*kSolverToggles[i].Value)());
    for (Layout& l : layouts_) l.List.SolverToggles[i]->SetInteractable(solver != nullptr);
  }
}

// No change event is followed for this choice, so ClickAnalytics has to call this itself after a
// change.
void PopupSetting::ShowAnalytics() {
  const PrivacyPort* privacy = Context().Privacy;
  for (Layout& l : layouts_) {
    l.List.Analytics->SetIsOn(privacy != nullptr && privacy->IsAnalyticsOn());
    l.List.Analytics->SetInteractable(privacy != nullptr);
  }
}

void PopupSetting::SelectOrientation(Orientation orientation) {
  for (Layout& l : layouts_) {
    for (std::size_t i = 0; i < std::size(kOrientations); ++i) {
      l.List.Orientations[i]->SetSelected(kOrientations[i] == orientation);
    }
  }
}

void PopupSetting::SelectFreeCell(FreeCellLocation location) {
  for (Layout& l : layouts_) {
    for (std::size_t i = 0; i < std::size(kFreeCells); ++i) l.List.FreeCells[i]->SetSelected(kFreeCells[i] == location);
  }
}

// ---- the buttons ------------------------------------------------------------------------

bool PopupSetting::ClickToggle(std::size_t index) {
  // Checked ahead of the guard, so false can also mean an index outside the table.
  if (index >= kSettingToggles.size()) return false;
  return RunGuarded([this, index] { (Context().Controller->*kSettingToggles[index].Request)(); });
}

bool PopupSetting::ClickSolverToggle(std::size_t index) {
  board::SolverSwitches* solver = Context().Solver;
  if (index >= kSolverToggles.size() || solver == nullptr) return false;
  return RunGuarded([solver, index] { (solver->*kSolverToggles[index].Request)(); });
}

bool PopupSetting::ClickAnalytics() {
  PrivacyPort* privacy = Context().Privacy;
  if (privacy == nullptr) return false;
  return RunGuarded([this, privacy] {
    privacy->SetAnalyticsOn(!privacy->IsAnalyticsOn());
    // Reads the port again rather than assuming the flip took hold.
    ShowAnalytics();
  });
}

bool PopupSetting::ClickOrientation(Orientation orientation) {
  return RunGuarded([this, orientation] {
    if (board::OrientationDetectManager* manager = Context().Orientation) {
      GameModel* model = Context().Model;
      // The callback holds the model and not the popup, so it does not depend on the page still
      // being there when it runs.
      manager->RequestSwitchOrientation(orientation, [model](Orientation o) {
        if (model != nullptr) model->GetSettingData().ChangeOrientation(o);
      });
    }
    // Set directly, because the page's orientation subscription only lays the page out again and
    // moves no mark.
    SelectOrientation(orientation);
  });
}

bool PopupSetting::ClickFreeCell(FreeCellLocation location) {
  return RunGuarded([this, location] { Context().Controller->RequestChangeFreeCellLocation(location); });
}

bool PopupSetting::ClickCustomize() {
  return RunGuarded([this] { Context().Requests->RequestShowPopupTheme(); });
}

// The page stops following turns and banners once it is asked to close: a
// turn chosen just before BACK must not bring the banner back.
bool PopupSetting::ClickBack() {
  return RunGuarded([this] {
    orientation_.Reset();
    banner_.Reset();
    Context().Requests->RequestHidePopupSetting();
    if (BannerAdsPort* banner = Context().Banner) banner->RequestHideBanner();
  });
}

void PopupSetting::OnCustomHide() {
  // The options may have changed what the board marks as the next cards home.
  if (GameController* controller = Context().Controller) controller->RecheckShowHighlightNextCardToHomeCell(false);
  GetNode().SetActive(false);
}

}  // namespace freecell::popups
