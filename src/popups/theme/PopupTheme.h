#pragma once
// The theme popup: tabs of thumbnails (card faces, backgrounds, card
// backs) over a preview of the chosen background, with three cards in the
// chosen face. A tap on a thumbnail chooses that theme at once (locked ones
// too: the veil only says what unlocks them); the board takes the chosen
// background when the popup closes. Switching tabs slides the pages.
//
// Opened with [unlocked backgrounds, unlocked card faces] (each a
// vector<ThemeProfileData>). It only fades in (no slide). A theme marked
// new shows NEW while the popup is open; once its tab has been seen the mark
// is cleared in the player's record.
//
// Layout: a banner ad at the bottom takes its height off both layouts; on
// a 3:2 or 4:3 portrait screen the portrait page area is 250 units shorter.

#include <array>
#include <set>
#include <vector>

#include "base/Event.h"
#include "config/ThemeData.h"
#include "engine/time/Tween.h"
#include "model/ThemeProfileData.h"
#include "popups/framework/PopupBase.h"

namespace freecell::engine {
class GridLayout;
class ImageView;
}  // namespace freecell::engine
namespace freecell::ui {
class Button;
class ScrollArea;
class Tabs;
}  // namespace freecell::ui

namespace freecell::popups {

class CardDemoItemView;
class ThemeItemPool;
class ThemeItemView;

class PopupTheme final : public PopupBase {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kSlideDistance = 1000.0f;  // portrait; the wider landscape pages go further
  static constexpr float kShortPotraitOffset = 250.0f;
  // _indexSelected: 0 card faces, 1 backgrounds, then the card backs.
  static constexpr int kTabCardFace = 0;
  static constexpr int kTabBackground = 1;
  static constexpr int kTabCardBack = 2;
  static constexpr int kTabs = 3;

  struct Page {
    ThemeType Type = ThemeType::CardFace;
    ui::ScrollArea* Area = nullptr;
    engine::GridLayout* Grid = nullptr;
    std::vector<ThemeItemView*> Items;
  };
  struct Layout {
    engine::Node* Root = nullptr;
    engine::Node* Frame = nullptr;  // the board rectangle: panel and contents
    engine::Node* ThemeArea = nullptr;
    ui::Tabs* Tabs = nullptr;
    std::array<Page, kTabs> Pages;
    ui::Button* Close = nullptr;
    std::vector<CardDemoItemView*> Demo;
  };

  PopupTheme();
  ~PopupTheme() override;

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnBackKey() override { ClickClose(); }

  bool ClickClose();
  // A tab pressed (either layout); the current one does nothing.
  void ClickTab(int index);

  int IndexSelected() const { return _indexSelected; }
  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }
  const Layout& Shown() const { return layouts_[IsShownPortrait() ? 0 : 1]; }
  engine::ImageView& Preview() const { return *_imgPreview; }
  const ThemeItemPool& Pool() const { return *pool_; }

 protected:
  void OnDisable() override;

 private:
  void Build(Layout& layout, bool portrait);
  void LayOut();
  void CreateThumbnails();
  void ReloadThumbnails();
  void ShowPreview(int idBackground);
  void OnSelectItemTheme(int index, ThemeType type);
  void SetButtonsInteractable(bool interactable);
  void PlaceTabs(int index);
  bool IsUnlocked(const ThemeData& theme) const;
  bool IsNew(const ThemeData& theme) const;
  int SelectedId(ThemeType type) const;
  void ClearSeenNewMarks();

  std::array<Layout, 2> layouts_;
  engine::ImageView* _imgPreview = nullptr;
  std::unique_ptr<ThemeItemPool> pool_;
  bool _isFirstInit = true;
  int _indexSelected = kTabCardFace;
  std::vector<ThemeProfileData> _listBgIds;
  std::vector<ThemeProfileData> _listCardFaceIds;
  std::set<ThemeType> seen_;
  std::vector<engine::TweenHandle> tabTweens_;
  ScopedSubscription selectItemTheme_;
  ScopedSubscription orientationLayout_;
};

}  // namespace freecell::popups
