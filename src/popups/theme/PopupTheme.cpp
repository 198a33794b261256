/*
 * Builds the theme popup twice, once for portrait and once for landscape, and keeps both copies in
 * step so that rotating needs no rebuild. Waking creates the frames and a pool of thumbnails; the
 * first show fills the pages, and each show then sizes the frames, refreshes the thumbnails and
 * fades in. A tapped thumbnail only sends a request to the progression controller; the marks and
 * preview change when the game controller's selection event comes back. Hiding drops the
 * subscriptions and clears the NEW marks of the tabs that were seen.
 */
#include "popups/theme/PopupTheme.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "board/orientation/OrientationDetectManager.h"
#include "config/ConfigManager.h"
#include "config/SettingConfigManager.h"
#include "content/SpriteManager.h"
#include "core/GameController.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Layout.h"
#include "engine/scene/ClipMask.h"
#include "engine/scene/Node.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "popups/framework/PopupController.h"
#include "popups/theme/CardDemoItemView.h"
#include "popups/theme/ThemeItemPool.h"
#include "popups/theme/ThemeItemView.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/ScrollArea.h"
#include "ui/Tabs.h"

namespace freecell::popups {

using engine::Ease;
using engine::Node;

namespace {

// The designed layouts: the board rectangle hangs from `top`; the page area
// keeps `areaTop` below its top and `areaBottom` above its bottom.
struct Design {
  Vec2 frame;
  float top;
  float areaTop, areaBottom, areaSide;
  Vec2 tab;
  float tabsX, tabsY;  // the tabs' centre, from the frame's top
  Vec2 demoCard;
  // An offset from the middle of the frame's top edge; demoY counts downwards, as Build negates
  // it, and demoGap is the distance between card centres.
  float demoX, demoY, demoGap;
  Vec2 button;
  float buttonY;  // from the frame's bottom
  // Thumbnails: columns and cell of the card pages, then the background page.
  int cardColumns;
  Vec2 cardCell;
  int bgColumns;
  Vec2 bgCell;
  float gap;
  float slide;  // how far a page waits beside the area: more than its width
};

// `top` is half the frame height (780 of 1560). The page area is 980 - 2 * 40 = 900 wide, so three
// card columns of 250 with two gaps of 40 (830) fit, and a slide of 1000 takes a page fully out of
// it.
constexpr Design kPotrait{{980, 1560}, 780, 450, 190, 40, {290, 100}, 0, 390, {140, 196}, 0, 235, 170,
                          {340, 120}, 95, 3, {250, 350}, 3, {250, 250}, 40, PopupTheme::kSlideDistance};
// The page area is 1760 - 2 * 40 = 1680 wide, which is why the slide has to be 1800 here; the
// portrait distance would leave part of a waiting page in view.
constexpr Design kLandscape{{1760, 960}, 480, 280, 140, 40, {300, 96}, -380, 200, {100, 140}, 600, 200, 120,
                            {320, 110}, 75, 6, {200, 280}, 4, {230, 230}, 40, 1800};
constexpr float kTabFont = 30.0f;

// Captions and types run in parallel, in the order of the kTabCardFace, kTabBackground and
// kTabCardBack indices. A reordering has to touch all three, and the length must stay kTabs.
constexpr const char* kTabCaptions[] = {"CARDS", "BACKGROUNDS", "BACKS"};
constexpr ThemeType kTabTypes[] = {ThemeType::CardFace, ThemeType::Background, ThemeType::CardBack};
// The preview cards: an ace, a king and a queen of three suits.
constexpr int kDemoCards[] = {0, 49, 46};

// Returns a copy of the rows, or an empty list without a model, so callers can loop over it
// without a check.
std::vector<ThemeData> RowsOf(const PopupContext& context, ThemeType type) {
  return context.Model ? context.Model->Config().ThemeConfig.RowsOf(type) : std::vector<ThemeData>{};
}

}  // namespace

// Both are defined here rather than in the header because pool_ is a unique_ptr to a type the
// header only declares; destroying it needs the full ThemeItemPool.
PopupTheme::PopupTheme() = default;
PopupTheme::~PopupTheme() = default;

void PopupTheme::OnCustomAwake() {
  Node* preview = GetNode().CreateChild("Preview");
  preview->Stretch();
  preview->SetSiblingIndex(1);  // over the dimming, under the panel
  _imgPreview = &preview->Add<engine::ImageView>();
  _imgPreview->SetFit(engine::ImageView::Fit::Cover);
  // Stays transparent until ShowPreview sets it to white, so an image without a sprite does not
  // show as a plain block.
  _imgPreview->SetColor(Color::Clear());
  Build(layouts_[0], true);
  Build(layouts_[1], false);
  int count = 0;
  // Each theme gets one thumbnail in each of the two layouts, hence the doubling below: 12 rows in
  // the table warm 24 items.
  for (ThemeType type : kTabTypes) count += static_cast<int>(RowsOf(Context(), type).size());
  pool_ = std::make_unique<ThemeItemPool>(GetNode().CreateChild("ItemPool"), Context().Skin, 2 * count);
}

// Fills one layout from its Design. The pages are left without items, which CreateThumbnails adds
// on the first show, and the frame gets its full size, which LayOut later reduces.
void PopupTheme::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  layout.Root = portrait ? LayoutPotrait() : LayoutLandscape();
  layout.Frame = layout.Root->CreateChild("Frame");
  // With the pivot on the top edge, a change of height moves only the bottom edge. LayOut relies
  // on this when it takes off the banner's height.
  layout.Frame->SetPivot({0.5f, 1});
  layout.Frame->SetSizeDelta(d.frame);
  layout.Frame->SetPosition({0, d.top});
  ui::Panel& panel = ui::Panel::Create(layout.Frame, "Panel", skin, d.frame, "THEMES");
  panel.GetNode().Stretch();

  Node* demo = layout.Frame->CreateChild("Demo");
  demo->SetAnchor({0.5f, 1});
  demo->SetSizeDelta({0, 0});
  demo->SetPosition({d.demoX, -d.demoY});
  for (std::size_t i = 0; i < std::size(kDemoCards); ++i) {
    CardDemoItemView& card = CardDemoItemView::Create(demo, "Card" + std::to_string(i), Context().Sprites,
                                                      kDemoCards[i], d.demoCard);
    // Centres three cards on the demo node: in portrait they stand at -170, 0 and 170. The 1 is
    // the middle index, so another number of cards needs another offset.
    card.GetNode().SetPosition({(static_cast<float>(i) - 1.0f) * d.demoGap, 0});
    layout.Demo.push_back(&card);
  }

  std::vector<std::string> captions(std::begin(kTabCaptions), std::end(kTabCaptions));
  layout.Tabs = &ui::Tabs::Create(layout.Frame, "Tabs", skin, captions, d.tab, 16.0f, kTabFont);
  layout.Tabs->GetNode().SetAnchor({0.5f, 1});
  layout.Tabs->GetNode().SetPosition({d.tabsX, -d.tabsY});
  // Selected before the listener is added, so nothing this call raises can reach ClickTab while
  // the pages are still unbuilt.
  layout.Tabs->Select(_indexSelected);
  layout.Tabs->OnTabChanged.Subscribe([this](int index) { ClickTab(index); });

  layout.ThemeArea = layout.Frame->CreateChild("ThemeArea");
  // The insets are fixed, so whatever height the frame loses comes out of the page area alone:
  // 1560 - 450 - 190 = 920 units in full portrait, 670 when the frame is 250 shorter.
  layout.ThemeArea->Stretch(d.areaSide, d.areaBottom, d.areaSide, d.areaTop);
  layout.ThemeArea->Add<engine::ClipMask>();
  for (int i = 0; i < kTabs; ++i) {
    Page& page = layout.Pages[static_cast<std::size_t>(i)];
    page.Type = kTabTypes[i];
    page.Area = &ui::ScrollArea::Create(layout.ThemeArea, std::string("Scroll") + kTabCaptions[i], {0, 0});
    page.Area->GetNode().Stretch();
    auto& grid = page.Area->Content()->Add<engine::GridLayout>();
    const bool background = page.Type == ThemeType::Background;
    grid.SetCellSize(background ? d.bgCell : d.cardCell);
    grid.SetSpacing({d.gap, d.gap});
    grid.SetConstraint(engine::GridLayout::Constraint::FixedColumns, background ? d.bgColumns : d.cardColumns);
    grid.SetChildAlignment(engine::ChildAlignment::UpperCenter);
    grid.SetPadding({0, 0, d.gap / 2, d.gap / 2});
    page.Grid = &grid;
  }

  layout.Close = &ui::Button::Create(layout.Frame, "BtnClose", skin, ui::ButtonKind::Secondary, "CLOSE", d.button);
  layout.Close->GetNode().SetAnchor({0.5f, 0});
  layout.Close->GetNode().SetPosition({0, d.buttonY});
  OnClick(*layout.Close, [this] { ClickClose(); });
}

// ---- show and hide ------------------------------------------------------------------

void PopupTheme::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  const auto* bgs = PopupArg<std::vector<ThemeProfileData>>(data, 0);
  const auto* faces = PopupArg<std::vector<ThemeProfileData>>(data, 1);
  // A missing argument is logged and treated as an empty list, so the popup still opens; themes
  // that depend on that list then show as locked.
  if (bgs == nullptr || faces == nullptr) Log::Error("Popup_Theme expects [backgrounds, card faces]");
  _listBgIds = bgs ? *bgs : std::vector<ThemeProfileData>{};
  _listCardFaceIds = faces ? *faces : std::vector<ThemeProfileData>{};
  if (GameController* controller = Context().Controller) {
    selectItemTheme_ = ScopedSubscription(controller->OnSelectItemTheme,
                                          [this](int index, ThemeType type) { OnSelectItemTheme(index, type); });
    orientationLayout_ = ScopedSubscription(controller->OnOrientationChange, [this](Orientation) { LayOut(); });
  }
  AttachOrientation();
  // Runs once per popup. Later shows reuse the thumbnails and come back to the tab that was last
  // open.
  if (_isFirstInit) {
    _isFirstInit = false;
    CreateThumbnails();
    _indexSelected = kTabCardFace;
    PlaceTabs(_indexSelected);
  }
  LayOut();
  // Starts the record afresh with the tab now in front; ClickTab adds the others as they are
  // opened, and ClearSeenNewMarks reads it on hiding.
  seen_ = {kTabTypes[_indexSelected]};
  SetButtonsInteractable(false);
  ShowPreview(SelectedId(ThemeType::Background));
  FadeIn(kShowFadeSeconds, [this] {
    IsPopupInited = true;
    SetButtonsInteractable(true);
  });
}

void PopupTheme::OnCustomHide() {
  selectItemTheme_.Reset();
  orientationLayout_.Reset();
  DetachOrientation();
  ClearSeenNewMarks();
  GetNode().SetActive(false);
}

// Drops the same two subscriptions as OnCustomHide, so a popup disabled by another route does not
// go on reacting to controller events.
void PopupTheme::OnDisable() {
  selectItemTheme_.Reset();
  orientationLayout_.Reset();
  PopupBase::OnDisable();
}

bool PopupTheme::ClickClose() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupTheme(); });
}

// Covers both layouts, so turning the device during the fade does not bring up a layout whose
// buttons already work.
void PopupTheme::SetButtonsInteractable(bool interactable) {
  for (Layout& l : layouts_) {
    l.Close->SetInteractable(interactable);
    for (int i = 0; i < kTabs; ++i) l.Tabs->Tab(i).SetInteractable(interactable);
  }
}

// ---- layout ---------------------------------------------------------------------------

void PopupTheme::LayOut() {
  // The height callback may be unset, and a negative height counts as none; otherwise it would
  // enlarge the frames.
  const float banner = Context().BannerHeight ? std::max(0.0f, Context().BannerHeight()) : 0.0f;
  const board::OrientationDetectManager* orientation = Context().Orientation;
  const bool shortened = IsShownPortrait() && orientation != nullptr && IsAspect4x3Or3x2(orientation->CameraAspect());
  // The shorter portrait stays centred; the banner's height comes off the bottom.
  const float shortening = shortened ? kShortPotraitOffset : 0.0f;
  // With a banner of 100 on a shortened portrait, the height is 1560 - 100 - 250 = 1210 and the
  // top is 780 - 125 = 655. Without the banner the edges lie at 655 and -655; the banner then
  // lifts only the lower one, to -555.
  layouts_[0].Frame->SetSizeDelta({kPotrait.frame.x, kPotrait.frame.y - banner - shortening});
  layouts_[0].Frame->SetPosition({0, kPotrait.top - shortening / 2});
  layouts_[1].Frame->SetSizeDelta({kLandscape.frame.x, kLandscape.frame.y - banner});
  ReloadThumbnails();
}

// ---- thumbnails --------------------------------------------------------------------------

void PopupTheme::CreateThumbnails() {
  for (Layout& l : layouts_) {
    const Design& d = &l == &layouts_[0] ? kPotrait : kLandscape;
    for (Page& page : l.Pages) {
      const std::vector<ThemeData> rows = RowsOf(Context(), page.Type);
      const bool background = page.Type == ThemeType::Background;
      const Vec2 cell = background ? d.bgCell : d.cardCell;
      const int columns = background ? d.bgColumns : d.cardColumns;
      for (const ThemeData& row : rows) {
        ThemeItemView* item = pool_->SpawnItemPopup(page.Area->Content());
        if (item == nullptr) continue;
        item->Resize(cell);
        // No picture yet: the LayOut call that follows in OnCustomShow reloads every item with its
        // icon and marks.
        item->SetData(row, nullptr);
        // The tap itself marks nothing. The guarded action holds its own copy of the theme, so it
        // does not depend on the view's data, and the selected frame moves once OnSelectItemTheme
        // is notified.
        item->OnChosen = [this](const ThemeData& theme) {
          RunGuarded([this, theme] {
            if (ProgressionController* progression = Context().Progression) {
              progression->RequestSelectItemTheme(theme.Id, theme.Type);
            }
          });
        };
        page.Items.push_back(item);
      }
      // Division rounded up, so a partly filled row counts in full: 7 card faces in 3 columns give
      // (7 + 2) / 3 = 3 rows, and in portrait a length of 3 * (350 + 40) + 40 = 1210.
      const int rowsOfCells = (static_cast<int>(rows.size()) + columns - 1) / columns;
      page.Area->SetContentLength(rowsOfCells * (cell.y + d.gap) + d.gap);
    }
  }
}

namespace {

// Picks the small picture for a thumbnail by theme type. A null result is allowed: SetData then
// shows a plain tinted place instead.
engine::SpritePtr IconOf(content::SpriteManager* sprites, const ThemeData& theme) {
  if (sprites == nullptr) return nullptr;
  switch (theme.Type) {
    case ThemeType::Background: return sprites->GetSpriteIconBackground(theme.Id);
    case ThemeType::CardBack: return sprites->GetSpriteCardBack(theme.Id);
    case ThemeType::CardFace: return sprites->GetSpriteCardFaceIcon(theme.Id);
  }
  return nullptr;
}

}  // namespace

// Recomputes picture, selection, lock and NEW mark of every thumbnail from the model and the lists
// taken at the last show. It runs at the end of LayOut, so also on each orientation change.
void PopupTheme::ReloadThumbnails() {
  for (Layout& l : layouts_) {
    for (Page& page : l.Pages) {
      for (ThemeItemView* item : page.Items) {
        // A copy, because Data() refers to the very member that SetData overwrites.
        const ThemeData theme = item->Data();
        item->SetData(theme, IconOf(Context().Sprites, theme));
        item->SetSelected(theme.Id == SelectedId(theme.Type));
        item->SetLocked(!IsUnlocked(theme));
        item->SetNew(IsNew(theme));
      }
    }
  }
}

// The model's current choice for a type, or 0 when there is no model or the type is unknown.
int PopupTheme::SelectedId(ThemeType type) const {
  const GameModel* model = Context().Model;
  if (model == nullptr) return 0;
  switch (type) {
    case ThemeType::Background: return model->IdBackGroundSelected;
    case ThemeType::CardBack: return model->IdCardBackSelected;
    case ThemeType::CardFace: return model->IdCardFaceSelected;
  }
  return 0;
}

// Decides the veil only; taps do not ask it. Backgrounds and card faces count as open when their
// id is in the list handed to the popup, while card backs are checked against the player's level
// and are open when there is no model.
bool PopupTheme::IsUnlocked(const ThemeData& theme) const {
  auto held = [&](const std::vector<ThemeProfileData>& list) {
    return std::any_of(list.begin(), list.end(), [&](const ThemeProfileData& t) { return t.Id == theme.Id; });
  };
  // A theme that asks nothing is open whether or not it was ever handed out.
  if (theme.RequireUnlock.TypeUnlock == TypeUnlock::NONE) return true;
  switch (theme.Type) {
    case ThemeType::Background: return held(_listBgIds);
    case ThemeType::CardFace: return held(_listCardFaceIds);
    // No rule hands out card backs: the level the table asks for opens them.
    case ThemeType::CardBack: return !Context().Model || theme.ReCheckWithLevelNumber(Context().Model->LevelUser);
  }
  return true;
}

// Card backs have no profile list, so they are never new. For the other types the id must be
// listed and still carry the mark.
bool PopupTheme::IsNew(const ThemeData& theme) const {
  const std::vector<ThemeProfileData>* list = theme.Type == ThemeType::Background ? &_listBgIds
                                              : theme.Type == ThemeType::CardFace  ? &_listCardFaceIds
                                                                                   : nullptr;
  if (list == nullptr) return false;
  return std::any_of(list->begin(), list->end(), [&](const ThemeProfileData& t) { return t.Id == theme.Id && t.IsNew; });
}

// Works on the player's own lists in the model, not on the copies held here, and only for tabs in
// seen_. A background marked new keeps its mark if the player looked at card faces alone.
void PopupTheme::ClearSeenNewMarks() {
  GameModel* model = Context().Model;
  if (model == nullptr) return;
  bool changed = false;
  auto clear = [&changed](std::vector<ThemeProfileData>& list) {
    for (ThemeProfileData& t : list) {
      // Read before RemoveNew, which takes the mark away; afterwards there would be nothing left
      // to notice. Listeners are told only if at least one mark was really set.
      changed = changed || t.IsNew;
      t.RemoveNew();
    }
  };
  if (seen_.count(ThemeType::CardFace)) clear(model->ListCardFacePref);
  if (seen_.count(ThemeType::Background)) clear(model->ListBackGroundPref);
  if (changed && Context().Controller != nullptr) Context().Controller->NotifyOnRenewNotifyTheme();
}

// ---- selection and preview --------------------------------------------------------------

void PopupTheme::OnSelectItemTheme(int index, ThemeType type) {
  for (Layout& l : layouts_) {
    for (Page& page : l.Pages) {
      if (page.Type != type) continue;
      for (ThemeItemView* item : page.Items) item->SetSelected(item->Data().Id == index);
    }
  }
  if (type == ThemeType::Background) ShowPreview(index);
  // Cards dealt face down take the back the controller names.
  if (type == ThemeType::CardBack && Context().Controller != nullptr) Context().Controller->IdCardBackSelected = index;
}

void PopupTheme::ShowPreview(int idBackground) {
  content::SpriteManager* sprites = Context().Sprites;
  if (sprites == nullptr) return;
  _imgPreview->SetColor(Color::White());
  sprites->GetSpriteBackground(*_imgPreview, idBackground);
}

// ---- tabs --------------------------------------------------------------------------------

void PopupTheme::PlaceTabs(int index) {
  for (Layout& l : layouts_) {
    const float slide = (&l == &layouts_[0] ? kPotrait : kLandscape).slide;
    for (int i = 0; i < kTabs; ++i) {
      const float x = i == index ? 0.0f : (i < index ? -slide : slide);
      l.Pages[static_cast<std::size_t>(i)].Area->GetNode().SetPosition({x, 0});
    }
    l.Tabs->Select(index);
  }
}

void PopupTheme::ClickTab(int index) {
  if (index == _indexSelected || index < 0 || index >= kTabs) {
    // Puts both tab bars back on the current tab, so that a refused press leaves no bar
    // highlighting a page that is not shown.
    for (Layout& l : layouts_) l.Tabs->Select(_indexSelected);
    return;
  }
  if (!IsPopupInited || !IsOnTop()) {
    for (Layout& l : layouts_) l.Tabs->Select(_indexSelected);
    return;
  }
  // Finishes a slide still under way before starting the next; otherwise two tweens could pull the
  // same page to different places.
  for (engine::TweenHandle& t : tabTweens_) t.Complete();
  tabTweens_.clear();
  for (Layout& l : layouts_) {
    const float slide = (&l == &layouts_[0] ? kPotrait : kLandscape).slide;
    const float side = index > _indexSelected ? slide : -slide;
    Node* in = &l.Pages[static_cast<std::size_t>(index)].Area->GetNode();
    Node* out = &l.Pages[static_cast<std::size_t>(_indexSelected)].Area->GetNode();
    // The incoming page is first put on the side it should enter from, since it may be waiting on
    // the other. After going from tab 0 to 2, page 1 still waits at 1000; going from 2 to 1 it
    // must come in from -1000.
    in->SetPosition({side, 0});
    tabTweens_.push_back(Tweens().MoveX(in, 0.0f, kSlideSeconds).SetEase(Ease::Linear));
    tabTweens_.push_back(Tweens().MoveX(out, -side, kSlideSeconds).SetEase(Ease::Linear));
    l.Tabs->Select(index);
  }
  // Updated only after the loop, because both layouts need the old index to find the outgoing page
  // and the direction.
  _indexSelected = index;
  seen_.insert(kTabTypes[index]);
}

}  // namespace freecell::popups
