/*
 * Runs the board screen: it builds a portrait and a landscape layout side by side under one
 * canvas, shows one at a time through rectGameplay_, and moves a single set of card, column and
 * place views between them. Build must come first, then Start, which subscribes to the rules'
 * events; from then on the controller's events and calls drive counters, flights and turns, while
 * clicks go back to the controller or the menus. A deal runs as a routine that fills the columns
 * from the controller's live deck and then flies the cards in. Update keeps the clock, the bar's
 * timer, the back key and the canvas size current.
 */
#include "board/screen/GamePlayUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Log.h"
#include "board/CinematicPlayer.h"
#include "board/hints/HintDisplay.h"
#include "board/layout/Labels.h"
#include "board/orientation/OrientationDetectManager.h"
#include "board/pools/PoolManager.h"
#include "board/pools/ViewTemplates.h"
#include "board/screen/BoardMenuPort.h"
#include "board/sound/SoundManager.h"
#include "board/views/CardView.h"
#include "board/views/PileView.h"
#include "board/views/PlaceView.h"
#include "config/SettingConfigManager.h"
#include "content/SpriteManager.h"
#include "core/GameController.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/XButton.h"
#include "engine/time/DelayCall.h"
#include "engine/time/FrameLoop.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;

namespace {

// Top-left placement in the parent's rectangle (y down from the top edge).
void PlaceTopLeft(Node* node, const Rect& r) {
  // Anchor and pivot both sit on the parent's top-left corner, so a node offset is measured from
  // there. Node y runs upwards while the geometry's y runs down, hence the minus sign: a rect at y
  // 130 is placed at -130.
  node->SetAnchor({0, 1});
  node->SetPivot({0, 1});
  node->SetSizeDelta({r.width, r.height});
  node->SetPosition({r.x, -r.y});
}

// The smallest rect around the four cells. It starts from the first cell and not from an empty
// rect, which would otherwise pull the origin into the result.
Rect Union(const std::array<Rect, kCellCount>& cells) {
  Rect all = cells[0];
  for (const Rect& c : cells) all = all.Union(c);
  return all;
}

}  // namespace

// Update holds the clock, the bar's countdown, the back key and the check for a resized canvas, so
// the view asks for frames from the start.
GamePlayUI::GamePlayUI(BoardContext& context) : context_(context) { SetWantsUpdate(true); }

GamePlayUI::~GamePlayUI() = default;

// Without an orientation manager the geometry is worked out for a 16:9 screen.
float GamePlayUI::Aspect() const {
  return context_.Orientation ? context_.Orientation->CameraAspect() : 16.0f / 9.0f;
}

// ---- building the layouts ---------------------------------------------------

void GamePlayUI::Build(Node* canvas, Node* backgroundCanvas) {
  canvas_ = canvas;
  Node* bg = backgroundCanvas->CreateChild("Background");
  bg->Stretch();
  imgBackground_ = &bg->Add<ImageView>();
  imgBackground_->SetFit(ImageView::Fit::Cover);

  // Both layouts exist for the whole run, so a turn only reparents views and switches roots. Their
  // order on the canvas matters little, as one root is on at a time.
  BuildLayout(rectPotrait_, Orientation::POTRAIT, canvas);
  BuildLayout(rectLandscape_, Orientation::LANDSCAPE, canvas);

  // The free cells and foundations are fixed views that move between layouts.
  const Vec2 card = kDesignCard;
  // The places start in the portrait containers, foundations on the left and free cells on the
  // right. ChangeFreecellLocation can swap them and MoveViews carries them to the other layout, so
  // their parent says nothing about their kind; the arrays here stay the way to reach them.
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

  // A touchable sheet over the whole canvas, made after both layouts so that it lies above them;
  // switching it on swallows presses meant for the board and the bars.
  disableInputTrans_ = canvas->CreateChild("DisableInput");
  disableInputTrans_->Stretch();
  disableInputTrans_->SetTouchable(true);
  disableInputTrans_->SetActive(false);

  // ApplyGeometry lays out whatever rectGameplay_ points to, so the shown layout has to be chosen
  // before it is called.
  rectLandscape_.Root->SetActive(false);
  rectGameplay_ = &rectPotrait_;
  ApplyGeometry();
}

// Makes one layout's nodes without sizes; LayOut gives them their places later. Sibling order is
// stacking order: the background button lies lowest, then the board, the bars, and the drag layer
// on top.
void GamePlayUI::BuildLayout(RectGamePlay& rect, Orientation orientation, Node* canvas) {
  rect.Orientation = orientation;
  rect.Root = canvas->CreateChild(orientation == Orientation::POTRAIT ? "Potrait" : "Landscape");
  rect.Root->Stretch();

  rect.BtnBg = rect.Root->CreateChild("BtnBg");
  rect.BtnBg->Stretch();
  rect.BtnBg->SetTouchable(true);
  auto& bgButton = rect.BtnBg->Add<engine::XButton>();
  // This button covers the whole layout and only toggles the bottom bar, so a press on it neither
  // animates nor makes a sound.
  bgButton.SetPressEffect(false);
  bgButton.SetSoundType(static_cast<int>(TypeSound::none));
  bgButton.AddListener([this](engine::XButton&) { ClickBackground(); });

  Node* columns = rect.Root->CreateChild("Board");
  columns->Stretch();
  rect.ColumnGroup = &columns->Add<engine::OpacityGroup>();
  rect.RectFoundation = columns->CreateChild("RectFoundation");
  rect.RectEmptySlot = columns->CreateChild("RectEmptySlot");
  rect.RectContentPile = columns->CreateChild("RectContentPile");
  for (Node* group : {rect.RectFoundation, rect.RectEmptySlot, rect.RectContentPile}) {
    // Only the alignment is fixed here. Cell size, spacing and the column count depend on the
    // orientation and the canvas, and LayOut sets them each time.
    auto& grid = group->Add<engine::GridLayout>();
    grid.SetChildAlignment(engine::ChildAlignment::UpperLeft);
  }
  rect.PosStartTrans = rect.Root->CreateChild("PosStartTrans");
  // A point without size: AppearCards reads its world position as the spot dealt cards fly from.
  rect.PosStartTrans->SetSizeDelta({0, 0});

  rect.Top.Build(rect.Root);
  BottomBar::Clicks clicks;
  // A press on a bar button keeps the portrait bar up for its full time again.
  auto keepBar = [this](void (GamePlayUI::*click)()) {
    // The inner lambda keeps its own copy of the member pointer, because keepBar's argument is
    // gone by the time the button is pressed. The time is renewed before the click runs, so a
    // click that changes the bar has the last word.
    return [this, click] {
      showBottomBarDuration_ = kShowBottomBarCd;
      (this->*click)();
    };
  };
  clicks.Undo = keepBar(&GamePlayUI::ClickUndo);
  clicks.Hint = keepBar(&GamePlayUI::ClickHintGame);
  clicks.Setting = keepBar(&GamePlayUI::ClickSetting);
  clicks.Play = keepBar(&GamePlayUI::ClickPlayGame);
  clicks.Goal = keepBar(&GamePlayUI::ClickGoal);
  rect.Bottom.Build(rect.Root, context_.Sprites, clicks);

  // Created last so that cards in flight pass over the bars as well as the columns.
  rect.RectDragBoard = rect.Root->CreateChild("RectDragBoard");
  rect.RectDragBoard->Stretch();
}

// ---- geometry ---------------------------------------------------------------

BoardGeometry GamePlayUI::ComputeGeometry(bool portrait) const {
  const BoardOrientation orientation = portrait ? BoardOrientation::Portrait : BoardOrientation::Landscape;
  const BoardStyle style;
  return ComputeBoardGeometry(canvas_->Size(), FitCardSize(canvas_->Size(), orientation, style), Aspect(), style,
                              orientation);
}

void GamePlayUI::LayOut(RectGamePlay& rect, const BoardGeometry& g) {
  const bool portrait = rect.Orientation == Orientation::POTRAIT;
  const Vec2 card = g.card;

  rect.Top.LayOut(g.topBar.height);
  rect.Bottom.LayOut(g.bottomBar.height);
  // A new layout puts the bar straight at its resting place for the current state. The two
  // orientations hide it at different depths, -600 and -150, so the offset cannot be carried over
  // from the other layout.
  rect.Bottom.Node()->SetPosition({0, isShowingBottomBar_ ? 0.0f
                                                          : (portrait ? BottomBar::kHiddenOffsetPotrait
                                                                      : BottomBar::kHiddenOffsetLandscape)});

  // The two cell groups keep their designed places; which views they hold
  // depends on the free-cell side.
  const Rect left = Union(g.foundationGroup);
  // Both containers span their four cells exactly, and the grid inside splits them again. The
  // names tell left from right, not what the container holds.
  const Rect right = Union(g.emptySlotGroup);
  PlaceTopLeft(rect.RectFoundation, left);
  PlaceTopLeft(rect.RectEmptySlot, right);
  for (Node* group : {rect.RectFoundation, rect.RectEmptySlot}) {
    auto* grid = group->Get<engine::GridLayout>();
    grid->SetCellSize(card);
    // Portrait lays the four cells in one row, landscape stacks them in one column. The gap is
    // measured between the first two cells: if the first ends at x 136 and the second starts at
    // 144, the spacing is 8. The right group uses the left group's gap.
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
  // One container from the left edge of the first column to the right edge of the last; as with
  // the cells, the gap comes from the first two columns and holds for all eight.
  PlaceTopLeft(rect.RectContentPile, {c0.x, c0.y, c7.MaxX() - c0.x, c0.height});
  auto* piles = rect.RectContentPile->Get<engine::GridLayout>();
  piles->SetCellSize(c0.Size());
  piles->SetSpacing({g.columns[1].x - c0.MaxX(), 0});
  piles->SetConstraint(engine::GridLayout::Constraint::FixedColumns, kColumnCount);

  PlaceTopLeft(rect.PosStartTrans, {g.dealStart.x, g.dealStart.y, 0, 0});
}

// Recomputes everything that depends on the canvas size, for the shown layout only; the hidden one
// is brought up to date when TurnTo shows it. Before Build there is no canvas and the call does
// nothing.
void GamePlayUI::ApplyGeometry() {
  if (canvas_ == nullptr) return;
  // Remembered so that Update sees a difference only when the canvas really changes again.
  lastCanvasSize_ = canvas_->Size();
  geometry_ = ComputeGeometry(IsPortraitShown());
  LayOut(*rectGameplay_, geometry_);
  const Vec2 card = CardSize();
  for (PlaceView* v : listSlotView_) v->Resize(card, IsPortraitShown());
  for (PlaceView* v : listFoundationView_) v->Resize(card, IsPortraitShown());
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
  // The grids place their children now, so positions read right after this call already match the
  // new sizes.
  if (GetScene()) GetScene()->UpdateLayout();
}

// ---- the deal ------------------------------------------------------------------

void GamePlayUI::Start() {
  // The controller announces each change once and the handlers write it into both layouts, so a
  // turn needs no refresh of score, moves, goals or caption.
  GameController& c = *context_.Controller;
  subscriptions_.emplace_back(c.OnScoreChange, [this](int score) {
    ForEachLayout([&](RectGamePlay& r) { r.Top.SetScore(FormatThousands(score)); });
  });
  subscriptions_.emplace_back(c.OnMoveChange, [this](int moves) {
    ForEachLayout([&](RectGamePlay& r) { r.Top.SetMoves(FormatThousands(moves)); });
  });
  subscriptions_.emplace_back(c.OnOrientationChange, [this](Orientation o) { OnOrientationChange(o); });
  subscriptions_.emplace_back(c.OnFreeCellLocationChange,
                              [this](FreeCellLocation location) { ChangeFreecellLocation(location); });
  subscriptions_.emplace_back(c.OnUpdateGoalDone, [this](int n) {
    ForEachLayout([&](RectGamePlay& r) { r.Bottom.SetGoalsDone(n); });
  });
  subscriptions_.emplace_back(c.OnCancelAutoComplete, [this](bool cancelled) {
    ForEachLayout([&](RectGamePlay& r) { r.Bottom.SetPlayCaption(cancelled ? "COMPLETE" : "PLAY"); });
  });
  // The first turn is to portrait, where Build has already put the places, so it moves no views
  // and starts no delayed work.
  ChangeToPotrait(true);
}

void GamePlayUI::ForEachLayout(const std::function<void(RectGamePlay&)>& fn) {
  fn(rectPotrait_);
  fn(rectLandscape_);
}

void GamePlayUI::RenewUI() {
  ForEachLayout([](RectGamePlay& r) {
    r.Bottom.SetPlayCaption("PLAY");
    r.Top.Reset();
  });
  timePlaying_ = 0.0f;
  // Passing the current state keeps the bar where it is, but finishes a slide under way and, if
  // the bar is up, renews its time.
  ShowBottomBar(isShowingBottomBar_);
}

void GamePlayUI::RenewGamePlayUI(const DeckData& /*deck: the controller's live board is built*/,
                                 std::function<void()> onDealAnimationEnded) {
  // Counted before anything else: PlayCinematicWin compares this number to tell whether its result
  // still belongs to the board on screen.
  ++boardsLaid_;
  RenewUI();
  // BuildBoard does not lift this block itself when the deal ends.
  DisableInput(true);
  // A deal still being laid out or flying in is cut short: its build stops
  // and every flight lands at once before the views go back to the pool.
  StopAllRoutines();
  if (Loop()) Tweens().CompleteAll();
  StartRoutine(BuildBoard(std::move(onDealAnimationEnded)));
}

// Replaces the views of the old board with those of the controller's deck, then deals them. The
// deck is read only after the first frame's wait, so the views show the board as it stands then.
engine::Routine GamePlayUI::BuildBoard(std::function<void()> onDealAnimationEnded) {
  co_await engine::NextFrame{};
  GameController& c = *context_.Controller;
  PoolManager& pool = *context_.Pool;
  c.SetCanUseItem(false);
  pool.DespawnAllCardView();
  pool.DespawnAllPileView();
  const DeckData& live = c.Board().DeckData;
  for (const PileData& pile : live.ListPile) {
    PileView* view = pool.SpawnPileView(rectGameplay_->RectContentPile);
    view->InitPileView(pile.Id);
  }
  std::size_t longest = 0;
  for (const PileData& pile : live.ListPile) longest = std::max(longest, pile.ListCardInPile.size());
  // Cards are made row by row across the columns, as a deal goes, and shorter columns are passed
  // over. With 52 cards in eight columns, four hold seven and four hold six, so the seventh row
  // makes only four cards.
  for (std::size_t row = 0; row < longest; ++row) {
    for (PileView* view : pool.ListPileViewUsing()) {
      const PileData* pile = live.FindPile(view->Id);
      if (pile != nullptr && pile->ListCardInPile.size() > row) view->InitCard(static_cast<int>(row));
    }
  }
  // Marks the deal as running from before the first spacing pass until after the ready delay; it
  // is cleared before the callbacks, so they already see a finished deal.
  isSharingCard_ = true;
  ReloadPaddingAllPile();
  co_await engine::NextFrame{};
  // The flag lives in this routine's frame, so the lambda's reference to it stays valid while the
  // routine is suspended.
  bool dealt = false;
  co_await AppearCards([&dealt] { dealt = true; });
  co_await engine::Until{[&dealt] { return dealt; }};
  co_await engine::Seconds{kReadyDelay};
  isSharingCard_ = false;
  if (onDealAnimationEnded) onDealAnimationEnded();
  if (OnBoardReady) OnBoardReady();
  c.RequestRecaculatePile();
}

// Sends the cards off one after another and does not wait for them to land: onCompleted comes one
// interval after the last card has left. BuildBoard adds its ready delay on top.
engine::Routine GamePlayUI::AppearCards(std::function<void()> onCompleted) {
  co_await engine::NextFrame{};
  if (context_.Sound) context_.Sound->PlaySoundFx(TypeSound::share_card);
  const RectGamePlay& rect = *rectGameplay_;
  // A copy, because the loop pauses after each card and the pool's own list may change in between,
  // which would invalidate the iteration.
  const std::vector<CardView*> cards = context_.Pool->ListCardViewUsing();
  for (CardView* card : cards) {
    if (card->IsFake()) continue;
    card->AppearCard(rect.RectDragBoard, rect.PosStartTrans->WorldPosition());
    co_await engine::Seconds{kDealCardInterval};
  }
  if (onCompleted) onCompleted();
}

void GamePlayUI::DisableInput(bool isDisabled) {
  isInputDisabled_ = isDisabled;
  if (disableInputTrans_) {
    disableInputTrans_->SetActive(isDisabled);
    // Nodes added to the canvas since Build would otherwise lie above the sheet and still take
    // presses.
    disableInputTrans_->SetAsLastSibling();
  }
}

// Cards on a foundation stay untouchable even when the rest are released, and so does a view whose
// card the deck does not know.
void GamePlayUI::SetCardsTouchable(bool isTouchable) {
  for (CardView* card : context_.Pool->ListCardViewUsing()) {
    const CardData* data = context_.Controller->Board().DeckData.FindCard(card->Id);
    card->Interacterble(isTouchable && data != nullptr && data->Location != CardLocation::InFoundation);
  }
}

void GamePlayUI::ChangeBg(int idBackground) {
  if (context_.Sprites == nullptr) return;
  // The sprite can arrive in two ways, as the return value or later through the callback, and
  // either one is shown. A null sprite leaves the present background in place.
  engine::SpritePtr now = context_.Sprites->GetSpriteBackground(
      [this](const engine::SpritePtr& sprite) {
        if (sprite) imgBackground_->SetSprite(sprite);
      },
      idBackground);
  if (now) imgBackground_->SetSprite(now);
}

void GamePlayUI::PlayCinematicWin(std::function<void()> onEnded) {
  // Stops the clock in Update, so the shown time stays at the winning moment.
  isGameStarted_ = false;
  ShowBoardCard(false);
  if (cinematicPlayer_ == nullptr) {
    // With no cinematic to play, the end is reported once the board has had its time to fade.
    Delays().DelayAction(kBoardFadeSeconds, [onEnded = std::move(onEnded)] {
      if (onEnded) onEnded();
    });
    return;
  }
  // A cinematic cut short by a new deal reports too; a frame later the new
  // board is laid, and the result must not open over it.
  const int board = boardsLaid_;
  cinematicPlayer_->Play(FoundationCards(), [this, board, onEnded = std::move(onEnded)] {
    Delays().DelayAction(0.0f, [this, board, onEnded] {
      if (board == boardsLaid_ && onEnded) onEnded();
    });
  });
}

std::vector<Node*> GamePlayUI::FoundationCards() const {
  std::vector<Node*> cards;
  for (const FoundationData& foundation : context_.Controller->Board().DeckData.ListFoundation) {
    for (const CardData* card : foundation.ListCard) {
      CardView* view = context_.Pool->GetCardViewSpawned(card->ID);
      if (view == nullptr) continue;
      // Without their soft shadows: blending 52 of them a frame costs the
      // software renderer several times the cards themselves. The next deal
      // shows them again.
      view->ShowShadow(false);
      cards.push_back(&view->GetNode());
    }
  }
  return cards;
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
  // The column counts as scaled only if it is long enough and its view is marked so. With a
  // threshold of 8, a marked column of seven still reports false.
  const bool scaled = n >= context_.Tuning->TotalCardCanScale && view != nullptr && view->IsScaled;
  // The ids are collected first, so the notifications do not run while the pile's own list is
  // being walked.
  std::vector<int> ids;
  for (const CardData* card : pile->ListCardInPile) ids.push_back(card->ID);
  for (int id : ids) c.NotifyOnScaleCardChange(id, scaled, k);
}

// ---- counters and bars --------------------------------------------------------

void GamePlayUI::Update(float deltaTime) {
  if (canvas_ != nullptr && canvas_->Size() != lastCanvasSize_) ApplyGeometry();
  // Read before the pause check, so the back key and a resized canvas are handled while the game
  // is paused too.
  if (GetInput().BackPressed()) {
    if (context_.Menus != nullptr) {
      context_.Menus->OnBoardBackKey();
    } else {
      Log::Info("Back pressed: the exit popup is not part of this build");
    }
  }
  if (isGamePaused_) return;
  if (isGameStarted_ && context_.Controller != nullptr) {
    // The controller keeps the time; this is only a copy for display. At 12.25 seconds the next
    // frame is asked for in 0.75 seconds, when the text changes to 13.
    timePlaying_ = context_.Controller->RequestUpdateTime();
    const std::string text = FormatClock(timePlaying_);
    ForEachLayout([&](RectGamePlay& r) { r.Top.SetTime(text); });
    // The clock shows whole seconds: an idle board wakes for the next one.
    if (engine::FrameLoop* loop = Loop()) loop->RequestFrameAfter(1.0f - std::fmod(timePlaying_, 1.0f));
  }
  // Only the portrait bar hides by itself; in landscape the countdown stands still. While it runs,
  // a frame is requested for the moment it ends, so the bar goes down on time even on an idle
  // board.
  if (IsPortraitShown() && isShowingBottomBar_) {
    showBottomBarDuration_ -= deltaTime;
    if (showBottomBarDuration_ <= 0.0f) {
      ShowBottomBar(false);
    } else if (engine::FrameLoop* loop = Loop()) {
      loop->RequestFrameAfter(showBottomBarDuration_);
    }
  }
}

void GamePlayUI::ShowBottomBar(bool show) {
  // Finishing the old slide first runs its completion, which puts both bars at the old target.
  // That has to happen before the new slide starts, or it would overwrite the new position.
  tweenMoveBottom_.Complete();
  isShowingBottomBar_ = show;
  const float hidden = IsPortraitShown() ? BottomBar::kHiddenOffsetPotrait : BottomBar::kHiddenOffsetLandscape;
  const float to = show ? 0.0f : hidden;
  if (show) showBottomBarDuration_ = kShowBottomBarCd;
  if (!Loop()) return;
  tweenMoveBottom_ = Tweens()
                         .MoveY(rectGameplay_->Bottom.Node(), to, kBarSlideSeconds)
                         .SetEase(engine::Ease::OutCirc)
                         .OnComplete([this, to] {
                           ForEachLayout([to](RectGamePlay& r) { r.Bottom.Node()->SetPosition({0, to}); });
                         });
}

void GamePlayUI::ShowTopBar(bool isShown) {
  tweenMoveTopBar_.Complete();
  const float from = isShown ? TopBar::kHiddenOffset : 0.0f;
  const float to = isShown ? 0.0f : TopBar::kHiddenOffset;
  // The hidden layout's bar jumps to the final place, while the shown one is set to the opposite
  // end and slides from there.
  RectGamePlay& other = IsPortraitShown() ? rectLandscape_ : rectPotrait_;
  other.Top.Node()->SetPosition({0, to});
  rectGameplay_->Top.Node()->SetPosition({0, from});
  if (!Loop()) return;
  tweenMoveTopBar_ =
      Tweens().MoveY(rectGameplay_->Top.Node(), to, kTopBarSlideSeconds).SetEase(engine::Ease::OutCirc);
}

// Showing is immediate, hiding is a fade. It covers the columns, free cells and foundations, but
// not the bars or the drag layer, which lie outside the group.
void GamePlayUI::ShowBoardCard(bool show) {
  ForEachLayout([this, show](RectGamePlay& r) {
    if (show) {
      r.ColumnGroup->SetOpacity(1.0f);
    } else if (Loop()) {
      Tweens().Fade(r.ColumnGroup, 0.0f, kBoardFadeSeconds).SetEase(engine::Ease::OutCirc);
    }
  });
}

void GamePlayUI::BlockBottomBoard(bool isBlocked) {
  ForEachLayout([isBlocked](RectGamePlay& r) { r.Bottom.SetBlocked(isBlocked); });
}

void GamePlayUI::ClickUndo() { context_.Controller->RequestUndo(); }
void GamePlayUI::ClickHintGame() { context_.Controller->RequestHint(true); }
void GamePlayUI::ClickSetting() {
  if (context_.Menus != nullptr) {
    context_.Menus->RequestShowPoupSetting();
  } else {
    Log::Info("RequestShowPoupSetting: the settings popup is not part of this build");
  }
}

void GamePlayUI::ClickGoal() {
  if (OnClickGoal) OnClickGoal();
}

void GamePlayUI::ClickPlayGame() {
  // After a turned-down offer the button reads COMPLETE, and a press then starts the auto-complete
  // instead of opening the play popup.
  if (context_.Controller->IsCancelAutoComplete) {
    context_.Controller->ShowAutoCompleteAnim();
    return;
  }
  if (context_.Menus != nullptr) {
    context_.Menus->RequestShowPopupPlay();
  } else {
    Log::Info("RequestShowPopupPlay: the play popup is not part of this build");
  }
}

void GamePlayUI::ClickBackground() {
  // During auto-complete the bar stays as it is, whatever is tapped.
  if (context_.Controller->Board().IsActiveAutoComplete) return;
  ShowBottomBar(!isShowingBottomBar_);
}

// ---- flights --------------------------------------------------------------------

PileView* GamePlayUI::GetPileView(int idPile) const { return context_.Pool->GetPileViewSpawned(idPile); }

PlaceView* GamePlayUI::GetSlotView(int idSlot) const {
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

// The node a flight ends on, taken from the deck as it stands now. Null means there is no such
// place, or that the card goes back where it came from.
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
      const int index = pile->IndexOf(flight.IdCard);
      // Cards in a column hang from one another, so a card lands on the one beneath it: index 3
      // goes to the view of index 2. The first card, and one not found in the pile (index -1),
      // goes to the column itself.
      if (index <= 0) return view->LayoutParent();
      CardView* below = context_.Pool->GetCardViewSpawned(pile->ListCardInPile[static_cast<std::size_t>(index - 1)]->ID);
      return below ? &below->GetNode() : view->LayoutParent();
    }
    case FlightKind::BackToPlace: return nullptr;
  }
  return nullptr;
}

void GamePlayUI::FlyCard(const CardFlight& flight, std::function<void()> onArrived) {
  CardView* card = context_.Pool->GetCardViewSpawned(flight.IdCard);
  // The arrival is still reported, so whatever waits for this flight carries on without the view.
  if (card == nullptr) {
    Log::Error("No card view for card " + std::to_string(flight.IdCard) + "; the flight lands at once");
    if (onArrived) onArrived();
    return;
  }
  // Whatever the landing changes on the board, every card's tint follows it.
  card->Fly(flight, FlightDestination(flight), [this, onArrived = std::move(onArrived)] {
    // The callback may change the board, so the tints are refreshed after it and not before.
    if (onArrived) onArrived();
    RefreshCardTints();
  });
}

void GamePlayUI::ShakeCard(int idCard, std::function<void()> onEnded) {
  CardView* card = context_.Pool->GetCardViewSpawned(idCard);
  if (card == nullptr) {
    if (onEnded) onEnded();
    return;
  }
  card->Shake(std::move(onEnded));
}

// ---- orientation and free-cell side ---------------------------------------------

void GamePlayUI::OnOrientationChange(Orientation) {
  // The cinematic and the hints are ended before the views change layouts.
  context_.Controller->RequestEndCinematic();
  context_.Hints->StopAllHint();
  // The event's argument is ignored, since AUTO names no side; the orientation manager knows which
  // way the screen stands. Every value except landscape counts as portrait.
  const int current = context_.Orientation ? context_.Orientation->CurrentOrientation()
                                           : OrientationDetectManager::kScreenPortrait;
  const bool wantPortrait = current != OrientationDetectManager::kScreenLandscape;
  if (wantPortrait != IsPortraitShown()) {
    TurnTo(wantPortrait ? rectPotrait_ : rectLandscape_, false);
  } else if (context_.Controller->Board().IsMenuLoadCompleted) {
    // The setting changed but the screen already stands that way: the markers
    // an explicit switch hid come back at once.
    context_.Controller->RecheckShowHighlightNextCardToHomeCell(false);
  }
}

void GamePlayUI::MoveViews(RectGamePlay& from, RectGamePlay& to) {
  if (to.Orientation == Orientation::NONE) return;
  const std::pair<Node*, Node*> pairs[] = {{from.RectFoundation, to.RectFoundation},
                                           {from.RectEmptySlot, to.RectEmptySlot},
                                           {from.RectContentPile, to.RectContentPile}};
  for (auto [a, b] : pairs) {
    std::vector<Node*> children;
    // Reparenting takes a child out of the list being read, so the children are gathered first;
    // walking the live list would skip every other one.
    for (std::size_t i = 0; i < a->ChildCount(); ++i) children.push_back(a->Child(i));
    for (Node* child : children) {
      // Containers are matched by place, so the chosen free-cell side survives a turn, and moving
      // the children in order keeps their order in the grid.
      child->SetParent(b);
      child->SetPosition({0, 0});
    }
  }
  // Whatever is in the air stays on top of the shown layout.
  std::vector<Node*> flying;
  for (std::size_t i = 0; i < from.RectDragBoard->ChildCount(); ++i) flying.push_back(from.RectDragBoard->Child(i));
  for (Node* n : flying) n->SetParent(to.RectDragBoard, true);
}

void GamePlayUI::ChangeToPotrait(bool isFirstInit) { TurnTo(rectPotrait_, isFirstInit); }

void GamePlayUI::ChangeToLandscape(bool isFirstInit) { TurnTo(rectLandscape_, isFirstInit); }

void GamePlayUI::TurnTo(RectGamePlay& to, bool isFirstInit) {
  RectGamePlay& from = &to == &rectPotrait_ ? rectLandscape_ : rectPotrait_;
  // The shown layout goes on first and the views move while both are on, so
  // no card is switched off on the way: that would stop its routines and
  // drop its subscriptions to the rules.
  to.Root->SetActive(true);
  rectGameplay_ = &to;
  if (!isFirstInit) MoveViews(from, to);
  from.Root->SetActive(false);
  ApplyGeometry();
  if (isFirstInit || !Loop()) return;
  // The columns' spacing, the bar, and then tints and markers follow in steps, because each relies
  // on the sizes set before it.
  Delays().DelayAction(kSpacingAfterTurnDelay, [this] {
    context_.Controller->RequestReloadPaddingAllPile();
    ShowBottomBar(true);
    // Once the spacing pass has settled: the tints and the next-card-home markers.
    Delays().DelayAction(CardView::kSpacingSeconds, [this] {
      RefreshCardTints();
      context_.Controller->RecheckShowHighlightNextCardToHomeCell(false);
    });
  });
}

void GamePlayUI::RefreshCardTints() {
  if (context_.Pool == nullptr) return;
  for (CardView* card : context_.Pool->ListCardViewUsing()) card->RefreshTint();
}

void GamePlayUI::ChangeFreecellLocation(FreeCellLocation location) {
  freeCellLocation_ = location;
  // RectFoundation is the left group in either layout, so LEFT puts the free cells there and the
  // foundations into RectEmptySlot. Only the shown layout is touched; a later turn takes the
  // arrangement along.
  Node* slotsGo = location == FreeCellLocation::LEFT ? rectGameplay_->RectFoundation : rectGameplay_->RectEmptySlot;
  Node* foundationsGo =
      location == FreeCellLocation::LEFT ? rectGameplay_->RectEmptySlot : rectGameplay_->RectFoundation;
  for (PlaceView* v : listSlotView_) v->GetNode().SetParent(slotsGo);
  for (PlaceView* v : listFoundationView_) v->GetNode().SetParent(foundationsGo);
  if (GetScene()) GetScene()->UpdateLayout();
}

}  // namespace freecell::board
