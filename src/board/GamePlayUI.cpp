/*
 * Builds the playing screen and keeps it in step with the game controller. Two full layouts,
 * portrait and landscape, are built up front, and rectGameplay_ points at the one being shown; the
 * free cells, foundations, piles and cards exist once and are reparented on a turn. Build has to
 * run before Start, because Start's subscriptions write into the nodes Build makes. Controller
 * events set the texts of both layouts, while geometry is applied to the shown one alone. A new
 * deal goes through RenewGamePlayUI into the BuildBoard routine, and later card moves come in
 * through FlyCard.
 */
#include "board/GamePlayUI.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "board/BoardViews.h"
#include "board/OrientationDetectManager.h"
#include "board/PoolManager.h"
#include "config/SettingConfigManager.h"
#include "content/SpriteManager.h"
#include "core/GameController.h"
#include "engine/DelayCall.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/Scene.h"
#include "engine/TextView.h"
#include "engine/XButton.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;
using engine::TextView;

namespace {

// Designed colours and sizes of the bars.
constexpr Color kBarColor{8, 32, 22, 170};
constexpr Color kCaptionColor{190, 220, 200, 255};
constexpr Color kNumberColor{255, 255, 255, 255};
constexpr Color kIconColor{240, 248, 240, 255};
constexpr Color kBadgeColor{220, 52, 52, 255};
constexpr float kCaptionFont = 34.0f;
constexpr float kNumberFont = 52.0f;
constexpr float kButtonCaptionFont = 30.0f;
constexpr float kIconSize = 96.0f;
constexpr float kBadgeSize = 52.0f;
constexpr float kBadgeFont = 30.0f;
constexpr float kCaptionHeight = 40.0f;
constexpr float kIconShareOfBar = 0.5f;      // a low landscape bar shrinks its icons
constexpr float kCaptionShareOfBar = 0.22f;
constexpr int kTopBarItems = 3;
constexpr int kBottomBarItems = 5;

// Top-left placement in the parent's rectangle (y down from the top edge).
void PlaceTopLeft(Node* node, const Rect& r) {
  // Anchor and pivot are both the top-left corner, so the position is simply the offset between
  // the two corners. Rect's y grows downwards and the node's grows upwards, hence the minus: a
  // rectangle at y 120 gets position y -120.
  node->SetAnchor({0, 1});
  node->SetPivot({0, 1});
  node->SetSizeDelta({r.width, r.height});
  node->SetPosition({r.x, -r.y});
}

TextView& AddText(Node* node, const std::string& text, float size, Color color) {
  auto& t = node->Add<TextView>(text, size, color);
  return t;
}

// Smallest rectangle around a group's cells. It is seeded with the first cell rather than a
// default Rect, so nothing but the cells can widen it.
Rect Union(const std::array<Rect, kCellCount>& cells) {
  Rect all = cells[0];
  for (const Rect& c : cells) all = all.Union(c);
  return all;
}

}  // namespace

// Asks for per-frame updates; Update does the resize check, the clock and the bottom bar's
// countdown.
GamePlayUI::GamePlayUI(BoardContext& context) : context_(context) { SetWantsUpdate(true); }

GamePlayUI::~GamePlayUI() = default;

// Without an orientation manager the aspect falls back to 16:9, so geometry can still be computed.
float GamePlayUI::Aspect() const {
  return context_.Orientation ? context_.Orientation->CameraAspect() : 16.0f / 9.0f;
}

bool GamePlayUI::IsSquarish() const { return IsAspect4x3Or3x2(Aspect()); }

// ---- building the layouts ---------------------------------------------------

void GamePlayUI::Build(Node* canvas, Node* backgroundCanvas) {
  // ComputeGeometry reads canvas_, and ApplyGeometry and Update both treat a null canvas_ as "not
  // built yet".
  canvas_ = canvas;
  Node* bg = backgroundCanvas->CreateChild("Background");
  bg->Stretch();
  imgBackground_ = &bg->Add<ImageView>();
  imgBackground_->SetFit(ImageView::Fit::Cover);

  BuildLayout(rectPotrait_, Orientation::POTRAIT, canvas);
  BuildLayout(rectLandscape_, Orientation::LANDSCAPE, canvas);

  // The free cells and foundations are fixed views that move between layouts.
  const Vec2 card{126, 176};
  // The views start under the portrait layout, which is the one shown first. The card size given
  // here is only a starting value: ApplyGeometry at the end of Build resizes every place view.
  for (int i = 0; i < kCellCount; ++i) {
    Node* f = rectPotrait_.RectFoundation->CreateChild("Foundation" + std::to_string(i));
    auto& fv = f->Add<PlaceView>(context_, PlaceView::Kind::Foundation, i);
    fv.Build(card);
    listFoundationView_[static_cast<std::size_t>(i)] = &fv;
  }
  for (int i = 0; i < kCellCount; ++i) {
    Node* s = rectPotrait_.RectEmptySlot->CreateChild("Slot" + std::to_string(i));
    auto& sv = s->Add<PlaceView>(context_, PlaceView::Kind::Slot, i);
    sv.Build(card);
    listSlotView_[static_cast<std::size_t>(i)] = &sv;
  }

  // A full-screen touchable node made after both layouts, so it lies over them. It is inactive
  // until DisableInput switches it on.
  disableInputTrans_ = canvas->CreateChild("DisableInput");
  disableInputTrans_->Stretch();
  disableInputTrans_->SetTouchable(true);
  disableInputTrans_->SetActive(false);

  // rectGameplay_ must be set and both view lists filled before ApplyGeometry, which dereferences
  // them without checks.
  rectLandscape_.Root->SetActive(false);
  rectGameplay_ = &rectPotrait_;
  ApplyGeometry();
}

void GamePlayUI::BuildLayout(RectGamePlay& rect, Orientation orientation, Node* canvas) {
  rect.Orientation = orientation;
  rect.Root = canvas->CreateChild(orientation == Orientation::POTRAIT ? "Potrait" : "Landscape");
  rect.Root->Stretch();

  // Created first, so everything added later lies above it and it gets the presses that land on
  // the empty table. Those toggle the bottom bar through ClickBackground.
  rect.BtnBg = rect.Root->CreateChild("BtnBg");
  rect.BtnBg->Stretch();
  rect.BtnBg->SetTouchable(true);
  auto& bgButton = rect.BtnBg->Add<engine::XButton>();
  bgButton.SetPressEffect(false);
  bgButton.AddListener([this](engine::XButton&) { ClickBackground(); });

  // The foundations, free cells and piles share this parent so that its one opacity group can fade
  // them together in ShowBoardCard. The bars and the drag board are outside it and keep their
  // opacity.
  Node* columns = rect.Root->CreateChild("Board");
  columns->Stretch();
  rect.ColumnGroup = &columns->Add<engine::OpacityGroup>();
  rect.RectFoundation = columns->CreateChild("RectFoundation");
  rect.RectEmptySlot = columns->CreateChild("RectEmptySlot");
  rect.RectContentPile = columns->CreateChild("RectContentPile");
  // Only the alignment is fixed here; cell size, spacing and column count depend on the canvas and
  // are set in LayOut.
  for (Node* group : {rect.RectFoundation, rect.RectEmptySlot, rect.RectContentPile}) {
    auto& grid = group->Add<engine::GridLayout>();
    grid.SetChildAlignment(engine::ChildAlignment::UpperLeft);
  }
  // A marker without size; LayOut puts it at the geometry's deal start.
  rect.PosStartTrans = rect.Root->CreateChild("PosStartTrans");
  rect.PosStartTrans->SetSizeDelta({0, 0});

  BuildTopBar(rect);
  BuildBottomBar(rect);

  // Made last, so what hangs here is drawn over the columns and both bars of this layout.
  rect.RectDragBoard = rect.Root->CreateChild("RectDragBoard");
  rect.RectDragBoard->Stretch();
}

void GamePlayUI::BuildTopBar(RectGamePlay& rect) {
  rect.RectTopBar = rect.Root->CreateChild("RectTopBar");
  rect.RectTopBar->Add<ImageView>(nullptr, kBarColor);
  const char* captions[kTopBarItems] = {"SCORE", "TIME", "MOVES"};
  // Pointers to the layout's fields, so that one loop can build the three items and store each
  // number's text view where it belongs.
  TextView** numbers[kTopBarItems] = {&rect.TxtScore, &rect.TxtTimer, &rect.TxtMove};
  const char* initial[kTopBarItems] = {"0", "00:00", "0"};
  for (int i = 0; i < kTopBarItems; ++i) {
    Node* item = rect.RectTopBar->CreateChild(captions[i]);
    // Item i covers the i-th third of the bar: TIME, at i = 1, runs from 1/3 to 2/3. The cast
    // matters, since integer division would give 0 for every left edge.
    item->SetAnchors({static_cast<float>(i) / kTopBarItems, 0}, {static_cast<float>(i + 1) / kTopBarItems, 1});
    item->SetSizeDelta({0, 0});
    Node* caption = item->CreateChild("Caption");
    caption->SetAnchors({0, 0.62f}, {1, 1});
    caption->SetSizeDelta({0, 0});
    AddText(caption, captions[i], kCaptionFont, kCaptionColor);
    Node* number = item->CreateChild("Number");
    number->SetAnchors({0, 0}, {1, 0.66f});
    number->SetSizeDelta({0, 0});
    auto& t = AddText(number, initial[i], kNumberFont, kNumberColor);
    t.SetBold(true);
    *numbers[i] = &t;
  }
}

void GamePlayUI::BuildBottomBar(RectGamePlay& rect) {
  rect.RectBottomBar = rect.Root->CreateChild("RectBottomBar");
  rect.RectBottomBar->Add<ImageView>(nullptr, kBarColor);
  rect.RectBottomBar->SetTouchable(true);  // a press between buttons is not a press on the table
  // One row per button: its texts and icon, the layout field that receives it and the method a
  // click calls. The order of the rows is the order on screen, left to right.
  struct ButtonSpec {
    const char* name;
    const char* caption;
    const char* icon;
    engine::XButton** slot;
    void (GamePlayUI::*click)();
  };
  const ButtonSpec specs[kBottomBarItems] = {
      {"BtnUndo", "UNDO", "IconUndo", &rect.BtnUndo, &GamePlayUI::ClickUndo},
      {"BtnHint", "HINT", "IconHint", &rect.BtnHint, &GamePlayUI::ClickHintGame},
      {"BtnSetting", "SETTINGS", "IconSettings", &rect.BtnSetting, &GamePlayUI::ClickSetting},
      {"BtnPlay", "PLAY", "IconPlay", &rect.BtnPlay, &GamePlayUI::ClickPlayGame},
      {"BtnGoals", "GOALS", "IconGoals", &rect.BtnGoals, &GamePlayUI::ClickGoal},
  };
  for (int i = 0; i < kBottomBarItems; ++i) {
    const ButtonSpec& entry = specs[i];
    Node* b = rect.RectBottomBar->CreateChild(entry.name);
    // Each button takes a fifth of the bar's width; HINT, at i = 1, spans 0.2 to 0.4.
    b->SetAnchors({static_cast<float>(i) / kBottomBarItems, 0}, {static_cast<float>(i + 1) / kBottomBarItems, 1});
    b->SetSizeDelta({0, 0});
    b->SetTouchable(true);
    auto& button = b->Add<engine::XButton>();
    Node* icon = b->CreateChild("Icon");
    icon->SetAnchor({0.5f, 0.62f});
    icon->SetSizeDelta({kIconSize, kIconSize});
    auto& iconImage = icon->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui(entry.icon) : nullptr, kIconColor);
    iconImage.SetFit(ImageView::Fit::PreserveAspect);
    Node* caption = b->CreateChild("Caption");
    caption->SetAnchors({0, 0.04f}, {1, 0.04f});
    caption->SetPivot({0.5f, 0});
    caption->SetSizeDelta({0, kCaptionHeight});
    auto& text = AddText(caption, entry.caption, kButtonCaptionFont, kNumberColor);
    // ClickPlayGame has two meanings, so this caption is kept in order to switch it between PLAY
    // and COMPLETE.
    if (entry.slot == &rect.BtnPlay) rect.TxtBtnPlay = &text;
    *entry.slot = &button;
    // Copied out of the table because `specs` is a local that is gone by the time the listener
    // runs. The listener refills the countdown before calling the method, so using a button keeps
    // the bar from hiding under the player's finger.
    auto click = entry.click;
    button.AddListener([this, click](engine::XButton&) {
      showBottomBarDuration_ = kShowBottomBarCd;
      (this->*click)();
    });
    // The badge sits on the top-right corner of the goals icon and stays hidden until
    // OnUpdateGoalDone reports a count above zero.
    if (entry.slot == &rect.BtnGoals) {
      rect.ObjNotifyGoal = icon->CreateChild("NotifyGoal");
      rect.ObjNotifyGoal->SetAnchor({1, 1});
      rect.ObjNotifyGoal->SetSizeDelta({kBadgeSize, kBadgeSize});
      rect.ObjNotifyGoal->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("Coin") : nullptr, kBadgeColor);
      Node* n = rect.ObjNotifyGoal->CreateChild("Count");
      n->Stretch();
      rect.TxtNotifyGoal = &AddText(n, "0", kBadgeFont, kNumberColor);
      rect.TxtNotifyGoal->SetBold(true);
      rect.ObjNotifyGoal->SetActive(false);
    }
  }
  // Added after the buttons so that it covers them; while active it takes their presses.
  // BlockBottomBoard switches it.
  rect.BlockBottom = rect.RectBottomBar->CreateChild("BlockBottom");
  rect.BlockBottom->Stretch();
  rect.BlockBottom->SetTouchable(true);
  rect.BlockBottom->SetActive(false);
}

// ---- geometry ---------------------------------------------------------------

BoardGeometry GamePlayUI::ComputeGeometry(bool portrait) const {
  // Needs canvas_ and the tuning to be set. The card size is looked up per orientation and aspect,
  // and everything else follows from it and the canvas size.
  return ComputeBoardGeometry(canvas_->Size(), context_.Tuning->GetSizeCard(portrait, Aspect()), Aspect(), BoardStyle{},
                              portrait ? BoardOrientation::Portrait : BoardOrientation::Landscape);
}

void GamePlayUI::LayOut(RectGamePlay& rect, const BoardGeometry& g) {
  const bool portrait = rect.Orientation == Orientation::POTRAIT;
  const Vec2 card = g.card;

  // Each bar is stretched along its own edge, so a width delta of 0 means the full canvas width
  // and only the height comes from the geometry.
  rect.RectTopBar->SetAnchors({0, 1}, {1, 1});
  rect.RectTopBar->SetPivot({0.5f, 1});
  rect.RectTopBar->SetSizeDelta({0, g.topBar.height});
  rect.RectBottomBar->SetAnchors({0, 0}, {1, 0});
  rect.RectBottomBar->SetPivot({0.5f, 0});
  rect.RectBottomBar->SetSizeDelta({0, g.bottomBar.height});
  // A hidden bar must keep its hidden offset when the layout is redone, or a resize would bring it
  // back into view. The offset differs between the two layouts.
  rect.RectBottomBar->SetPosition({0, isShowingBottomBar_ ? 0.0f
                                                          : (portrait ? kBottomBarHiddenPotrait
                                                                      : kBottomBarHiddenLandscape)});

  // The two cell groups keep their designed places; which views they hold
  // depends on the free-cell side.
  const Rect left = Union(g.foundationGroup);
  const Rect right = Union(g.emptySlotGroup);
  PlaceTopLeft(rect.RectFoundation, left);
  PlaceTopLeft(rect.RectEmptySlot, right);
  for (Node* group : {rect.RectFoundation, rect.RectEmptySlot}) {
    auto* grid = group->Get<engine::GridLayout>();
    // Both groups use the foundation group's gap. It is the start of the second cell minus the end
    // of the first: cells at x 20 and 152 with a width of 126 give 152 - 146 = 6. Portrait sets
    // the cells in one row, landscape in one column, so there the gap is measured in y.
    grid->SetCellSize(card);
    if (portrait) {
      grid->SetConstraint(engine::GridLayout::Constraint::FixedColumns, kCellCount);
      grid->SetSpacing({g.foundationGroup[1].x - g.foundationGroup[0].MaxX(), 0});
    } else {
      grid->SetConstraint(engine::GridLayout::Constraint::FixedColumns, 1);
      grid->SetSpacing({0, g.foundationGroup[1].y - g.foundationGroup[0].MaxY()});
    }
  }
  const Rect& c0 = g.columns[0];
  const Rect& c7 = g.columns[kColumnCount - 1];
  // The pile area runs from the left edge of the first column to the right edge of the last. With
  // the same cell width and gap as the geometry, the grid then puts each pile view on its computed
  // column.
  PlaceTopLeft(rect.RectContentPile, {c0.x, c0.y, c7.MaxX() - c0.x, c0.height});
  auto* piles = rect.RectContentPile->Get<engine::GridLayout>();
  piles->SetCellSize(c0.Size());
  piles->SetSpacing({g.columns[1].x - c0.MaxX(), 0});
  piles->SetConstraint(engine::GridLayout::Constraint::FixedColumns, kColumnCount);

  PlaceTopLeft(rect.PosStartTrans, {g.dealStart.x, g.dealStart.y, 0, 0});
  // Icons and captions shrink with a low bar. At a height of 120 the icon is min(96, 60) = 60 and
  // the font min(30, 26.4) = 26.4, which gives a caption box of 26.4 * 40 / 30 = 35.2. From a
  // height of 192 up, both have their full size.
  const float icon = std::min(kIconSize, g.bottomBar.height * kIconShareOfBar);
  const float captionFont = std::min(kButtonCaptionFont, g.bottomBar.height * kCaptionShareOfBar);
  for (std::size_t i = 0; i < rect.RectBottomBar->ChildCount(); ++i) {
    Node* button = rect.RectBottomBar->Child(i);
    // BlockBottom is a child of the bar too and has neither an icon nor a caption, so both lookups
    // are checked for null.
    if (Node* n = button->Find("Icon")) n->SetSizeDelta({icon, icon});
    if (Node* n = button->Find("Caption")) {
      n->SetSizeDelta({0, captionFont * kCaptionHeight / kButtonCaptionFont});
      n->Get<TextView>()->SetFontSize(captionFont);
    }
  }
}

// Recomputes the geometry and pushes it into the shown layout, the place views, the piles and the
// cards. The other layout is left as it is, because a turn calls this again after switching
// rectGameplay_.
void GamePlayUI::ApplyGeometry() {
  if (canvas_ == nullptr) return;
  // Remembered so that Update runs this again only when the canvas size really changes.
  lastCanvasSize_ = canvas_->Size();
  geometry_ = ComputeGeometry(IsPortraitShown());
  LayOut(*rectGameplay_, geometry_);
  const Vec2 card = CardSize();
  for (PlaceView* v : listSlotView_) v->Resize(card);
  for (PlaceView* v : listFoundationView_) v->Resize(card);
  if (context_.Pool) {
    for (PileView* p : context_.Pool->ListPileViewUsing()) p->ReloadContent();
    // A card's stacked card takes its cell size, so both follow the new card size.
    for (const auto* list : {&context_.Pool->ListCardViewUsing(), &context_.Pool->ListCardFakeViewUsing()}) {
      for (CardView* c : *list) {
        c->GetNode().SetSizeDelta(card);
        if (auto* grid = c->GetNode().Get<engine::GridLayout>()) grid->SetCellSize(card);
      }
    }
  }
  // Lays the scene out at once, so positions read right after this already follow the new sizes.
  if (GetScene()) GetScene()->UpdateLayout();
}

// ---- the deal ------------------------------------------------------------------

void GamePlayUI::Start() {
  // Score and moves go to both layouts, so the one that is not shown has the right numbers when
  // the screen turns.
  GameController& c = *context_.Controller;
  subscriptions_.emplace_back(c.OnScoreChange, [this](int score) {
    ForEachLayout([&](RectGamePlay& r) { r.TxtScore->SetText(FormatThousands(score)); });
  });
  subscriptions_.emplace_back(c.OnMoveChange, [this](int moves) {
    ForEachLayout([&](RectGamePlay& r) { r.TxtMove->SetText(FormatThousands(moves)); });
  });
  subscriptions_.emplace_back(c.OnOrientationChange, [this](Orientation o) { OnOrientationChange(o); });
  subscriptions_.emplace_back(c.OnFreeCellLocationChange,
                              [this](FreeCellLocation location) { ChangeFreecellLocation(location); });
  subscriptions_.emplace_back(c.OnUpdateGoalDone, [this](int n) {
    ForEachLayout([&](RectGamePlay& r) {
      r.ObjNotifyGoal->SetActive(n > 0);
      r.TxtNotifyGoal->SetText(std::to_string(n));
    });
  });
  // After a cancelled auto-complete the play button offers to finish the game instead;
  // ClickPlayGame makes the same distinction through the controller's flag.
  subscriptions_.emplace_back(c.OnCancelAutoComplete, [this](bool cancelled) {
    ForEachLayout([&](RectGamePlay& r) { r.TxtBtnPlay->SetText(cancelled ? "COMPLETE" : "PLAY"); });
  });
  // First init: the views already hang under the portrait layout, so nothing is moved and no
  // delayed spacing is queued.
  ChangeToPotrait(true);
}

void GamePlayUI::ForEachLayout(const std::function<void(RectGamePlay&)>& fn) {
  fn(rectPotrait_);
  fn(rectLandscape_);
}

// Puts the texts and the clock back to a fresh game. Passing the bar's current state to
// ShowBottomBar leaves it where it is, but restarts the countdown if it is showing.
void GamePlayUI::RenewUI() {
  ForEachLayout([](RectGamePlay& r) {
    r.TxtBtnPlay->SetText("PLAY");
    r.TxtMove->SetText("0");
    r.TxtScore->SetText("0");
    r.TxtTimer->SetText("00:00");
  });
  timePlaying_ = 0.0f;
  ShowBottomBar(isShowingBottomBar_);
}

// Starts a deal from the controller's live board. Input is blocked first, and BuildBoard does not
// lift that block itself.
void GamePlayUI::RenewGamePlayUI(const DeckData& /*deck: the controller's live board is built*/,
                                 std::function<void()> onDealAnimationEnded) {
  RenewUI();
  DisableInput(true);
  // A deal still being laid out or flying in is cut short: its build stops
  // and every flight lands at once before the views go back to the pool.
  StopAllRoutines();
  if (Loop()) Tweens().CompleteAll();
  StartRoutine(BuildBoard(std::move(onDealAnimationEnded)));
}

engine::Routine GamePlayUI::BuildBoard(std::function<void()> onDealAnimationEnded) {
  co_await engine::NextFrame{};
  GameController& c = *context_.Controller;
  PoolManager& pool = *context_.Pool;
  c.SetCanUseItem(false);
  // Cards go back before piles, since the card nodes hang below the pile nodes.
  pool.DespawnAllCardView();
  pool.DespawnAllPileView();
  const DeckData& live = c.Board().DeckData;
  // Every pile needs its view before the first card is added, because the loop below walks the
  // pool's spawned piles.
  for (const PileData& pile : live.ListPile) {
    PileView* view = pool.SpawnPileView(rectGameplay_->RectContentPile);
    view->InitPileView(pile.Id);
  }
  std::size_t longest = 0;
  for (const PileData& pile : live.ListPile) longest = std::max(longest, pile.ListCardInPile.size());
  // Cards are made row by row across the piles, so a card exists before the one that is stacked on
  // it. With piles of 7 and 6 cards, `longest` is 7 and the last row adds a card to the longer
  // piles only.
  for (std::size_t row = 0; row < longest; ++row) {
    for (PileView* view : pool.ListPileViewUsing()) {
      const PileData* pile = live.FindPile(view->Id);
      if (pile != nullptr && pile->ListCardInPile.size() > row) view->InitCard(static_cast<int>(row));
    }
  }
  isSharingCard_ = true;
  // Spacing is set before the cards appear, followed by a frame's wait, so that the deal starts
  // from the final spacing.
  ReloadPaddingAllPile();
  co_await engine::NextFrame{};
  bool dealt = false;
  co_await pool.IAppearCard([&dealt] { dealt = true; });
  co_await engine::Until{[&dealt] { return dealt; }};
  // A short pause after the deal. Then the caller's callback comes first, OnBoardReady second, and
  // the piles are recalculated last.
  co_await engine::Seconds{kReadyDelay};
  isSharingCard_ = false;
  if (onDealAnimationEnded) onDealAnimationEnded();
  if (OnBoardReady) OnBoardReady();
  c.RequestRecaculatePile();
}

void GamePlayUI::DisableInput(bool isDisabled) {
  isInputDisabled_ = isDisabled;
  if (disableInputTrans_) {
    disableInputTrans_->SetActive(isDisabled);
    // Moved to the end again on every call, so it also covers nodes added to the canvas since the
    // last one.
    disableInputTrans_->SetAsLastSibling();
  }
}

void GamePlayUI::SetCardsTouchable(bool isTouchable) {
  for (CardView* card : context_.Pool->ListCardViewUsing()) {
    // A card is touchable only if the deck knows it and it is not on a foundation; those two cases
    // stay untouchable even when the caller passes true.
    const CardData* data = context_.Controller->Board().DeckData.FindCard(card->Id);
    card->Interacterble(isTouchable && data != nullptr && data->Location != CardLocation::InFoundation);
  }
}

void GamePlayUI::ChangeBg(int idBackground) {
  if (context_.Sprites == nullptr) return;
  // A sprite can come back in two ways: returned right away, or handed to the callback. Either one
  // replaces the background, and a null from either leaves the current picture in place.
  engine::SpritePtr now = context_.Sprites->GetSpriteBackground(
      [this](const engine::SpritePtr& sprite) {
        if (sprite) imgBackground_->SetSprite(sprite);
      },
      idBackground);
  if (now) imgBackground_->SetSprite(now);
}

void GamePlayUI::PlayCinematicWin(std::function<void()> onEnded) {
  // Stops Update from asking for the time, so the clock freezes at the win. The delay below equals
  // the fade time, so onEnded comes as the board has faded out.
  isGameStarted_ = false;
  ShowBoardCard(false);
  // The win cinematic is a later screen; the board fades and the game goes on.
  Delays().DelayAction(kBoardFadeSeconds, [onEnded = std::move(onEnded)] {
    if (onEnded) onEnded();
  });
}

// ---- spacing ------------------------------------------------------------------

void GamePlayUI::ReloadPaddingAllPile() {
  for (const PileData& pile : context_.Controller->Board().DeckData.ListPile) ReloadPaddingPile(pile.Id);
}

void GamePlayUI::ReloadPaddingPile(int idPile) {
  GameController& c = *context_.Controller;
  const PileData* pile = c.Board().DeckData.FindPile(idPile);
  if (pile == nullptr) return;
  const int n = pile->Size();
  const int k = pile->GetTotalCardOpen();
  const PileView* view = GetPileView(idPile);
  // Scaling needs both a pile of at least TotalCardCanScale cards and a view that is marked
  // scaled; a pile without a view counts as unscaled.
  const bool scaled = n >= context_.Tuning->TotalCardCanScale && view != nullptr && view->IsScaled;
  std::vector<int> ids;
  // The ids are copied first, so the loop does not depend on the pile staying unchanged while
  // listeners react to the notifications.
  for (const CardData* card : pile->ListCardInPile) ids.push_back(card->ID);
  for (int id : ids) c.NotifyOnScaleCardChange(id, scaled, k);
}

// ---- counters and bars --------------------------------------------------------

void GamePlayUI::Update(float deltaTime) {
  // The size is compared every frame, before the pause check, so a resize is followed even while
  // the game is paused.
  if (canvas_ != nullptr && canvas_->Size() != lastCanvasSize_) ApplyGeometry();
  if (GetInput().BackPressed()) Log::Info("Back pressed: the exit popup is not part of this build");
  if (isGamePaused_) return;
  if (isGameStarted_ && context_.Controller != nullptr) {
    // The controller owns the time; this only shows what it returns and adds up nothing itself.
    timePlaying_ = context_.Controller->RequestUpdateTime();
    const std::string text = FormatClock(timePlaying_);
    ForEachLayout([&](RectGamePlay& r) { r.TxtTimer->SetText(text); });
  }
  // The bar hides by itself in portrait only. In landscape it stays until something calls
  // ShowBottomBar(false), such as a press on the table.
  if (IsPortraitShown() && isShowingBottomBar_) {
    showBottomBarDuration_ -= deltaTime;
    if (showBottomBarDuration_ <= 0.0f) ShowBottomBar(false);
  }
}

void GamePlayUI::ShowBottomBar(bool show) {
  // Ends a slide still under way, so that two tweens never move the bar at once and the old end
  // position is not applied after the new one.
  tweenMoveBottom_.Complete();
  isShowingBottomBar_ = show;
  const float hidden = IsPortraitShown() ? kBottomBarHiddenPotrait : kBottomBarHiddenLandscape;
  const float to = show ? 0.0f : hidden;
  if (show) showBottomBarDuration_ = kShowBottomBarCd;
  // Without a frame loop there is no tween, but the stored flag still decides the bar's place at
  // the next LayOut.
  if (!Loop()) return;
  tweenMoveBottom_ = Tweens()
                         .MoveY(rectGameplay_->RectBottomBar, to, kBarSlideSeconds)
                         .SetEase(engine::Ease::OutCirc)
                         .OnComplete([this, to] {
                           // Once the slide ends, both layouts' bars get the same position, so the
                           // layout not shown agrees with the new state.
                           ForEachLayout([to](RectGamePlay& r) { r.RectBottomBar->SetPosition({0, to}); });
                         });
}

void GamePlayUI::ShowTopBar(bool isShown) {
  tweenMoveTopBar_.Complete();
  const float from = isShown ? kTopBarHidden : 0.0f;
  const float to = isShown ? 0.0f : kTopBarHidden;
  RectGamePlay& other = IsPortraitShown() ? rectLandscape_ : rectPotrait_;
  // The layout not shown jumps straight to the end position, while the shown one is set to the
  // opposite end and slides from there.
  other.RectTopBar->SetPosition({0, to});
  rectGameplay_->RectTopBar->SetPosition({0, from});
  if (!Loop()) return;
  tweenMoveTopBar_ =
      Tweens().MoveY(rectGameplay_->RectTopBar, to, kTopBarSlideSeconds).SetEase(engine::Ease::OutCirc);
}

void GamePlayUI::ShowBoardCard(bool show) {
  // Showing takes effect at once; hiding is a fade and needs the frame loop.
  ForEachLayout([this, show](RectGamePlay& r) {
    if (show) {
      r.ColumnGroup->SetOpacity(1.0f);
    } else if (Loop()) {
      Tweens().Fade(r.ColumnGroup, 0.0f, kBoardFadeSeconds).SetEase(engine::Ease::OutCirc);
    }
  });
}

void GamePlayUI::BlockBottomBoard(bool isBlocked) {
  ForEachLayout([isBlocked](RectGamePlay& r) { r.BlockBottom->SetActive(isBlocked); });
}

void GamePlayUI::ClickUndo() { context_.Controller->RequestUndo(); }
void GamePlayUI::ClickHintGame() { context_.Controller->RequestHint(true); }
void GamePlayUI::ClickSetting() { Log::Info("RequestShowPoupSetting: the settings popup is not part of this build"); }
void GamePlayUI::ClickGoal() { Log::Info("RequestShowPopupGoal: the goals popup is not part of this build"); }

void GamePlayUI::ClickPlayGame() {
  // The button reads COMPLETE in this state, so the click resumes the auto-complete.
  if (context_.Controller->IsCancelAutoComplete) {
    context_.Controller->ShowAutoCompleteAnim();
    return;
  }
  Log::Info("RequestShowPopupPlay: the play popup is not part of this build");
}

void GamePlayUI::ClickBackground() {
  // While auto-complete is running, presses on the table leave the bar alone.
  if (context_.Controller->Board().IsActiveAutoComplete) return;
  ShowBottomBar(!isShowingBottomBar_);
}

// ---- flights --------------------------------------------------------------------

PileView* GamePlayUI::GetPileView(int idPile) const { return context_.Pool->GetPileViewSpawned(idPile); }

PlaceView* GamePlayUI::GetSlotView(int idSlot) const {
  // Searches by the view's own id, not by its place in the list; an unknown id gives null.
  for (PlaceView* v : listSlotView_) {
    if (v->Id() == idSlot) return v;
  }
  return nullptr;
}

PlaceView* GamePlayUI::GetFoundationView(int idFoundation) const {
  for (PlaceView* v : listFoundationView_) {
    if (v->Id() == idFoundation) return v;
  }
  return nullptr;
}

Node* GamePlayUI::GetContentSlotView(int idSlot) const {
  PlaceView* v = GetSlotView(idSlot);
  return v ? v->Content() : nullptr;
}

// Finds the node a card will hang under when its flight ends. The result is null for BackToPlace,
// for an unknown target and for a pile that has no view.
Node* GamePlayUI::FlightDestination(const CardFlight& flight) const {
  const DeckData& deck = context_.Controller->Board().DeckData;
  switch (flight.Kind) {
    case FlightKind::ToSlot:
    case FlightKind::UndoToSlot: return GetContentSlotView(flight.IdTarget);
    case FlightKind::ToFoundation: {
      PlaceView* f = GetFoundationView(flight.IdTarget);
      return f ? f->Content() : nullptr;
    }
    case FlightKind::ToPile:
    case FlightKind::UndoToPile: {
      const PileData* pile = deck.FindPile(flight.IdTarget);
      PileView* view = GetPileView(flight.IdTarget);
      if (pile == nullptr || view == nullptr) return nullptr;
      // The index is read from the deck, so the move must already be recorded there when the
      // flight starts. Cards are nested: one at index 3 goes under the node of the card at index
      // 2, and the bottom card goes under the pile itself.
      const int index = pile->IndexOf(flight.IdCard);
      if (index <= 0) return view->LayoutParent();
      CardView* below = context_.Pool->GetCardViewSpawned(pile->ListCardInPile[static_cast<std::size_t>(index - 1)]->ID);
      // If the card below has no view, the pile's own parent node is used instead.
      return below ? &below->GetNode() : view->LayoutParent();
    }
    case FlightKind::BackToPlace: return nullptr;
  }
  return nullptr;
}

void GamePlayUI::FlyCard(const CardFlight& flight, std::function<void()> onArrived) {
  CardView* card = context_.Pool->GetCardViewSpawned(flight.IdCard);
  // onArrived is still called, so a caller waiting for the landing can carry on without the view.
  if (card == nullptr) {
    Log::Error("No card view for card " + std::to_string(flight.IdCard) + "; the flight lands at once");
    if (onArrived) onArrived();
    return;
  }
  card->Fly(flight, FlightDestination(flight), std::move(onArrived));
}

void GamePlayUI::ShakeCard(int idCard, std::function<void()> onEnded) {
  CardView* card = context_.Pool->GetCardViewSpawned(idCard);
  // As with a missing flight card, the callback still runs so that the caller is not left waiting.
  if (card == nullptr) {
    if (onEnded) onEnded();
    return;
  }
  card->Shake(std::move(onEnded));
}

// ---- orientation and free-cell side ---------------------------------------------

void GamePlayUI::OnOrientationChange(Orientation) {
  // The cinematic and the hints are ended before any view changes its parent.
  context_.Controller->RequestEndCinematic();
  context_.Pool->StopAllHint();
  // The event's argument is ignored; the manager's current orientation decides, with portrait
  // assumed when there is no manager. A value that is neither portrait nor landscape, or that
  // matches what is shown, changes nothing.
  const int current = context_.Orientation ? context_.Orientation->CurrentOrientation()
                                           : OrientationDetectManager::kScreenPortrait;
  if (current == OrientationDetectManager::kScreenLandscape) {
    if (IsPortraitShown()) ChangeToLandscape(false);
  } else if (current == OrientationDetectManager::kScreenPortrait) {
    if (!IsPortraitShown()) ChangeToPotrait(false);
  }
}

void GamePlayUI::MoveViews(RectGamePlay& from, RectGamePlay& to) {
  if (to.Orientation == Orientation::NONE) return;
  const std::pair<Node*, Node*> pairs[] = {{from.RectFoundation, to.RectFoundation},
                                           {from.RectEmptySlot, to.RectEmptySlot},
                                           {from.RectContentPile, to.RectContentPile}};
  for (auto [a, b] : pairs) {
    // The children are collected first because SetParent takes them out of the list being walked.
    // Positions are then cleared, as the new parent's grid places them.
    std::vector<Node*> children;
    for (std::size_t i = 0; i < a->ChildCount(); ++i) children.push_back(a->Child(i));
    for (Node* child : children) {
      child->SetParent(b);
      child->SetPosition({0, 0});
    }
  }
  // Whatever is in the air stays on top of the shown layout.
  std::vector<Node*> flying;
  for (std::size_t i = 0; i < from.RectDragBoard->ChildCount(); ++i) flying.push_back(from.RectDragBoard->Child(i));
  for (Node* n : flying) n->SetParent(to.RectDragBoard, true);
}

void GamePlayUI::ChangeToPotrait(bool isFirstInit) {
  RectGamePlay& from = rectLandscape_;
  rectLandscape_.Root->SetActive(false);
  rectPotrait_.Root->SetActive(true);
  // rectGameplay_ has to change before ApplyGeometry, which lays out whatever it points at, and
  // the views are moved first so that they are arranged in their new groups.
  rectGameplay_ = &rectPotrait_;
  if (!isFirstInit) MoveViews(from, rectPotrait_);
  ApplyGeometry();
  if (!isFirstInit && Loop()) {
    // The spacing is reloaded a little after the turn instead of inside it, and the bottom bar is
    // brought back with a full countdown.
    Delays().DelayAction(kSpacingAfterTurnDelay, [this] {
      context_.Controller->RequestReloadPaddingAllPile();
      ShowBottomBar(true);
    });
  }
}

// The mirror image of ChangeToPotrait; a change to the order of steps in one belongs in the other
// as well.
void GamePlayUI::ChangeToLandscape(bool isFirstInit) {
  RectGamePlay& from = rectPotrait_;
  rectPotrait_.Root->SetActive(false);
  rectLandscape_.Root->SetActive(true);
  rectGameplay_ = &rectLandscape_;
  if (!isFirstInit) MoveViews(from, rectLandscape_);
  ApplyGeometry();
  if (!isFirstInit && Loop()) {
    Delays().DelayAction(kSpacingAfterTurnDelay, [this] {
      context_.Controller->RequestReloadPaddingAllPile();
      ShowBottomBar(true);
    });
  }
}

void GamePlayUI::ChangeFreecellLocation(FreeCellLocation location) {
  freeCellLocation_ = location;
  // The group nodes stand for places, not contents: with LEFT the free cells go into
  // RectFoundation and the foundations into RectEmptySlot, otherwise the other way round.
  // MoveViews carries each group's children to the group of the same name, so the chosen side
  // survives a turn.
  Node* slotsGo = location == FreeCellLocation::LEFT ? rectGameplay_->RectFoundation : rectGameplay_->RectEmptySlot;
  Node* foundationsGo =
      location == FreeCellLocation::LEFT ? rectGameplay_->RectEmptySlot : rectGameplay_->RectFoundation;
  for (PlaceView* v : listSlotView_) v->GetNode().SetParent(slotsGo);
  for (PlaceView* v : listFoundationView_) v->GetNode().SetParent(foundationsGo);
  if (GetScene()) GetScene()->UpdateLayout();
}

}  // namespace freecell::board
