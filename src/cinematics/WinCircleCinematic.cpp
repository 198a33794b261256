/*
 * Plays the win celebration as a coroutine over a node tree that Build makes up front and leaves
 * hidden. Run places the tree for the current layout, grows the logo and rings, deals the cards
 * onto points parented to the rings, then shrinks it all and raises the end. Because dealt cards
 * hang below a ring, scaling the ring takes its cards along. End stops the tweens of the logo and
 * rings and hides the tree. Build has to come first, since the other methods use its nodes
 * unchecked.
 */
#include "cinematics/WinCircleCinematic.h"

#include <string>

#include "base/Log.h"
#include "cinematics/CinematicManager.h"
#include "cinematics/PhysicsUtils.h"
#include "cinematics/WinStreakBoard.h"
#include "content/SpriteManager.h"
#include "base/Color.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace freecell::cinematics {

using engine::Ease;
using engine::Node;

namespace {
constexpr Color kFirstRingColor{255, 210, 90, 255};
constexpr Color kSecondRingColor{255, 255, 255, 150};
constexpr Vec2 kReferenceCard{126, 176};
}  // namespace

void WinCircleCinematic::Build(Node* root) {
  content::SpriteManager* sprites = manager_.Services().Sprites;
  container_ = root->CreateChild("WinCircle");
  container_->SetSizeDelta({0, 0});
  rectFirstCircle_ = container_->CreateChild("RectFirstCircle");
  rectFirstCircle_->Add<engine::ImageView>(sprites ? sprites->Ui("Ring") : nullptr, kFirstRingColor);
  rectSecondCircle_ = container_->CreateChild("RectSecondCircle");
  rectSecondCircle_->Add<engine::ImageView>(sprites ? sprites->Ui("Ring") : nullptr, kSecondRingColor);
  logoTrans_ = container_->CreateChild("LogoTrans");
  logoTrans_->Add<engine::ImageView>(sprites ? sprites->Ui("WinLogo") : nullptr).SetFit(engine::ImageView::Fit::PreserveAspect);
  // These two stay inactive: Run stores the inner and outer card scales in them and reads the Y
  // scale back for each card it deals.
  imgCardCircle1_ = rectFirstCircle_->CreateChild("ImgCardCircle1");
  imgCardCircle2_ = rectSecondCircle_->CreateChild("ImgCardCircle2");
  for (Node* reference : {imgCardCircle1_, imgCardCircle2_}) {
    reference->SetSizeDelta(kReferenceCard);
    reference->SetActive(false);
  }
  container_->SetActive(false);
}

engine::Routine WinCircleCinematic::Run() {
  CinematicManager& m = manager_;
  const WinCircleLayout& layout = m.Layout().WinCircle;
  if (m.Services().PlayWinningSound) m.Services().PlayWinningSound();
  container_->SetScale(layout.ContainerScale);
  // Without a streak callback the streak counts as 0, which leaves the board hidden.
  const int streak = m.Services().WinStreak ? m.Services().WinStreak() : 0;
  m.StreakBoard().Show(streak, layout.StreakBoardPos, layout.StreakBoardSize);
  // Zeroed before the container is activated, so nothing appears at full size ahead of the grow
  // tweens.
  for (Node* n : {logoTrans_, rectFirstCircle_, rectSecondCircle_}) n->SetScale(0.0f);
  container_->SetActive(true);
  // Has to precede the dealing loops: on the first run both point lists are empty until this call
  // fills them.
  InitCinematic();
  co_await engine::Seconds{kStartWait};

  m.Tweens().Scale(logoTrans_, 1.0f, kLogoGrowSeconds).SetEase(Ease::OutElastic);
  // Delay and growth add up to 0.3 + 0.2 = 0.5 s, the same as the wait before the first card,
  // while the logo's 1 s tween is still running.
  for (Node* ring : {rectFirstCircle_, rectSecondCircle_}) {
    m.Tweens().Scale(ring, 1.0f, kRingGrowSeconds).SetDelay(kRingGrowDelay).SetEase(Ease::OutBack);
  }
  imgCardCircle1_->SetScale(layout.InnerCardScale);
  imgCardCircle2_->SetScale(layout.OuterCardScale);
  co_await engine::Seconds{kBeforeCardsWait};

  const std::vector<Node*>& cards = m.CardViews();
  // One index runs through both loops, so cards 0 to 16 go to the inner ring and 17 to 51 to the
  // outer one; with fewer cards the dealing stops early.
  std::size_t next = 0;
  for (Node* point : listTargetCircle1_) {
    if (next == cards.size()) break;
    DealCard(cards[next++], point, imgCardCircle1_->Scale().y);
    co_await engine::Seconds{kCardInterval};
  }
  for (Node* point : listTargetCircle2_) {
    if (next == cards.size()) break;
    DealCard(cards[next++], point, imgCardCircle2_->Scale().y);
    co_await engine::Seconds{kCardInterval};
  }

  co_await engine::Seconds{kShowSeconds};
  for (Node* ring : {rectFirstCircle_, rectSecondCircle_}) {
    m.Tweens().Scale(ring, 0.0f, kRingShrinkSeconds).SetEase(Ease::InBack);
  }
  // The logo is done after 0.1 + 0.15 = 0.25 s and the rings after 0.3 s, so the 0.4 s wait covers
  // both before the end is raised.
  m.Tweens().Scale(logoTrans_, 0.0f, kLogoShrinkSeconds).SetDelay(kLogoShrinkDelay).SetEase(Ease::InBack);
  co_await engine::Seconds{kShrinkWait};
  m.RaiseEnd();
}

void WinCircleCinematic::End() {
  for (Node* n : {logoTrans_, rectFirstCircle_, rectSecondCircle_}) {
    if (manager_.Loop() != nullptr) manager_.Tweens().KillAll(n);
  }
  container_->SetActive(false);
  manager_.StreakBoard().Hide();
}

void WinCircleCinematic::InitCinematic() {
  Log::Info("Init cinematic item now: " + std::to_string(manager_.CardViews().size()));
  const WinCircleLayout& layout = manager_.Layout().WinCircle;
  logoTrans_->SetPosition(layout.MidPos);
  logoTrans_->SetSizeDelta(layout.LogoSize);
  rectFirstCircle_->SetPosition(layout.MidPos);
  rectFirstCircle_->SetSizeDelta({layout.FirstRingDiameter, layout.FirstRingDiameter});
  rectSecondCircle_->SetPosition(layout.MidPos);
  rectSecondCircle_->SetSizeDelta({layout.SecondRingDiameter, layout.SecondRingDiameter});
  // Each point brings the board's card to the designed width; the card
  // scales of the run then apply on top.
  const std::vector<Node*>& cards = manager_.CardViews();
  const float cardWidth = cards.empty() ? 0.0f : cards.front()->Size().x;
  // The first card's width stands for the whole deck: a designed width of 63 over a card of 126
  // gives 0.5. No cards or a zero width gives 1, which avoids dividing by zero.
  const float pointScale = cardWidth > 0.0f ? layout.CardWidth / cardWidth : 1.0f;
  // The rings sit at the middle, so their points are relative to it.
  PlaceCircle(listTargetCircle1_, rectFirstCircle_, layout.PosStartFirstCircle - layout.MidPos, kFirstCircleCards,
              pointScale);
  PlaceCircle(listTargetCircle2_, rectSecondCircle_, layout.PosStartSecondCircle - layout.MidPos,
              kSecondCircleCards, pointScale);
}

void WinCircleCinematic::PlaceCircle(std::vector<Node*>& points, Node* ring, Vec2 start, int count,
                                     float pointScale) {
  // Later runs move the existing points instead of adding more, so a list must be passed the same
  // count each time.
  if (points.empty()) {
    for (int i = 0; i < count; ++i) {
      Node* point = ring->CreateChild("Point" + std::to_string(i));
      point->SetSizeDelta({0, 0});
      points.push_back(point);
    }
  }
  for (int i = 0; i < count; ++i) {
    Node* point = points[static_cast<std::size_t>(i)];
    point->SetPosition(PhysicsUtils::PointOnCircle({0, 0}, start, i, count));
    // Point 0 is unrotated and point i is turned by i steps; a card on it has no rotation of its
    // own and takes the point's.
    point->SetRotation(PhysicsUtils::ClockwiseStep(count) * static_cast<float>(i));
    point->SetScale(pointScale);
  }
}

void WinCircleCinematic::DealCard(Node* card, Node* point, float scale) {
  card->SetParent(point);
  card->SetAnchor({0.5f, 0.5f});
  card->SetPosition({0, 0});
  card->SetRotation(0.0f);
  // Zero width with full height shows the card edge-on; the X tween then opens it to face on.
  card->SetScale(Vec2{0.0f, scale});
  manager_.ShowCard(card, true);
  manager_.Tweens().ScaleX(card, scale, kCardTurnSeconds).SetEase(Ease::OutBack);
}

}  // namespace freecell::cinematics
