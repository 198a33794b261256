// Pools of card, column and marker views; the deal, hint and marker
// animations; the win particles.
#include "board/PoolManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/Log.h"
#include "board/BoardServices.h"
#include "board/BoardViews.h"
#include "board/GamePlayUI.h"
#include "config/SettingConfigManager.h"
#include "content/SpriteManager.h"
#include "content/audio/TypeSound.h"
#include "core/GameController.h"
#include "core/ports/ServicePorts.h"
#include "engine/HitBox.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/Scene.h"
#include "engine/TextView.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;

namespace {

// Only the size the templates are built with; the spawn methods replace it for cards with the
// current size from the screen.
constexpr Vec2 kDesignCard{126, 176};
// The shadow picture is the card plus 24 of its 280 pixels on every side.
constexpr float kShadowBorder = 24.0f / 280.0f;
constexpr Color kShadowColor{255, 255, 255, 200};
constexpr Color kHintFrameColor{255, 236, 120, 255};
constexpr Color kMarkerColor{255, 255, 255, 255};
constexpr Color kParticleColor{255, 215, 90, 255};
constexpr float kParticleSize = 28.0f;
constexpr float kParticleRise = 900.0f;  // layout units a win spark travels
constexpr float kGlowLift = 8.0f;        // the column glow reaches above the first card
constexpr int kParticleWaves = 6;        // sparks leave in this many waves
constexpr float kParticleWaveDelay = 0.1f;
constexpr float kParticleMinRise = 0.6f;  // of kParticleRise; the rest varies by spark

std::unique_ptr<Node> MakeCardNode(BoardContext& context) {
  auto node = std::make_unique<Node>("Card");
  node->SetSizeDelta(kDesignCard);
  // This grid places the next card of a run, which is a child of this one.
  auto& grid = node->Add<engine::GridLayout>();
  grid.SetCellSize(kDesignCard);
  grid.SetChildAlignment(engine::ChildAlignment::UpperCenter);
  Node* shadow = node->CreateChild("Shadow");
  // 24/280 of 126 is 10.8 units. The negative insets push the shadow that far beyond the card on
  // all four sides.
  const float bx = kShadowBorder * kDesignCard.x;
  shadow->Stretch(-bx, -bx, -bx, -bx);
  // Without this the grid would treat the shadow as a stacked card and give it a cell; the same
  // holds for the face.
  shadow->Add<engine::LayoutIgnore>();
  shadow->Add<ImageView>(context.Sprites ? context.Sprites->Ui("CardShadow") : nullptr, kShadowColor);
  Node* face = node->CreateChild("Face");
  face->Stretch();
  face->Add<engine::LayoutIgnore>();
  face->Add<ImageView>();
  node->Add<CardView>(context);
  return node;
}

std::unique_ptr<Node> MakePileNode(BoardContext& context) {
  auto node = std::make_unique<Node>("Pile");
  node->SetSizeDelta({kDesignCard.x, kDesignCard.y * 4});
  Node* glow = node->CreateChild("Glow");
  // Anchor and pivot at the top centre keep the glow on the first card however tall the column is.
  glow->SetAnchor({0.5f, 1});
  glow->SetPivot({0.5f, 1});
  glow->SetPosition({0, kGlowLift});
  glow->Add<ImageView>(context.Sprites ? context.Sprites->Ui("HintFrame") : nullptr, Color::Clear());
  Node* label = node->CreateChild("Label");
  label->SetAnchor({0.5f, 1});
  label->SetPivot({0.5f, 1});
  label->SetSizeDelta(kDesignCard);
  auto& text = label->Add<engine::TextView>("0", PileView::kFontSizePotrait, Color{255, 255, 255, 110});
  text.SetBold(true);
  Node* layoutParent = node->CreateChild("LayoutParent");
  layoutParent->SetAnchor({0.5f, 1});
  layoutParent->SetPivot({0.5f, 1});
  layoutParent->SetSizeDelta(kDesignCard);
  auto& grid = layoutParent->Add<engine::GridLayout>();
  grid.SetCellSize(kDesignCard);
  grid.SetChildAlignment(engine::ChildAlignment::UpperCenter);
  layoutParent->Add<ImageView>(context.Sprites ? context.Sprites->Ui("SlotEmpty") : nullptr,
                               Color{255, 255, 255, 90});
  Node* hit = node->CreateChild("HitBox");
  hit->Stretch();
  // The tag and hit box sit on a stretched child, so the whole height of the column takes part in
  // hits, not only its first card.
  hit->SetTag(kTagPile);
  hit->Add<engine::HitBox>(kLayerCard);
  // Added last, when the children that PileView looks up by name exist.
  node->Add<PileView>(context);
  return node;
}

std::unique_ptr<Node> MakeMarkerNode(BoardContext& context) {
  auto node = std::make_unique<Node>("Highlight");
  // Keeps the grid of whatever node the marker is hung on from arranging it like a card.
  node->Add<engine::LayoutIgnore>();
  Node* fx = node->CreateChild("Fx");
  fx->Stretch();
  Node* picture = node->CreateChild("Picture");
  picture->Stretch();
  picture->Add<ImageView>(context.Sprites ? context.Sprites->Ui("HighlightMarker") : nullptr, kMarkerColor);
  return node;
}

}  // namespace



PoolManager::PoolManager(BoardContext& context) : context_(context) {}

PoolManager::~PoolManager() = default;

// Must run before any spawn, since the pool and its templates do not exist until then.
void PoolManager::Build(Node* holder) {
  pool_ = std::make_unique<engine::Pool>(holder);
  // The factories keep this pointer and may use it later, so the context has to outlive the pool.
  BoardContext* context = &context_;
  // Real cards and hint clones come from one template, so every view taken from it may have served
  // as the other kind before.
  cardTemplate_ = pool_->Register("CardView", [context] { return MakeCardNode(*context); }, kRealCards + kCloneCards);
  pileTemplate_ = pool_->Register("PileView", [context] { return MakePileNode(*context); }, kColumns);
  highlightTemplate_ = pool_->Register("Highlight", [context] { return MakeMarkerNode(*context); }, kColumns);
  // One hint frame is made beside the pool holder and reused for every hint, hidden in between.
  objHintFx_ = holder->Parent()->CreateChild("HintFx");
  objHintFx_->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("HintFrame") : nullptr, kHintFrameColor);
  objHintFx_->SetActive(false);
  BuildWinParticles();
}

void PoolManager::BuildWinParticles() {
  fxWinning_ = pool_->Holder()->Parent()->CreateChild("FxWinning");
  fxWinning_->Stretch();
  for (int i = 0; i < kParticleCount; ++i) {
    Node* spark = fxWinning_->CreateChild("Spark" + std::to_string(i));
    // Each spark stands in the middle of its own equal share of the width. With 10 sparks they
    // would start at 0.05, 0.15 and so on up to 0.95, all on the bottom edge.
    spark->SetAnchor({(i + 0.5f) / kParticleCount, 0});
    spark->SetSizeDelta({kParticleSize, kParticleSize});
    spark->Add<ImageView>(context_.Sprites ? context_.Sprites->Ui("Coin") : nullptr, kParticleColor);
  }
  fxWinning_->SetActive(false);
}

PopupPort* PoolManager::Popups() const {
  // May be null, so callers test the result before using it.
  return context_.Controller != nullptr ? context_.Controller->Ports().Popups : nullptr;
}

// ---- the pools ---------------------------------------------------------------

CardView* PoolManager::SpawnCardView(Node* anchor) {
  CardView* card = pool_->Take<CardView>(cardTemplate_, anchor);
  // The view may have been a clone in its last use.
  card->SetFake(false);
  // The size is read on each spawn because the card size can change between uses, for instance
  // with the orientation.
  card->GetNode().SetSizeDelta(context_.Screen->CardSize());
  card->GetNode().Get<engine::GridLayout>()->SetCellSize(context_.Screen->CardSize());
  listCardViewUsing_.push_back(card);
  return card;
}

CardView* PoolManager::SpawnCardFakeView(Node* anchor) {
  CardView* card = pool_->Take<CardView>(cardTemplate_, anchor);
  card->SetFake(true);
  // A clone only acts out a hint and must not be picked up by the player.
  card->Interacterble(false);
  card->GetNode().SetAnchor({0.5f, 0.5f});
  card->GetNode().SetPivot({0.5f, 0.5f});
  card->GetNode().SetSizeDelta(context_.Screen->CardSize());
  card->GetNode().Get<engine::GridLayout>()->SetCellSize(context_.Screen->CardSize());
  // Clones are kept in a list of their own, so a lookup by id finds the real card and not its
  // copy.
  listCardFakeViewUsing_.push_back(card);
  return card;
}

PileView* PoolManager::SpawnPileView(Node* anchor) {
  PileView* pile = pool_->Take<PileView>(pileTemplate_, anchor);
  listPileViewUsing_.push_back(pile);
  return pile;
}

void PoolManager::DespawnCardView(CardView* card) {
  // Stacked cards are child nodes, so the far end of the run goes back first. Returning this node
  // first would carry the others into the pool while they are still listed as in use.
  if (CardView* stacked = card->StackedCard()) DespawnCardView(stacked);
  card->ShowHighlightThisCard(false);
  card->SetCardOpenInPile(0, false);
  // Removed from the list before the node goes back, so no lookup can find a pooled card.
  // DespawnAllCardView also relies on this to come to an end.
  std::erase(listCardViewUsing_, card);
  pool_->Give(&card->GetNode());
}

void PoolManager::DespawnCardFakeView(CardView* card) {
  // Settles tweens still running on the clone, which would otherwise keep moving or fading a node
  // that is already in the pool.
  if (Loop()) Tweens().CompleteAll(&card->GetNode());
  std::erase(listCardFakeViewUsing_, card);
  card->SetCardOpenInPile(0, false);
  // A hint fades its clone to nothing, and the group stays on the node; without this the next card
  // to use the node would be invisible.
  if (auto* group = card->GetNode().Get<engine::OpacityGroup>()) group->SetOpacity(1.0f);
  pool_->Give(&card->GetNode());
}

void PoolManager::DespawnAllCardView() {
  while (!listCardViewUsing_.empty()) {
    // The first card may lie on another: give back from the bottom of its chain.
    CardView* card = listCardViewUsing_.front();
    // Climbs while the parent is a real card. If the list starts with C, lying on B, lying on A,
    // the climb ends at A, and one despawn returns C, B and A.
    while (card->GetNode().Parent() != nullptr && card->GetNode().Parent()->Get<CardView>() != nullptr &&
           !card->GetNode().Parent()->Get<CardView>()->IsFake()) {
      card = card->GetNode().Parent()->Get<CardView>();
    }
    DespawnCardView(card);
  }
  listCardViewUsing_.clear();
}

void PoolManager::DespawnAllPileView() {
  while (!listPileViewUsing_.empty()) {
    PileView* pile = listPileViewUsing_.back();
    // The column must not keep a pointer to a card view that may be in the pool or in use
    // elsewhere.
    pile->ClearLastCard();
    listPileViewUsing_.pop_back();
    pool_->Give(&pile->GetNode());
  }
}

// Returns null when no real card with this id is on the board; callers have to check.
CardView* PoolManager::GetCardViewSpawned(int id) const {
  for (CardView* c : listCardViewUsing_) {
    if (c->Id == id) return c;
  }
  return nullptr;
}

PileView* PoolManager::GetPileViewSpawned(int id) const {
  for (PileView* p : listPileViewUsing_) {
    if (p->Id == id) return p;
  }
  return nullptr;
}

Node* PoolManager::TakeHighlight(Node* anchor) {
  Node* marker = pool_->Take(highlightTemplate_, anchor);
  // Only a marker actually obtained is recorded, so the list holds no null entries.
  if (marker) listHighlightUsed_.push_back(marker);
  return marker;
}

void PoolManager::GiveHighlight(Node* marker) {
  if (marker == nullptr) return;
  // Dropped from the used list first, so the list never names a marker that is back in the pool.
  std::erase(listHighlightUsed_, marker);
  pool_->Give(marker);
}

void PoolManager::DisableAllCard() {
  for (CardView* c : listCardViewUsing_) c->Interacterble(false);
}

// ---- the deal ----------------------------------------------------------------------

engine::Routine PoolManager::IAppearCard(std::function<void()> onCompleted) {
  co_await engine::NextFrame{};
  if (context_.Sound) context_.Sound->PlaySoundFx(TypeSound::share_card);
  const RectGamePlay& rect = context_.Screen->RectGameplay();
  // A copy, because the routine pauses between cards and the live list may change meanwhile, which
  // would break iteration over it.
  const std::vector<CardView*> cards = listCardViewUsing_;
  for (CardView* card : cards) {
    if (card->IsFake()) continue;
    card->AppearCard(rect.RectDragBoard, rect.PosStartTrans->WorldPosition());
    // Cards leave one after another in the order they were spawned.
    co_await engine::Seconds{GamePlayUI::kDealCardInterval};
  }
  // Runs one interval after the last card has set off; the routine does not wait for that card's
  // own animation.
  if (onCompleted) onCompleted();
}

// ---- hints ------------------------------------------------------------------------

void PoolManager::ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded) {
  StopHintDisplay();  // the controller has just raised IsShowHint for this one
  hintEnded_ = std::move(onEnded);
  hintRoutine_ = StartRoutine(HintRoutine(hints, hintEnded_));
}

void PoolManager::CloneGroupHint(CardView* target) {
  // The clone is a child of the drag board and not of a column, so it can travel across the whole
  // table.
  Node* board = context_.Screen->RectGameplay().RectDragBoard;
  cardHintFakeView_ = SpawnCardFakeView(board);
  cardHintFakeView_->SetCardOpenInPile(target->CardOpenInPile, target->IsScaled());
  cardHintFakeView_->InitCard(target->Id, false);
  cardHintFakeView_->SetPaddingTop(target->PaddingTop());
  // Set in world space, because the clone and its original have different parents.
  cardHintFakeView_->GetNode().SetWorldPosition(target->GetNode().WorldPosition());
  auto* group = cardHintFakeView_->GetNode().Get<engine::OpacityGroup>();
  // The group is added once and stays with the pooled node, so a later hint may find it already
  // there.
  if (group == nullptr) group = &cardHintFakeView_->GetNode().Add<engine::OpacityGroup>();
  group->SetOpacity(1.0f);
  CardView* previous = cardHintFakeView_;
  // Each clone hangs on the previous one, as in the real run. Moving and fading the first clone
  // therefore carries the rest along.
  for (CardView* c = target->StackedCard(); c != nullptr; c = c->StackedCard()) {
    CardView* k = SpawnCardFakeView(&previous->GetNode());
    k->SetCardOpenInPile(c->CardOpenInPile, target->IsScaled());
    k->InitCard(c->Id, false);
    k->SetPaddingTop(c->PaddingTop());
    // Holds only the clones above the first; cardHintFakeView_ keeps the first one.
    listGroupHint_.push_back(k);
    previous = k;
  }
}

void PoolManager::DespawnGroupHint() {
  // Backwards, so the innermost clone is returned before the clone it hangs on; the first clone
  // goes last.
  for (auto it = listGroupHint_.rbegin(); it != listGroupHint_.rend(); ++it) DespawnCardFakeView(*it);
  listGroupHint_.clear();
  if (cardHintFakeView_ != nullptr) DespawnCardFakeView(cardHintFakeView_);
  // With the pointer null and the list empty, a second call does nothing.
  cardHintFakeView_ = nullptr;
}

void PoolManager::DespawnHintFx() {
  if (objHintFx_ == nullptr) return;
  // The frame stays alive when hidden, so tweens on it have to be ended explicitly.
  if (Loop()) Tweens().KillAll(objHintFx_);
  objHintFx_->SetActive(false);
}

Vec2 PoolManager::HintDestination(const HintData& hint) {
  const GameController& c = *context_.Controller;
  switch (hint.TargetLocation) {
    case CardLocation::InPile: {
      const PileData* pile = c.Board().DeckData.FindPile(hint.IdTarget);
      PileView* view = GetPileViewSpawned(hint.IdTarget);
      // A missing column gives the world origin as destination, as do the other cases that find no
      // view.
      if (pile == nullptr || view == nullptr) return {};
      const CardData* last = pile->GetLastCardRealTime();
      CardView* lastView = last ? GetCardViewSpawned(last->ID) : nullptr;
      // No last card, or one without a view, sends the hint to the place where the first card of
      // the column lies.
      if (lastView == nullptr) return view->LayoutParent()->WorldPosition();
      // Where the next card of the column would lie: one spacing below the last.
      const float spacing = lastView->PaddingTop() * lastView->GetNode().WorldScale().y;
      return lastView->GetNode().WorldPosition() - Vec2{0, spacing};
    }
    case CardLocation::InFoundation: {
      PlaceView* f = context_.Screen->GetFoundationView(hint.IdTarget);
      return f ? f->GetNode().WorldPosition() : Vec2{};
    }
    case CardLocation::InEmptySlot: {
      PlaceView* s = context_.Screen->GetSlotView(hint.IdTarget);
      return s ? s->GetNode().WorldPosition() : Vec2{};
    }
    default: return {};
  }
}

// Hints and callback are taken by value, because the caller's copies may be gone when the routine
// resumes after a pause.
engine::Routine PoolManager::HintRoutine(std::vector<HintData> hints, std::function<void()> onEnded) {
  co_await engine::NextFrame{};
  const int total = static_cast<int>(hints.size());
  const int count = std::min(total, kHintsShown);
  for (int i = 0; i < count; ++i) {
    // Cleared before the tweens start; a flag left over from the previous hint would end the wait
    // below at once.
    hintStepCompleted_ = false;
    const HintData& hint = hints[static_cast<std::size_t>(i)];
    CardView* card = GetCardViewSpawned(hint.IdCard);
    // A card without a view is skipped, and the later hints keep their own numbers.
    if (card == nullptr) continue;
    CloneGroupHint(card);
    // The frame covers the card and the run on it.
    const Vec2 cardSize = context_.Screen->CardSize();
    float runHeight = 0.0f;
    for (CardView* c = card->StackedCard(); c != nullptr; c = c->StackedCard()) {
      // The parent of a stacked card is the card beneath it, whose padding is the visible strip.
      // In a run of three with paddings of 40 the frame grows by 80.
      runHeight += c->GetNode().Parent()->Get<CardView>()->PaddingTop();
    }
    const Vec2 frame = context_.Tuning->GetSizeHint(context_.Screen->IsPortraitShown(), context_.Screen->Aspect());
    objHintFx_->SetParent(context_.Screen->RectGameplay().RectDragBoard);
    objHintFx_->SetAnchor({0.5f, 0.5f});
    // With the pivot at the top, the extra height for a run extends downward only.
    objHintFx_->SetPivot({0.5f, 1.0f});
    // The frame picture glows outside the card by a fixed share of its width.
    const float glow = 2 * CardView::kGlowBorder * cardSize.x;
    objHintFx_->SetSizeDelta({frame.x + glow, frame.y + glow + runHeight});
    objHintFx_->SetActive(true);
    objHintFx_->SetAsLastSibling();
    auto* frameImage = objHintFx_->Get<ImageView>();
    // The previous hint left the frame faded to nothing, so its opacity must be restored here.
    frameImage->SetColor(Color::White());
    const Vec2 top = card->GetNode().LocalToWorld({0, cardSize.y / 2});
    const Vec2 lift = top - card->GetNode().WorldPosition();
    // Lift is half a card height in world units, so the scale is included. The frame's extra
    // height is thus split evenly over a single card: a 200 high frame on a 176 high card starts
    // 88 * 24 / 176 = 12 above its top.
    objHintFx_->SetWorldPosition(top + (lift * ((frame.y + glow - cardSize.y) / cardSize.y)));
    // Raised after the frame, so the clone is drawn in front of it.
    cardHintFakeView_->GetNode().SetAsLastSibling();

    const Vec2 point = HintDestination(hint);
    // The frame keeps this distance to the clone. With the same duration and easing for both moves
    // they travel as one piece.
    const Vec2 frameOffset = objHintFx_->WorldPosition() - cardHintFakeView_->GetNode().WorldPosition();
    // Not null here, because CloneGroupHint adds the group when the node has none.
    auto* group = cardHintFakeView_->GetNode().Get<engine::OpacityGroup>();
    tweenCardHint_ = Tweens()
                         .MoveWorld(&cardHintFakeView_->GetNode(), point, kHintMoveSeconds)
                         .SetEase(engine::Ease::InQuad)
                         .OnComplete([this, group] {
                           // The fade starts only when the clone has arrived. Its handle is kept
                           // so that StopHintDisplay can end this stage as well as the move.
                           tweenFadeCardHint_ = Tweens()
                                                    .Fade(group, 0.0f, kHintFadeSeconds)
                                                    .SetEase(engine::Ease::OutCirc)
                                                    .OnComplete([this] {
                                                      DespawnHintFx();
                                                      DespawnGroupHint();
                                                      // Set last, so the next hint starts only when the
                                                      // frame is hidden and the clones are back in the
                                                      // pool.
                                                      hintStepCompleted_ = true;
                                                    });
                         });
    tweenHintObj_ = Tweens()
                        .MoveWorld(objHintFx_, point + frameOffset, kHintMoveSeconds)
                        .SetEase(engine::Ease::InQuad)
                        .OnComplete([this, frameImage] {
                          tweenFadeHintObj_ = Tweens().Fade(frameImage, 0.0f, kHintFadeSeconds).SetEase(engine::Ease::OutCirc);
                        });
    if (PopupPort* popups = Popups()) {
      // The total counts all hints, even those beyond kHintsShown that are not played.
      popups->ShowHint(i + 1, "MOVE " + std::to_string(i + 1) + " OF " + std::to_string(total));
    }
    // The routine rests here until the clone's fade sets the flag; the frame's own fade is not
    // waited for.
    co_await engine::Until{[this] { return hintStepCompleted_; }};
  }
  if (PopupPort* popups = Popups(); popups != nullptr && total > kHintsShown) {
    popups->ShowHint(total, "ADDITIONAL MOVES NOT SHOWN");
  }
  // Reached only when the hints run to their end. StopHintDisplay stops the routine earlier, and
  // then this callback is not called.
  if (onEnded) onEnded();
}

void PoolManager::StopAllHint() {
  StopHintDisplay();
  // The difference from StopHintDisplay: this also tells the controller that no hint is showing.
  if (context_.Controller) context_.Controller->IsShowHint = false;
}

void PoolManager::StopHintDisplay() {
  // The routine goes first, so it cannot move on to another hint during the teardown.
  hintRoutine_.Stop();
  for (engine::TweenHandle* t : {&tweenCardHint_, &tweenHintObj_, &tweenFadeCardHint_, &tweenFadeHintObj_}) {
    // Killed before the clones go back; otherwise CompleteAll in DespawnCardFakeView could finish
    // a move and set off its fade on a returned node.
    t->Kill();
  }
  DespawnHintFx();
  DespawnGroupHint();
}

void PoolManager::HintEmptyPile(int idPile) {
  // An id without a spawned column is ignored.
  if (PileView* p = GetPileViewSpawned(idPile)) p->ShowHintGlow();
}

void PoolManager::HintEmptySlot(int idSlot) {
  if (PlaceView* s = context_.Screen->GetSlotView(idSlot)) s->ShowHintGlow();
}

// ---- markers and particles ----------------------------------------------------------

void PoolManager::ShuffleHighlight(const std::vector<int>& idCards) { StartRoutine(ShuffleRoutine(idCards)); }

engine::Routine PoolManager::ShuffleRoutine(std::vector<int> idCards) {
  // Each marker is drawn with its own card, under the cards that lie on it,
  // so the markers need no drawing order of their own.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  for (int id : idCards) {
    // Looked up after the pause and by id, since a card may have left the board in the meantime.
    CardView* card = GetCardViewSpawned(id);
    // Only cards still marked are refreshed; a marker that was removed meanwhile is not brought
    // back.
    if (card == nullptr || !card->IsHighlighted()) continue;
    card->ShowHighlightThisCard(true);
  }
}

void PoolManager::PlayFxWinning() {
  if (fxWinning_ == nullptr) return;
  isFxWinning_ = true;
  fxWinning_->SetActive(true);
  fxWinning_->SetAsLastSibling();
  for (std::size_t i = 0; i < fxWinning_->ChildCount(); ++i) {
    Node* spark = fxWinning_->Child(i);
    // Calling this again during a celebration restarts the sparks instead of adding a second
    // motion to each.
    Tweens().KillAll(spark);
    spark->SetPosition({0, 0});
    // Sparks 0 and 6 leave at once, and spark 5 leaves last with a delay of 0.5 seconds.
    const float delay = static_cast<float>(i % kParticleWaves) * kParticleWaveDelay;
    // For sparks 0 to 4 this gives 0, 0.5, 1, 0.25 and 0.75, so they rise 540, 720, 900, 630 and
    // 810 units; then the pattern repeats.
    const float spread = static_cast<float>((i * 7) % 5) / 4.0f;  // a fixed scatter, the same every win
    Tweens()
        .MoveY(spark, kParticleRise * (kParticleMinRise + (1.0f - kParticleMinRise) * spread), kParticleSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(delay)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

void PoolManager::StopFxWinning() {
  // Lowered before the null check, so the flag is false after this call even if the particles were
  // never built.
  isFxWinning_ = false;
  if (fxWinning_ == nullptr) return;
  for (std::size_t i = 0; i < fxWinning_->ChildCount(); ++i) {
    // The sparks loop without end, so hiding their parent is not enough to finish the tweens.
    if (Loop()) Tweens().KillAll(fxWinning_->Child(i));
  }
  fxWinning_->SetActive(false);
}

void PoolManager::ShowEffectEnterFoundation(int idFoundation) {
  // An unknown foundation id shows no effect.
  if (PlaceView* f = context_.Screen->GetFoundationView(idFoundation)) f->ShowEffectEnterFoundation();
}

}  // namespace freecell::board
