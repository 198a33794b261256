/*
 * Adds a win's points to the player's rank and plays the change as a chain of tweens. Build makes
 * a portrait and a landscape layout; both stay active and opacity picks the one seen. ShowExpPopup
 * draws the old rank, adds the points and starts the slide, whose end calls FlyCoins; the first
 * coin's landing calls MoveBar, and the bar's end starts the Close routine. _newRank and after_,
 * set when the points go in, tell the later steps whether a rank was gained and where the bar
 * ends. Build has to run first, since the other steps use its context and nodes.
 */
#include "popups/exp/PopupExp.h"

#include "board/orientation/OrientationDetectManager.h"
#include "content/SpriteManager.h"
#include "core/GameController.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/RankProgress.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"

namespace freecell::popups {

using engine::Ease;
using engine::Node;

namespace {

// The banner hangs from a holder this far below the screen's top, by its
// bottom edge: at kBannerShown it sits just under the top, at kBannerHidden
// it is above it.
constexpr float kHolderDepth = 390.0f;
constexpr Vec2 kBannerPotrait{1000, 190};
constexpr Vec2 kBannerLandscape{1100, 190};
constexpr Vec2 kBar{560, 44};
constexpr float kCoinSize = 84.0f;
constexpr float kTitleFont = 48.0f;
constexpr float kValueFont = 36.0f;
constexpr Color kBannerInk{255, 255, 255, 255};

engine::ParticleSettings Sparkles() {
  engine::ParticleSettings s;
  s.burst = 24;
  s.speed = 420;
  s.speedVariance = 160;
  s.gravity = {0, -600};
  s.drag = 0.8f;
  s.startSize = 26;
  s.endSize = 6;
  s.lifetime = 0.6f;
  s.startColor = {255, 236, 150, 255};
  s.endColor = {255, 170, 60, 0};
  s.seed = 11;
  return s;
}

}  // namespace

void PopupExp::Build(PopupContext& context) {
  context_ = &context;
  GetNode().Stretch();
  BuildLayout(layouts_[0], true);
  BuildLayout(layouts_[1], false);
  GetNode().SetActive(false);
}

void PopupExp::BuildLayout(Layout& layout, bool portrait) {
  const ui::Skin& skin = context_->Skin;
  content::SpriteManager* sprites = context_->Sprites;
  Node* root = GetNode().CreateChild(portrait ? "Potrait" : "Landscape");
  root->Stretch();
  layout.Group = &root->Add<engine::OpacityGroup>();
  layout.Group->SetBlocksPointer(false);  // the board stays playable under the banner
  Node* holder = root->CreateChild("Holder");
  holder->SetAnchor({0.5f, 1});
  holder->SetSizeDelta({0, 0});
  holder->SetPosition({0, -kHolderDepth});
  layout.Banner = holder->CreateChild("Banner");
  // With its pivot on the bottom edge, the banner's y is measured from the holder, 390 below the
  // top. Shown at 140, its bottom lies 390 - 140 = 250 below the top and, being 190 high, its top
  // 60 below; hidden at 400, its bottom lies 10 above the screen.
  layout.Banner->SetPivot({0.5f, 0});
  const Vec2 size = portrait ? kBannerPotrait : kBannerLandscape;
  layout.Banner->SetSizeDelta(size);
  layout.Banner->SetPosition({0, kBannerHidden});
  const engine::SpritePtr board = sprites ? sprites->SprBoardHintNotifyMoreMove() : nullptr;
  ui::AddPicture(*layout.Banner, ui::Look{board, board ? Color::White() : skin.ButtonSecondary.Color}, false)
      .SetFit(engine::ImageView::Fit::Stretch);
  layout.Title = &ui::AddLabel(layout.Banner, "Title", "", ui::LabelStyle{kTitleFont, kBannerInk, true},
                               {0, size.y * 0.2f}, {size.x - 200, 70});
  layout.Slider = &ui::ProgressBar::Create(layout.Banner, "Slider", skin, kBar);
  layout.Slider->GetNode().SetPosition({0, -size.y * 0.2f});
  layout.Value = &ui::AddLabel(layout.Banner, "Value", "", ui::LabelStyle{kValueFont, kBannerInk, true},
                               {kBar.x / 2 + 110, -size.y * 0.2f}, {200, 60});
  layout.CoinTarget = layout.Banner->CreateChild("CoinTarget");
  layout.CoinTarget->SetSizeDelta({kCoinSize, kCoinSize});
  layout.CoinTarget->SetPosition({-kBar.x / 2 - 70, -size.y * 0.2f});
  const engine::SpritePtr coin = sprites ? sprites->Ui("Coin") : nullptr;
  const ui::Look coinLook{coin, coin ? Color::White() : skin.BarFill.Color};
  ui::AddPicture(*layout.CoinTarget, coinLook, false);
  layout.Effect = &layout.CoinTarget->Add<engine::ParticleEmitter>(Sparkles());
  layout.CoinTemplate = root->CreateChild("CoinTemplate");
  layout.CoinTemplate->SetSizeDelta({kCoinSize, kCoinSize});
  ui::AddPicture(*layout.CoinTemplate, coinLook, false);
  // The coins hang from the layout's root, not from the banner, so the slide does not carry them.
  // Their positions are in the root's space, which is why FlyCoins converts the target's place
  // first.
  for (int i = 0; i < kCoins; ++i) {
    Node* c = root->CreateChild("Coin" + std::to_string(i));
    c->SetSizeDelta({kCoinSize, kCoinSize});
    ui::AddPicture(*c, coinLook, false);
    c->SetActive(false);
    layout.Coins.push_back(c);
  }
}

bool PopupExp::IsShowing() const { return GetNode().ActiveSelf(); }

bool PopupExp::IsPotrait() const {
  if (context_->Orientation != nullptr) {
    return context_->Orientation->CurrentOrientation() == board::OrientationDetectManager::kScreenPortrait;
  }
  return GetScene() == nullptr || GetScene()->Screen().IsPortrait();
}

void PopupExp::ApplyOrientation() {
  const bool portrait = IsPotrait();
  layouts_[0].Group->SetOpacity(portrait ? 1.0f : 0.0f);
  layouts_[1].Group->SetOpacity(portrait ? 0.0f : 1.0f);
}

void PopupExp::SetBars(float value) {
  for (Layout& l : layouts_) l.Slider->SetValue(value);
}

void PopupExp::SetValueTexts(const MineRankData& rank) {
  const bool shown = HasRankProgress(rank);
  for (Layout& l : layouts_) {
    l.Value->GetNode().SetActive(shown);
    l.Value->SetText(RankProgressText(rank));
  }
}

// The flag is kept so that OnDisable can tell whether a hold is still to be released.
void PopupExp::BlockRotation(bool block) {
  blocking_ = block;
  if (context_->Orientation != nullptr) context_->Orientation->SetBlockOrientation(block);
}

// currentRank has to be the rank from before the win, as the points are added in here. With no
// model nothing is added and the bar ends where it began.
void PopupExp::ShowExpPopup(const MineRankData& currentRank, int addScore, Vec2 posStart) {
  // A new banner replaces one still running.
  StopAllRoutines();
  // The handle holds just the landscape slide, the last one assigned; the KillAll per banner
  // further down covers both.
  tweenBanner_.Kill();
  tweenBar_.Kill();
  GetNode().SetAsLastSibling();
  GetNode().SetActive(true);
  for (Layout& l : layouts_) {
    for (Node* coin : l.Coins) {
      Tweens().KillAll(coin);
      coin->SetPosition(posStart);
      coin->SetActive(false);
    }
  }
  if (context_->Controller != nullptr) {
    orientation_ = ScopedSubscription(context_->Controller->OnOrientationChange, [this](Orientation) { ApplyOrientation(); });
  }
  ApplyOrientation();
  _currentRank = currentRank;
  for (Layout& l : layouts_) {
    l.CoinTemplate->SetActive(false);
    ShowRank(currentRank, *l.Title, *l.Slider, *l.Value);
  }
  _newRank = context_->Model ? context_->Model->AddPointRank(addScore) : std::nullopt;
  // Read after the points are in, while the bars were drawn with the old rank above; MoveBar runs
  // from one to the other.
  after_ = context_->Model ? context_->Model->MineRank() : currentRank;
  ApplyOrientation();
  BlockRotation(true);
  for (Layout& l : layouts_) {
    Tweens().KillAll(l.Banner);
    l.Banner->SetPosition({0, kBannerHidden});
    auto slide = Tweens().MoveY(l.Banner, kBannerShown, kBannerInSeconds).SetEase(Ease::OutBack);
    // The two slides run together, but just the landscape one reports its end, so the coins are
    // sent off once.
    if (&l == &layouts_[1]) slide.OnComplete([this] { FlyCoins(); });
    tweenBanner_ = slide;
  }
}

void PopupExp::FlyCoins() {
  Layout& layout = Current();
  Node* root = layout.Coins.front()->Parent();
  const Vec2 target = root->WorldToLocal(layout.CoinTarget->WorldPosition());
  for (int k = 0; k < kCoins; ++k) {
    Node* coin = layout.Coins[static_cast<std::size_t>(k)];
    coin->SetActive(true);
    // Coin 0 leaves at once and takes 0.8 s; a later coin k waits 0.05 * (k + 1) and takes 0.4 s.
    // Coin 1 lands at 0.5 s and coin 6 at 0.35 + 0.4 = 0.75 s, so coin 0 lands last and the bar
    // starts after the others are in.
    auto flight = Tweens()
                      .Move(coin, target, k == 0 ? kFirstCoinSeconds : kCoinSeconds)
                      .SetEase(Ease::InQuad)
                      .SetDelay(k == 0 ? 0.0f : kCoinStagger * (k + 1));
    flight.OnComplete([this, coin, first = k == 0] {
      coin->SetActive(false);
      if (first) MoveBar();
    });
  }
}

void PopupExp::MoveBar() {
  Layout& layout = Current();
  layout.Effect->Play();
  auto finish = [this](bool isRankUp) {
    for (Layout& l : layouts_) l.Effect->Stop();
    SetValueTexts(after_);
    StartRoutine(Close(isRankUp));
  };
  if (!_newRank) {
    const float to = RankFraction(after_);
    // Both bars move so that a turn of the screen shows the same value; tweenBar_ ends up with the
    // landscape one, which alone carries the completion.
    for (Layout& l : layouts_) tweenBar_ = l.Slider->TweenValue(to, kBarSeconds).SetEase(Ease::OutCirc);
    tweenBar_.OnComplete([finish] { finish(false); });
    return;
  }
  const float fill = IsPotrait() ? kFillPotraitSeconds : kFillLandscapeSeconds;
  for (Layout& l : layouts_) tweenBar_ = l.Slider->TweenValue(1.0f, fill).SetEase(Ease::OutCirc);
  // On a rank-up the bar fills, drops to empty as the title changes, then climbs to the leftover.
  // With 20 points carried into a rank that needs 80, it runs to 1, restarts at 0 and stops at
  // 0.25.
  tweenBar_.OnComplete([this, finish] {
    SetBars(0.0f);
    for (Layout& l : layouts_) l.Title->SetText(_newRank->Title);
    const float leftover = RankFraction(after_);
    for (Layout& l : layouts_) tweenBar_ = l.Slider->TweenValue(leftover, kLeftoverSeconds).SetEase(Ease::OutCirc);
    tweenBar_.OnComplete([finish] { finish(true); });
  });
}

engine::Routine PopupExp::Close(bool isRankUp) {
  if (isRankUp && context_->Requests != nullptr) {
    context_->Requests->RequestShowPopupRating();
    // The banner has asked for this rank-up; the goal popup must not ask again.
    if (context_->Model != nullptr) context_->Model->IsRankUp = false;
  }
  if (context_->Progression != nullptr) context_->Progression->RequestReloadNewRank();
  // Rotation is released before the rest, so the screen may turn while the banner waits; the
  // subscription stays until the slide out ends, to swap the layouts.
  BlockRotation(false);
  co_await engine::Seconds{kRestSeconds};
  for (Layout& l : layouts_) {
    l.Banner->SetPosition({0, kBannerShown});
    // Each banner's slide carries this completion, so it has to bear running twice.
    tweenBanner_ = Tweens().MoveY(l.Banner, kBannerHidden, kBannerOutSeconds).SetEase(Ease::OutSine).OnComplete([this] {
      orientation_.Reset();
      GetNode().SetActive(false);
    });
  }
}

void PopupExp::OnDisable() {
  // Hidden early (the screen went away): let go of the rotation.
  if (blocking_) BlockRotation(false);
  orientation_.Reset();
}

}  // namespace freecell::popups
