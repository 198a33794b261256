/*
 * Plays suggested moves one after another from a single coroutine. HintRoutine clones the card and
 * its run, lays the shared frame around them, starts the tweens and sleeps until the last fade has
 * given the clones back; the tween callbacks and the coroutine meet in hintStepCompleted_. A new
 * display and a stop from outside both pass through StopHintDisplay, which ends the coroutine and
 * the tweens before their views return to the pool. Build has to run before the first hint, since
 * the routine uses the frame it makes.
 */
#include "board/hints/HintDisplay.h"

#include <algorithm>
#include <string>

#include "board/BoardContext.h"
#include "board/effects/CardGlow.h"
#include "board/pools/PoolManager.h"
#include "board/screen/GamePlayUI.h"
#include "board/views/CardView.h"
#include "board/views/PileView.h"
#include "board/views/PlaceView.h"
#include "content/SpriteManager.h"
#include "core/GameController.h"
#include "core/ports/ServicePorts.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;

void HintDisplay::Build() {
  objHintFx_ = GetNode().CreateChild("HintFx");
  auto& frame = objHintFx_->Add<ImageView>(SlicedGlow(context_.Sprites ? context_.Sprites->Ui("HintFrame") : nullptr));
  frame.SetType(ImageView::Type::Sliced);
  objHintFx_->SetActive(false);
}

PopupPort* HintDisplay::Popups() const {
  return context_.Controller != nullptr ? context_.Controller->Ports().Popups : nullptr;
}

void HintDisplay::ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded) {
  StopHintDisplay();  // the controller has just raised IsShowHint for this one
  hintEnded_ = std::move(onEnded);
  // Starting only queues the work: the routine waits a frame before it touches a view.
  routine_ = StartRoutine(HintRoutine(hints, hintEnded_));
}

// The first clone hangs on the drag board and each further one on the clone before it, so moving
// or fading the first carries the whole run. cardHintFakeView_ holds that first clone,
// listGroupHint_ the rest in order.
void HintDisplay::CloneGroupHint(CardView* target) {
  Node* board = context_.Screen->RectGameplay().RectDragBoard;
  cardHintFakeView_ = context_.Pool->SpawnCardFakeView(board);
  cardHintFakeView_->SetCardOpenInPile(target->CardOpenInPile, target->IsScaled());
  cardHintFakeView_->InitCard(target->Id, false);
  cardHintFakeView_->SetPaddingTop(target->PaddingTop());
  cardHintFakeView_->GetNode().SetWorldPosition(target->GetNode().WorldPosition());
  // A recycled clone may still carry an opacity group faded to 0 by an earlier hint, so the group
  // is reused and set back to full.
  auto* group = cardHintFakeView_->GetNode().Get<engine::OpacityGroup>();
  if (group == nullptr) group = &cardHintFakeView_->GetNode().Add<engine::OpacityGroup>();
  group->SetOpacity(1.0f);
  CardView* previous = cardHintFakeView_;
  for (CardView* c = target->StackedCard(); c != nullptr; c = c->StackedCard()) {
    CardView* k = context_.Pool->SpawnCardFakeView(&previous->GetNode());
    k->SetCardOpenInPile(c->CardOpenInPile, target->IsScaled());
    k->InitCard(c->Id, false);
    k->SetPaddingTop(c->PaddingTop());
    listGroupHint_.push_back(k);
    previous = k;
  }
}

void HintDisplay::DespawnGroupHint() {
  // Last clone first: each is a child of the one before it, so no parent goes back to the pool
  // ahead of its child.
  for (auto it = listGroupHint_.rbegin(); it != listGroupHint_.rend(); ++it) context_.Pool->DespawnCardFakeView(*it);
  listGroupHint_.clear();
  if (cardHintFakeView_ != nullptr) context_.Pool->DespawnCardFakeView(cardHintFakeView_);
  cardHintFakeView_ = nullptr;
}

void HintDisplay::DespawnHintFx() {
  if (objHintFx_ == nullptr) return;
  if (Loop()) Tweens().KillAll(objHintFx_);
  objHintFx_->SetActive(false);
}

// The world position the clone travels to. An empty column gives its layout parent's position; a
// missing column, place or column view gives the zero vector.
Vec2 HintDisplay::HintDestination(const HintData& hint) {
  const GameController& c = *context_.Controller;
  switch (hint.TargetLocation) {
    case CardLocation::InPile: {
      const PileData* pile = c.Board().DeckData.FindPile(hint.IdTarget);
      PileView* view = context_.Pool->GetPileViewSpawned(hint.IdTarget);
      if (pile == nullptr || view == nullptr) return {};
      const CardData* last = pile->GetLastCardRealTime();
      CardView* lastView = last ? context_.Pool->GetCardViewSpawned(last->ID) : nullptr;
      if (lastView == nullptr) return view->LayoutParent()->WorldPosition();
      // Where the next card of the column would lie: one spacing below the last.
      const float spacing = lastView->PaddingTop() * lastView->GetNode().WorldScale().y;
      // World y grows upward, so the spacing is subtracted: a padding of 60 at a world scale of
      // 0.5 puts the card 30 lower.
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

// Owns its copy of the hints, because the caller's list may be gone once the first frame wait
// ends. With 7 hints it plays 5, counted as 1 to 5 of 7, then shows the closing notice; an empty
// list goes straight to onEnded.
engine::Routine HintDisplay::HintRoutine(std::vector<HintData> hints, std::function<void()> onEnded) {
  co_await engine::NextFrame{};
  const int total = static_cast<int>(hints.size());
  const int count = std::min(total, kHintsShown);
  for (int i = 0; i < count; ++i) {
    hintStepCompleted_ = false;
    const HintData& hint = hints[static_cast<std::size_t>(i)];
    CardView* card = context_.Pool->GetCardViewSpawned(hint.IdCard);
    // A card without a view is skipped together with its number, so the banner can go from 1 to 3.
    if (card == nullptr) continue;
    CloneGroupHint(card);
    // The frame covers the card and the run on it.
    const Vec2 cardSize = context_.Screen->CardSize();
    float runHeight = 0.0f;
    for (CardView* c = card->StackedCard(); c != nullptr; c = c->StackedCard()) {
      // A stacked card's node is a child of the card it lies on, whose padding sets the offset: a
      // run of three with paddings of 60 adds 120.
      runHeight += c->GetNode().Parent()->Get<CardView>()->PaddingTop();
    }
    objHintFx_->SetParent(context_.Screen->RectGameplay().RectDragBoard);
    objHintFx_->SetAnchor({0.5f, 0.5f});
    // With the pivot at the top middle the frame hangs from the card's top edge and grows downward
    // with the run.
    objHintFx_->SetPivot({0.5f, 1.0f});
    // The rim hugs the card and the run on it; the glow reaches outside by a share of the width.
    const float glow = kCardGlowBorder * cardSize.x;
    objHintFx_->SetSizeDelta({cardSize.x + 2 * glow, cardSize.y + 2 * glow + runHeight});
    objHintFx_->SetActive(true);
    objHintFx_->SetAsLastSibling();
    auto* frameImage = objHintFx_->Get<ImageView>();
    // The step before faded the picture to 0; white makes it opaque again.
    frameImage->SetColor(Color::White());
    frameImage->SetBorderScale(cardSize.x / kGlowPictureCardWidth);
    const Vec2 top = card->GetNode().LocalToWorld({0, cardSize.y / 2});
    const Vec2 lift = top - card->GetNode().WorldPosition();
    // Lift is half the card's height in world units, so the added share comes to one glow: with a
    // height of 200, a scale of 0.5 and a glow of 12, lift is 50 and 50 * 24 / 200 = 6.
    objHintFx_->SetWorldPosition(top + (lift * (2 * glow / cardSize.y)));
    cardHintFakeView_->GetNode().SetAsLastSibling();

    const Vec2 point = HintDestination(hint);
    // Keeping this offset at the target, with the same duration and ease, holds the frame in place
    // around the clone all the way.
    const Vec2 frameOffset = objHintFx_->WorldPosition() - cardHintFakeView_->GetNode().WorldPosition();
    auto* group = cardHintFakeView_->GetNode().Get<engine::OpacityGroup>();
    // The step's end hangs on this chain: 0.7 s of moving, 0.7 s of fading, then the cleanup and
    // the flag that lets the routine go on.
    tweenCardHint_ = Tweens()
                         .MoveWorld(&cardHintFakeView_->GetNode(), point, kMoveSeconds)
                         .SetEase(engine::Ease::InQuad)
                         .OnComplete([this, group] {
                           tweenFadeCardHint_ = Tweens()
                                                    .Fade(group, 0.0f, kFadeSeconds)
                                                    .SetEase(engine::Ease::OutCirc)
                                                    .OnComplete([this] {
                                                      DespawnHintFx();
                                                      DespawnGroupHint();
                                                      hintStepCompleted_ = true;
                                                    });
                         });
    tweenHintObj_ = Tweens()
                        .MoveWorld(objHintFx_, point + frameOffset, kMoveSeconds)
                        .SetEase(engine::Ease::InQuad)
                        .OnComplete([this, frameImage] {
                          tweenFadeHintObj_ = Tweens().Fade(frameImage, 0.0f, kFadeSeconds).SetEase(engine::Ease::OutCirc);
                        });
    if (PopupPort* popups = Popups()) {
      // The notice keeps clear of the card (and its run) where it lies and where it goes.
      const Rect frame = objHintFx_->WorldBounds();
      const Vec2 inset = objHintFx_->WorldScale() * glow;  // the card itself, not its glow
      const Rect from{frame.x + inset.x, frame.y + inset.y, frame.width - 2 * inset.x, frame.height - 2 * inset.y};
      const Vec2 travel = point - cardHintFakeView_->GetNode().WorldPosition();
      const Rect to{from.x + travel.x, from.y + travel.y, from.width, from.height};
      popups->ShowHint(i + 1, "MOVE " + std::to_string(i + 1) + " OF " + std::to_string(total), {from, to});
    }
    co_await engine::Until{[this] { return hintStepCompleted_; }};
  }
  if (PopupPort* popups = Popups(); popups != nullptr && total > kHintsShown) {
    popups->ShowHint(total, "ADDITIONAL MOVES NOT SHOWN");
  }
  // Reached only when the display runs to its end; a stop ends the routine before this call.
  if (onEnded) onEnded();
}

// Lowering the flag also lets TimerManager count toward the next automatic hint again.
void HintDisplay::StopAllHint() {
  StopHintDisplay();
  if (context_.Controller) context_.Controller->IsShowHint = false;
}

void HintDisplay::StopHintDisplay() {
  // The routine goes first, then the tweens that still move the clones, and only then the views,
  // which the pool may hand to someone else.
  routine_.Stop();
  for (engine::TweenHandle* t : {&tweenCardHint_, &tweenHintObj_, &tweenFadeCardHint_, &tweenFadeHintObj_}) {
    t->Kill();
  }
  DespawnHintFx();
  DespawnGroupHint();
}

void HintDisplay::HintEmptyPile(int idPile) {
  if (PileView* p = context_.Pool->GetPileViewSpawned(idPile)) p->ShowHintGlow();
}

void HintDisplay::HintEmptySlot(int idSlot) {
  if (PlaceView* s = context_.Screen->GetSlotView(idSlot)) s->ShowHintGlow();
}

}  // namespace freecell::board
