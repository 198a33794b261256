/*
 * Shows one card and turns touches on it into gestures for the rules. The real card keeps its
 * place in the board's node tree, while a fake copy on the drag board follows the finger or flies.
 * A press makes the copy, FixedUpdate moves it, and Release reports a tap or a drop; the rules'
 * answer is shown through Fly or Shake. A landing removes the copy and shows the real card again.
 * Cards lying on this one are its child nodes, so they travel with it.
 */
#include "board/views/CardView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/Log.h"
#include "board/BoardContext.h"
#include "board/effects/NextCardMarkers.h"
#include "board/hints/HintDisplay.h"
#include "board/hints/TimerManager.h"
#include "board/layout/CardSpacing.h"
#include "board/pools/PoolManager.h"
#include "board/screen/GamePlayUI.h"
#include "board/views/DropTargets.h"
#include "board/views/PileView.h"
#include "board/views/PlaceView.h"
#include "config/SettingConfigManager.h"
#include "content/SpriteManager.h"
#include "core/CardGestures.h"
#include "core/GameController.h"
#include "engine/scene/HitBox.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/DelayCall.h"

namespace freecell::board {

using engine::Node;

// Looked up afresh by Id on each call, so the view holds no copy of the card's state. Callers test
// the result for null.
const CardData* CardView::Data() const { return context_.Controller->Board().DeckData.FindCard(Id); }

void CardView::OnReady() {
  Node& n = GetNode();
  face_ = n.Find("Face");
  shadow_ = n.Find("Shadow");
  imgCard_ = face_ ? face_->Get<engine::ImageView>() : nullptr;
  gridLayout_ = n.Get<engine::GridLayout>();
  SetWantsFixedUpdate(true);
}

void CardView::OnEnable() {
  isPointerDown_ = false;
  offset_ = {};
  // A card switched off and on again while bound listens to the rules again.
  if (!isFake_ && Id >= 0 && subscriptions_.empty() && context_.Controller != nullptr) Subscribe();
}

void CardView::OnDisable() {
  // The emptied list is also what tells OnEnable to subscribe again.
  subscriptions_.clear();
  isPointerDown_ = false;
}

// ---- pictures, tint and spacing ----------------------------------------------

void CardView::InitCard(int id, bool isFirstTime) {
  // Id goes first, because the subscriptions, the picture and the spacing all look the card up by
  // it.
  Id = id;
  // A view can be bound before its OnReady has run; the child nodes are needed from here on.
  if (face_ == nullptr) OnReady();
  GetNode().SetScale(1.0f);
  if (shadow_) {
    if (Loop()) Tweens().KillAll(shadow_);
    shadow_->SetScale(1.0f);
  }
  // A view may be bound more than once; without this clear each event would be handled twice.
  subscriptions_.clear();
  if (!isFake_) Subscribe();
  LoadView(isFirstTime);
  // This is the home that Shake and a flight back return to, so the card must be under its right
  // parent before InitCard is called.
  parent_ = GetNode().Parent();
}

// The controller's events go to every subscribed card, so handlers about a single card first
// compare ids. Fakes never subscribe; they keep the look they were given.
void CardView::Subscribe() {
  GameController& c = *context_.Controller;
  subscriptions_.emplace_back(c.OnStatusCardChange, [this](int idCard, CardStatus, bool) {
    if (idCard == Id) LoadView(false);
  });
  subscriptions_.emplace_back(c.OnReloadCardData, [this](int idCard) {
    // While isFirstInit_ is set the card is still being dealt, and a reload would show it before
    // its flight lands.
    if (idCard == Id && !isFirstInit_) ReloadView();
  });
  subscriptions_.emplace_back(c.OnScaleCardChange, [this](int idCard, bool scaled, int open) {
    if (idCard != Id) return;
    // The open count is set before the spacing is worked out from it.
    SetCardOpenInPile(open, scaled);
    ReloadPaddingTop(false);
  });
  subscriptions_.emplace_back(c.OnCardHighlightChange, [this](bool) {
    const CardData* d = Data();
    if (d != nullptr && d->Location != CardLocation::InFoundation && !isFirstInit_)
      Tint(context_.Controller->RequestCheckCardCanMove(*d));
  });
  subscriptions_.emplace_back(c.OnHighlightNextCardChange, [this](bool on) {
    if (!on) ShowHighlightThisCard(false);
  });
  subscriptions_.emplace_back(c.OnHighLightCardNextCardToHomeCell, [this](const std::vector<int>& ids, bool) {
    const bool mine = std::find(ids.begin(), ids.end(), Id) != ids.end();
    if (!mine) ShowHighlightThisCard(false);
    isShowHighlightNextCard_ = mine;
  });
  // A card-face theme chosen during play arrives later: the face follows it.
  if (context_.Sprites != nullptr) {
    subscriptions_.emplace_back(context_.Sprites->OnAtlastLoadCompleted, [this](ThemeType type) {
      if (type == ThemeType::CardFace) LoadPicture();
    });
  }
}

void CardView::LoadPicture() {
  const CardData* d = Data();
  if (d == nullptr || context_.Sprites == nullptr || imgCard_ == nullptr) return;
  imgCard_->SetSprite(d->Status == CardStatus::Close
                          ? context_.Sprites->GetSpriteCardBack(context_.Controller->IdCardBackSelected)
                          : context_.Sprites->GetSpriteCardFace(d->NumberID));
}

void CardView::LoadView(bool isInitedDeck) {
  isFirstInit_ = isInitedDeck;
  GetNode().SetName(isFake_ ? "CardFake_" + std::to_string(Id) + "_(Clone)" : "Card" + std::to_string(Id));
  const CardData* d = Data();
  if (d == nullptr) return;
  LoadPicture();
  // ShowCard paints the face white, so it has to come before the tint below. A card being dealt is
  // not shown here; AppearRoutine does that on landing.
  if (!isInitedDeck) ShowCard(true);
  if (isInitedDeck || isFake_) {
    ReloadPaddingTop(true);
  } else if (d->Location != CardLocation::InFoundation) {
    // With true the spacing is set without a tween and ReloadPaddingTop does no tinting itself; it
    // returns whether the card can move, which decides the tint here.
    Tint(ReloadPaddingTop(true));
  }
  GetNode().SetScale(1.0f);
}

void CardView::ReloadView() {
  LoadView(false);
}

void CardView::ShowBack(bool back) {
  if (context_.Sprites == nullptr) return;
  const CardData* d = Data();
  if (back) {
    imgCard_->SetSprite(context_.Sprites->CardBackSpr());
  } else if (d != nullptr) {
    imgCard_->SetSprite(context_.Sprites->GetSpriteCardFace(d->NumberID));
  }
}

float CardView::PaddingTop() const { return gridLayout_ ? gridLayout_->PaddingTop() : 0.0f; }

void CardView::SetPaddingTop(float top) {
  if (gridLayout_) gridLayout_->SetPaddingTop(top);
}

bool CardView::ReloadPaddingTop(bool isInit) {
  const CardData* d = Data();
  if (d == nullptr) return false;
  const GameController& c = *context_.Controller;
  const SettingConfigManager& t = *context_.Tuning;
  // A closed card counts as unable to move without asking the rules.
  const bool canMove = d->Status != CardStatus::Close && c.RequestCheckCardCanMove(*d);
  const GamePlayUI& screen = *context_.Screen;
  SpacingInput in;
  in.category = d->Status == CardStatus::Close ? SpacingCategory::Close
                : canMove                      ? SpacingCategory::CanMove
                                               : SpacingCategory::CantMove;
  in.cardHeight = screen.CardSize().y;
  in.columnRoom = screen.Geometry().columnRoom;
  in.count = CardOpenInPile;
  const SpacingShares shares = screen.IsPortraitShown() ? PortraitSpacingOf(t) : LandscapeSpacingOf(t);
  ApplySpacing(CardSpacing(in, shares, BoardStyle{}.SpacingFloorShare), !isInit);
  // Cards being dealt, fakes and foundation cards keep their colour.
  if (!isInit && !isFirstInit_ && !isFake_ && d->Location != CardLocation::InFoundation) Tint(canMove);
  return canMove;
}

void CardView::ApplySpacing(int spacing, bool animate) {
  // Ends the running tween first, so two never write the same padding. If a tween from 40 to 60 is
  // halfway and 60 is asked for again, the padding jumps to 60 and the test below finds nothing
  // left to animate.
  tweenScaleCardNow_.Complete();
  const float to = static_cast<float>(spacing);
  if (!animate || !Loop() || PaddingTop() == to) {
    SetPaddingTop(to);
    return;
  }
  tweenScaleCardNow_ = Tweens().To([this] { return PaddingTop(); }, [this](float v) { SetPaddingTop(v); }, to,
                                   kSpacingSeconds, &GetNode());
}

void CardView::Tint(bool canMove) {
  if (imgCard_ == nullptr) return;
  const SettingConfigManager& t = *context_.Tuning;
  const CardData* d = Data();
  // The blocked tint needs all three: highlighting on, a card that cannot move and a card that is
  // not closed.
  const bool active = !context_.Controller->IsCardHighlight() || canMove ||
                      (d != nullptr && d->Status == CardStatus::Close);
  const Color tint = active ? t.activeCardColor : t.blockCardColor;
  // Keeps the alpha, so tinting a card hidden by ShowCard does not make it visible.
  imgCard_->SetColor(tint.WithAlpha(imgCard_->GetColor().a));
}

void CardView::RefreshTint() {
  const CardData* d = Data();
  if (isFake_ || isFirstInit_ || d == nullptr || d->Location == CardLocation::InFoundation) return;
  Tint(d->Status != CardStatus::Close && context_.Controller->RequestCheckCardCanMove(*d));
}

void CardView::SetLifted(bool lifted, float seconds) {
  if (!Loop()) return;
  Tweens().Scale(&GetNode(), lifted ? kLiftScale : 1.0f, seconds).SetEase(engine::Ease::OutQuad);
  if (shadow_) Tweens().Scale(shadow_, lifted ? kLiftShadowScale : 1.0f, seconds).SetEase(engine::Ease::OutQuad);
}

void CardView::ShowCard(bool show) {
  if (imgCard_ == nullptr) return;
  // Hiding only clears the colour and leaves the node active, so the card still holds its place in
  // the layout while its copy is moving.
  imgCard_->SetColor(show ? Color::White() : Color::Clear());
  if (shadow_) shadow_->SetActive(show);
  face_->SetTouchable(show && !isFake_);
  GetNode().SetScale(1.0f);
}

void CardView::ShowShadow(bool show) {
  if (shadow_) shadow_->SetActive(show);
}

void CardView::ShowCardWhenDrag(bool show) {
  for (CardView* c = this; c != nullptr; c = c->StackedCard()) c->ShowCard(show);
}

void CardView::Interacterble(bool touchable) {
  if (face_) face_->SetTouchable(touchable && !isFake_);
}

CardView* CardView::StackedCard() const {
  const Node& n = GetNode();
  // The face and shadow are children too, so the search takes the first child that carries a
  // CardView.
  for (std::size_t i = 0; i < n.ChildCount(); ++i) {
    if (auto* c = n.Child(i)->Get<CardView>()) return c;
  }
  return nullptr;
}

int CardView::GetTotalChild() const {
  // This card itself is not counted: with two cards lying on it the result is 2.
  int count = 0;
  for (const CardView* c = StackedCard(); c != nullptr; c = c->StackedCard()) ++count;
  return count;
}

// ---- clones ---------------------------------------------------------------------

void CardView::CloneGroupCard() {
  // Copies this card and those on it as a matching chain, each fake a child of the one before, so
  // moving the head moves them all. The head goes in cardViewFake_, the rest in listCardFakeView_.
  PoolManager& pool = *context_.Pool;
  Node* board = context_.Screen->RectGameplay().RectDragBoard;
  CardView* clone = pool.SpawnCardFakeView(board);
  // Set before InitCard, which already computes a spacing from the count.
  clone->SetCardOpenInPile(CardOpenInPile, isCardScaled_);
  clone->InitCard(Id, false);
  clone->GetNode().SetName("CardFake(Clone)");
  // Copied after InitCard, which would overwrite it with a computed spacing.
  clone->SetPaddingTop(PaddingTop());
  clone->GetNode().SetWorldPosition(GetNode().WorldPosition());
  if (imgCard_ && clone->imgCard_) clone->imgCard_->SetColor(imgCard_->GetColor().WithAlpha(255));
  CardView* previous = clone;
  for (CardView* c = StackedCard(); c != nullptr; c = c->StackedCard()) {
    CardView* k = pool.SpawnCardFakeView(&previous->GetNode());
    k->SetCardOpenInPile(c->CardOpenInPile, isCardScaled_);
    k->InitCard(c->Id, false);
    k->SetPaddingTop(c->PaddingTop());
    if (c->imgCard_ && k->imgCard_) k->imgCard_->SetColor(c->imgCard_->GetColor().WithAlpha(255));
    listCardFakeView_.push_back(k);
    previous = k;
  }
  cardViewFake_ = clone;
  // Lays the chain out at once, because callers read or animate the copy's world position straight
  // after this.
  if (GetScene()) GetScene()->UpdateLayout();
}

void CardView::DespawnGroupClone() {
  PoolManager& pool = *context_.Pool;
  // Goes from the deepest fake up, so no fake is given back while it still has another below it.
  // For a chain A, B, C the order is C, B, then the head A.
  for (auto it = listCardFakeView_.rbegin(); it != listCardFakeView_.rend(); ++it) pool.DespawnCardFakeView(*it);
  listCardFakeView_.clear();
  if (cardViewFake_ != nullptr) pool.DespawnCardFakeView(cardViewFake_);
  cardViewFake_ = nullptr;
}

// ---- touch ------------------------------------------------------------------------

void CardView::OnPointerDown(const engine::PointerEvent& event) {
  // Comes before the tests below, so touching a card that cannot be dragged stops the hints too.
  context_.Hints->StopAllHint();
  if (isFake_) return;
  canDrag_ = context_.Gestures->Press(Id);
  if (!canDrag_) return;
  // Finishes a flight still under way, whose completion removes its own copy, before
  // CloneGroupCard overwrites cardViewFake_.
  tweenMoveCard_.Complete();
  CloneGroupCard();
  cardViewFake_->SetLifted(true);
  // Follows the cloning, since the copies take their tint from the cards this hides.
  ShowCardWhenDrag(false);
  // A flight back to place ends at this point.
  localPos_ = cardViewFake_->GetNode().WorldPosition();
  originalPos_ = GetNode().WorldPosition();
  clickDetect_ = 0.0f;
  isPointerDown_ = true;
  // Keeps the grabbed spot under the finger. With the copy at (100, 200) and a press at (110, 190)
  // the offset is (-10, 10), so a pointer at (150, 190) aims the copy at (140, 200).
  offset_ = localPos_ - event.world;
  const CardData* d = Data();
  if (d != nullptr && d->Location == CardLocation::InPile) {
    for (CardView* c = this; c != nullptr; c = c->StackedCard()) c->ShowHighlightThisCard(false);
  }
}

void CardView::FixedUpdate(float step) {
  if (isFake_ || !isPointerDown_ || cardViewFake_ == nullptr) return;
  const CardData* d = Data();
  if (d == nullptr || (d->Location != CardLocation::InPile && d->Location != CardLocation::InEmptySlot)) return;
  // The time held is one of the things Release uses to tell a tap from a drop.
  clickDetect_ += step;
  const Vec2 target = GetInput().PointerWorld() + offset_;
  Node& clone = cardViewFake_->GetNode();
  // The copy covers this share of the remaining distance each step; the cap at 1 stops a long step
  // from overshooting the pointer.
  const float t = std::min(1.0f, kMoveSpeed * step);
  const Vec2 from = clone.WorldPosition();
  clone.SetWorldPosition(from + (target - from) * t);
  // Holding a card counts as activity, so both idle clocks start over on each step.
  if (context_.Timer) context_.Timer->ResetTimeAutoHint();
  context_.Controller->ResetTimeInteractGame();
}

void CardView::OnPointerUp(const engine::PointerEvent& event) {
  if (isFake_ || !canDrag_ || !isPointerDown_) return;
  const CardData* d = Data();
  if (d == nullptr || d->Status == CardStatus::Close) return;
  Release(event.world);
}

void CardView::Release(Vec2 pointerWorld) {
  isPointerDown_ = false;
  canDrag_ = false;
  // Input is switched off before the rules hear of the gesture, and this method does not switch it
  // on again.
  context_.Screen->DisableInput(true);
  Node& clone = cardViewFake_->GetNode();
  const Vec2 c = clone.WorldPosition();
  const Vec2 r = GetNode().WorldPosition();
  if (IsTap(clickDetect_, kClickThreshold, c, r)) {
    // A tap drops the copy first, so a flight that follows starts with a new one from the card's
    // own place. After a drop the copy stays, and a dragging flight goes on from where it was let
    // go.
    DespawnGroupClone();
    context_.Gestures->Tap(Id);
    return;
  }
  // A drop: the places under the pointer, then those the clone overlaps.
  const Vec2 size = context_.Screen->CardSize() * GetNode().WorldScale().x;
  std::vector<engine::HitBox*> found = GetScene()->OverlapBox(c, size, kLayerCard);
  for (engine::HitBox* box : GetScene()->OverlapBox(pointerWorld, {kPointerProbe, kPointerProbe}, kLayerCard)) {
    // A place both under the pointer and under the copy is listed once.
    if (std::find(found.begin(), found.end(), box) == found.end()) found.push_back(box);
  }
  std::vector<HitBox> boxes;
  for (engine::HitBox* box : found) {
    HitBox hit;
    hit.box = box->WorldBox();
    Vec2 at = box->WorldCenter();
    const std::string& tag = box->Tag();
    if (tag == kTagPile) {
      // The box may sit on a node inside the pile, so the pile is searched for up the tree; a slot
      // or foundation carries its box on its own node.
      PileView* pile = box->GetNode().GetInParents<PileView>();
      if (pile == nullptr) continue;
      hit.tag = HitTag::Pile;
      hit.id = pile->Id;
      // A pile is judged by its drop point, the other places by the centre of their box.
      at = pile->DropPoint();
    } else if (tag == kTagSlot || tag == kTagFoundation) {
      PlaceView* place = box->GetNode().Get<PlaceView>();
      if (place == nullptr) continue;
      hit.tag = tag == kTagSlot ? HitTag::Slot : HitTag::Foundation;
      hit.id = place->Id();
    } else {
      continue;
    }
    hit.position = at;
    boxes.push_back(hit);
  }
  std::vector<DropTarget> targets;
  // The targets keep the order DropOrder returns.
  for (const HitBox& h : DropOrder(boxes, Rect::FromCenter(c, size), pointerWorld)) {
    const DropTargetKind kind = h.tag == HitTag::Pile   ? DropTargetKind::Pile
                                : h.tag == HitTag::Slot ? DropTargetKind::Slot
                                                        : DropTargetKind::Foundation;
    targets.push_back({kind, h.id});
  }
  // Called even with no targets, so the rules also hear of a drop on nothing.
  context_.Gestures->Drop(Id, targets);
}

// ---- flights ------------------------------------------------------------------------

void CardView::Fly(const CardFlight& flight, Node* destination, std::function<void()> onArrived) {
  // Ending the previous flight runs its callbacks now, before this one touches the copy or the
  // parent.
  tweenMoveCard_.Complete();
  const float seconds = flight.Kind == FlightKind::BackToPlace ? kBackFlightSeconds : context_.Tuning->TimeMoveCard;
  if (flight.Kind == FlightKind::BackToPlace) {
    // localPos_ is set only by a press, so this flight relies on one having come before it.
    if (cardViewFake_ == nullptr) CloneGroupCard();
    cardViewFake_->SetLifted(false, seconds);
    tweenMoveCard_ = Tweens()
                         .MoveWorld(&cardViewFake_->GetNode(), localPos_, seconds)
                         .SetEase(engine::Ease::InOutCubic)
                         .OnComplete([this, onArrived = std::move(onArrived)] {
                           DespawnGroupClone();
                           if (parent_) GetNode().SetParent(parent_);
                           ShowCardWhenDrag(true);
                           if (onArrived) onArrived();
                         });
    return;
  }
  // Only a dragged card flies on from its present copy; any other flight starts from the card's
  // own place.
  if (!flight.IsDragging || cardViewFake_ == nullptr) {
    if (cardViewFake_ != nullptr) DespawnGroupClone();
    CloneGroupCard();
  }
  ShowCardWhenDrag(false);
  if (destination != nullptr) {
    // The real card moves to its new parent at once, hidden, and only the copy travels.
    GetNode().SetParent(destination);
    parent_ = destination;
    // Cards bound for a pile are left to its layout; in other places the card is centred at card
    // size.
    if (flight.Kind != FlightKind::ToPile && flight.Kind != FlightKind::UndoToPile) {
      GetNode().SetAnchor({0.5f, 0.5f});
      GetNode().SetPivot({0.5f, 0.5f});
      GetNode().SetSizeDelta(context_.Screen->CardSize());
      GetNode().SetPosition({0, 0});
    }
  }
  const bool toFoundation = flight.Kind == FlightKind::ToFoundation;
  // The target position is read inside the delayed call, not here, because the card has just
  // changed parent and a layout may not have placed it yet.
  Delays().DelayAction(0.0f, [this, seconds, toFoundation, onArrived = std::move(onArrived)]() mutable {
    tweenMoveCard_.Complete();
    // The copy may have gone between the request and this call.
    if (cardViewFake_ == nullptr) CloneGroupCard();
    cardViewFake_->SetLifted(false, seconds);  // set down on the way
    tweenMoveCard_ = Tweens()
                         .MoveWorld(&cardViewFake_->GetNode(), GetNode().WorldPosition(), seconds)
                         .SetEase(engine::Ease::InOutCubic)
                         .OnComplete([this, toFoundation, onArrived = std::move(onArrived)] {
                           ShowCardWhenDrag(true);
                           // Must follow ShowCardWhenDrag, which makes the face touchable again; a
                           // card on a foundation stays untouchable.
                           Interacterble(!toFoundation);
                           DespawnGroupClone();
                           if (onArrived) onArrived();
                         });
  });
}

void CardView::AppearCard(Node* dragBoard, Vec2 fromWorld) { StartRoutine(AppearRoutine(dragBoard, fromWorld)); }

engine::Routine CardView::AppearRoutine(Node* dragBoard, Vec2 fromWorld) {
  ShowBack(false);
  // Waits a frame before the card's position is read as the target of the flight.
  co_await engine::NextFrame{};
  CardView* clone = context_.Pool->SpawnCardFakeView(dragBoard);
  clone->InitCard(Id, false);
  // After InitCard, which has loaded the card's usual picture; the copy flies showing its back.
  clone->ShowBack(true);
  const CardData* d = Data();
  const bool canMove = d != nullptr && context_.Controller->RequestCheckCardCanMove(*d);
  tweenAppearCard_.Complete();
  clone->GetNode().SetWorldPosition(fromWorld);
  tweenAppearCard_ = Tweens()
                         .MoveWorld(&clone->GetNode(), GetNode().WorldPosition(), kDealFlightSeconds)
                         .SetEase(engine::Ease::OutSine)
                         .OnComplete([this, clone, canMove] {
                           // The deal is over for this card, so from here reloads and tint changes
                           // apply to it.
                           isFirstInit_ = false;
                           ShowCard(true);
                           ReloadView();
                           // ReloadView has just tinted the card by the present rules; this puts
                           // back the answer taken before the flight.
                           Tint(canMove);
                           context_.Pool->DespawnCardFakeView(clone);
                           context_.Controller->OnRecaculateCardOnPile.Raise();
                         });
}

void CardView::Shake(std::function<void()> onEnded) {
  // Finishing the running tweens also runs their landing steps, so the card is shown and settled
  // before it shakes.
  Tweens().CompleteAll();
  ShowCardWhenDrag(true);
  StartRoutine(ShakeRoutine(std::move(onEnded)));
}

engine::Routine CardView::ShakeRoutine(std::function<void()> onEnded) {
  if (parent_) GetNode().SetParent(parent_);
  co_await engine::NextFrame{};
  // Read a frame after the return to the parent, and used below to restore a card whose parent has
  // no grid.
  const Vec2 home = GetNode().WorldPosition();
  GetNode().SetParent(context_.Screen->RectGameplay().RectDragBoard, true);
  // Shared with the tween callbacks, so the flag lives as long as any of them still holds it.
  auto done = std::make_shared<bool>(false);
  Tweens()
      .PunchPosition(&GetNode(), {kShakePunch, 0}, kShakeSeconds, kShakeVibrato, 0.0f)
      .OnComplete([this, done] {
        Tweens()
            .PunchPosition(&GetNode(), {-kShakePunch, 0}, kShakeSeconds, kShakeVibrato, 0.0f)
            .OnComplete([done] { *done = true; });
      });
  // Waits for both punches, the second of which starts when the first ends.
  co_await engine::Until{[&done] { return *done; }};
  if (parent_) GetNode().SetParent(parent_);
  // On a foundation the card goes back to the centre and under a parent without a grid to its old
  // world position; a grid parent places its cards itself.
  if (parent_ && parent_->Tag() == kTagFoundation) {
    GetNode().SetPosition({0, 0});
  } else if (parent_ && parent_->Get<engine::GridLayout>() == nullptr) {
    GetNode().SetWorldPosition(home);
  }
  if (onEnded) onEnded();
}

// ---- next-card-home marker -------------------------------------------------------------

void CardView::ShowHighlightThisCard(bool show) {
  // A held marker is itself the record of being shown, so repeated calls neither attach a second
  // one nor detach null.
  if (show == (highlight_ != nullptr)) return;
  if (show) {
    highlight_ = context_.Markers->Attach(*this);
  } else {
    context_.Markers->Detach(highlight_);
    highlight_ = nullptr;
  }
}

}  // namespace freecell::board
