#include "services/ads/HouseAdView.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace freecell::services {
namespace {

constexpr Color kBannerBack{28, 36, 62, 255};
constexpr Color kVeil{0, 0, 0, 235};
constexpr Color kLightInk{225, 230, 240, 255};
constexpr Vec2 kCard{820, 940};
constexpr Vec2 kMark{260, 260};
constexpr Vec2 kBannerMark{110, 110};
constexpr Vec2 kBannerAction{200, 96};
constexpr Vec2 kAction{480, 130};
constexpr Vec2 kClose{104, 104};
constexpr const char* kCloseMark = "\u2715";  // a cross

// Each feature's colour and mark.
struct FeatureLook {
  const char* Feature;
  Color Accent;
  const char* Mark;
};
constexpr FeatureLook kLooks[] = {
    {"DailyDeal", {232, 172, 40, 255}, "\u2605"},       // a star
    {"Theme", {150, 90, 200, 255}, "\u2660"},           // a spade
    {"FourColour", {40, 130, 220, 255}, "\u2663\u2666"},  // a club and a diamond
};

const FeatureLook& LookOf(const std::string& feature) {
  for (const FeatureLook& look : kLooks) {
    if (feature == look.Feature) return look;
  }
  return kLooks[0];
}

// The back key over an interstitial does what its close button does: nothing
// during the countdown, then closes the ad. The popups and the board under it
// hold the key meanwhile (their PopupManager's hold).
class BackKeyClose final : public engine::Behaviour {
 public:
  explicit BackKeyClose(HouseAdView& view) : view_(view) { SetWantsUpdate(true); }
  void Update(float) override {
    if (GetInput().BackPressed()) view_.ClickClose();
  }

 private:
  HouseAdView& view_;
};

engine::Node* Block(engine::Node* parent, const char* name, Vec2 size, Color color) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  node->Add<engine::ImageView>(nullptr, color);
  return node;
}

}  // namespace

HouseAdView::HouseAdView(HouseAdNetwork& network, bool interstitial, AdListener listener)
    : network_(network), networkAlive_(network.Alive()), interstitial_(interstitial), listener_(std::move(listener)) {}

HouseAdView::~HouseAdView() {
  if (root_ != nullptr && !networkAlive_.expired()) root_->Destroy();
}

void HouseAdView::Load() {
  network_.Scheduler().NextFrame([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    const HouseAd* ad = network_.NextAd(interstitial_);
    if (ad == nullptr) {
      if (listener_.OnFailedToLoad) listener_.OnFailedToLoad(interstitial_ ? "no house interstitial" : "no house banner");
      return;
    }
    ad_ = std::make_unique<HouseAd>(*ad);
    Build();
    if (listener_.OnLoaded) listener_.OnLoaded();
  });
}

void HouseAdView::Build() {
  if (root_ != nullptr) root_->Destroy();
  root_ = network_.Canvas()->CreateChild(interstitial_ ? "HouseInterstitial" : "HouseBanner");
  if (interstitial_) {
    BuildInterstitial();
  } else {
    BuildBanner();
  }
  root_->SetActive(shown_);
}

void HouseAdView::BuildBanner() {
  const FeatureLook& look = LookOf(ad_->Feature);
  const float h = HouseAdNetwork::kBannerHeight;
  root_->SetAnchors({0, 0}, {1, 0});
  root_->SetPivot({0.5f, 0});
  root_->SetSizeDelta({0, h});
  root_->SetTouchable(true);  // a touch on the strip does not reach the page under it
  root_->Add<engine::ImageView>(nullptr, kBannerBack);
  engine::Node* stripe = Block(root_, "Accent", {0, 6}, look.Accent);
  stripe->SetAnchors({0, 1}, {1, 1});
  stripe->SetPivot({0.5f, 1});
  engine::Node* mark = Block(root_, "Mark", kBannerMark, look.Accent);
  mark->SetAnchor({0, 0.5f});
  mark->SetPivot({0, 0.5f});
  mark->SetPosition({24, 0});
  ui::AddCaption(mark, look.Mark, ui::LabelStyle{64, Color::White(), true});
  const float textLeft = 24 + kBannerMark.x + 24;
  const float textRight = kBannerAction.x + 48;
  auto text = [&](const char* name, const std::string& value, const ui::LabelStyle& style, float dy) {
    engine::TextView& view = ui::AddLabel(root_, name, value, style);
    engine::Node& node = view.GetNode();
    node.SetAnchors({0, 0.5f}, {1, 0.5f});
    node.SetPosition({(textLeft - textRight) / 2, dy});
    node.SetSizeDelta({-(textLeft + textRight), style.FontSize * 1.3f});
    view.SetShrinkToFit(true);
  };
  text("Headline", ad_->Headline, ui::LabelStyle{44, Color::White(), true, engine::TextAlign::Left}, 24);
  text("Body", ad_->Body, ui::LabelStyle{32, kLightInk, false, engine::TextAlign::Left}, -28);
  action_ = &ui::Button::Create(root_, "BtnAction", network_.Skin(), ui::ButtonKind::Primary,
                                ad_->Action.empty() ? "OPEN" : ad_->Action, kBannerAction, 36);
  engine::Node& button = action_->GetNode();
  button.SetAnchor({1, 0.5f});
  button.SetPivot({1, 0.5f});
  button.SetPosition({-24, 0});
  action_->AddListener([this](engine::XButton&) { ClickAction(); });
}

void HouseAdView::BuildInterstitial() {
  const FeatureLook& look = LookOf(ad_->Feature);
  const ui::Skin& skin = network_.Skin();
  root_->Stretch();
  root_->SetTouchable(true);  // the veil swallows every touch meant for the board
  root_->Add<engine::ImageView>(nullptr, kVeil);
  root_->Add<BackKeyClose>(*this);
  ui::Panel& card = ui::Panel::Create(root_, "Card", skin, kCard);
  engine::Node* body = &card.GetNode();
  engine::Node* mark = Block(body, "Mark", kMark, look.Accent);
  mark->SetPosition({0, 220});
  ui::AddCaption(mark, look.Mark, ui::LabelStyle{150, Color::White(), true});
  ui::AddLabel(body, "Headline", ad_->Headline, ui::LabelStyle{62, skin.Ink, true}, {0, 20}, {kCard.x - 80, 90})
      .SetShrinkToFit(true);
  engine::TextView& text =
      ui::AddLabel(body, "Body", ad_->Body, ui::LabelStyle{40, skin.Ink, false}, {0, -120}, {kCard.x - 120, 180});
  text.SetWrap(true);
  text.SetShrinkToFit(true);
  action_ = &ui::Button::Create(body, "BtnAction", skin, ui::ButtonKind::Primary,
                                ad_->Action.empty() ? "OPEN" : ad_->Action, kAction);
  action_->GetNode().SetPosition({0, -340});
  action_->AddListener([this](engine::XButton&) { ClickAction(); });
  close_ = &ui::Button::Create(body, "BtnClose", skin, ui::ButtonKind::Secondary, "3", kClose, 52);
  close_->GetNode().SetPosition({kCard.x / 2 - 30, kCard.y / 2 - 30});
  close_->AddListener([this](engine::XButton&) { ClickClose(); });
  ui::AddLabel(root_, "Tag", "FROM FREECELL", ui::LabelStyle{30, kLightInk, true}, {0, kCard.y / 2 + 40}, {600, 50});
}

void HouseAdView::Show() {
  shown_ = true;
  if (root_ == nullptr) {
    // Not loaded: nothing to show (AdsManager only shows loaded ads).
    if (interstitial_ && listener_.OnFailedToShow) listener_.OnFailedToShow("not loaded");
    return;
  }
  root_->SetActive(true);
  root_->SetAsLastSibling();
  if (!interstitial_) return;
  if (listener_.OnOpening) listener_.OnOpening();
  secondsLeft_ = HouseAdNetwork::kCloseCountdownSeconds;
  ShowCountdown();
  const int showing = ++showing_;
  network_.Scheduler().After(1.0f, [this, showing, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) Tick(showing);
  });
}

void HouseAdView::Tick(int showing) {
  if (showing != showing_ || !shown_ || secondsLeft_ <= 0) return;
  --secondsLeft_;
  ShowCountdown();
  if (secondsLeft_ > 0) {
    network_.Scheduler().After(1.0f, [this, showing, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.expired()) Tick(showing);
    });
  }
}

void HouseAdView::ShowCountdown() {
  if (close_ == nullptr) return;
  close_->SetInteractable(secondsLeft_ <= 0);
  close_->SetText(secondsLeft_ > 0 ? std::to_string(secondsLeft_) : kCloseMark);
}

void HouseAdView::Hide() {
  shown_ = false;
  ++showing_;
  if (root_ != nullptr) root_->SetActive(false);
}

float HouseAdView::HeightInLayoutUnits() const {
  return !interstitial_ && ad_ != nullptr ? HouseAdNetwork::kBannerHeight : 0.0f;
}

void HouseAdView::ClickClose() {
  if (!interstitial_ || !shown_ || !CanClose()) return;
  Hide();
  if (listener_.OnClosed) listener_.OnClosed();
}

void HouseAdView::ClickAction() {
  if (!shown_ || ad_ == nullptr) return;
  const std::string feature = ad_->Feature;
  if (interstitial_) {
    Hide();
    if (listener_.OnLeavingApplication) listener_.OnLeavingApplication();
    if (listener_.OnClosed) listener_.OnClosed();
  } else if (listener_.OnOpening) {
    listener_.OnOpening();
  }
  if (network_.OnFeatureChosen) network_.OnFeatureChosen(feature);
}

}  // namespace freecell::services
