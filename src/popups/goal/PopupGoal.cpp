/*
 * Shows the rank bar and the goal cards, then pays out the finished goals in a coroutine.
 * OnCustomShow copies its arguments, fills the layouts and disables the background; when the
 * fade-in ends, rotation is held and Collect starts. Collect pays through the progression
 * controller, while rank changes arrive separately through a subscription and move the bar. Each
 * round ends in ReloadGoals, which sets the flag Collect waits for. EndCollection gives back input
 * and rotation, and OnDisable releases the rotation if the popup goes off before that.
 */
#include "popups/goal/PopupGoal.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "board/orientation/OrientationDetectManager.h"
#include "board/sound/SoundManager.h"
#include "config/ConfigManager.h"
#include "core/GameController.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/RankProgress.h"
#include "popups/goal/GoalItemView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace freecell::popups {

using engine::Ease;
using engine::Node;

namespace {

// The designed layouts, in layout units from the canvas centre.
struct Design {
  Vec2 panel;
  float title, bar, listTop;
  float cardWidth, spacing;
  Vec2 button;
  float buttonRow;
  float substituteFrom;  // how far right of its place a drawn goal starts
};

constexpr Design kPotrait{{960, 1260}, 390, 310, 220, 860, 28, {340, 130}, -500, 1000};
constexpr Design kLandscape{{1500, 880}, 265, 195, 135, 1320, 18, {320, 110}, -360, 1600};

constexpr Vec2 kBar{620, 44};
constexpr float kRankFont = 56.0f;
constexpr float kProgressFont = 38.0f;
constexpr float kProgressWidth = 220.0f;
constexpr int kDefaultGoals = 3;

engine::ParticleSettings Sparkles() {
  engine::ParticleSettings s;
  s.burst = 20;
  s.speed = 360;
  s.speedVariance = 140;
  s.gravity = {0, -500};
  s.drag = 0.8f;
  s.startSize = 22;
  s.endSize = 5;
  s.lifetime = 0.5f;
  s.emitArea = {kBar.x, kBar.y};
  s.startColor = {255, 236, 150, 255};
  s.endColor = {255, 170, 60, 0};
  s.seed = 17;
  return s;
}

}  // namespace

void PopupGoal::OnCustomAwake() {
  BuildLayouts();
  OnClick(*BackgroundButton(), [this] { ClickClose(); });
}

void PopupGoal::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  ui::Panel::Create(layout.Root, "Panel", skin, d.panel, "GOALS");
  layout.Title = &ui::AddLabel(layout.Root, "Title", "", ui::LabelStyle{kRankFont, skin.Ink, true}, {0, d.title},
                               {d.cardWidth, 80});
  layout.Slider = &ui::ProgressBar::Create(layout.Root, "Slider", skin, kBar);
  // The bar and its text are laid out as a pair, so the bar moves left by half the text's width.
  // It runs from -420 to 200, and the text box starts 20 further right, at 220.
  layout.Slider->GetNode().SetPosition({-kProgressWidth / 2, d.bar});
  layout.Progress = &ui::AddLabel(layout.Root, "Progress", "",
                                  ui::LabelStyle{kProgressFont, skin.Ink, true, engine::TextAlign::Left},
                                  {kBar.x / 2 + 20, d.bar}, {kProgressWidth, 60});
  Node* effect = layout.Slider->GetNode().CreateChild("Effect");
  effect->SetSizeDelta({0, 0});
  layout.Effect = &effect->Add<engine::ParticleEmitter>(Sparkles());

  // At least one card is made whatever the configuration says, because Collect takes the last
  // card's home as the target of the slide.
  const int count = Context().Model ? std::max(1, Context().Model->Config().GoalConfig.MaxGoalCanPick) : kDefaultGoals;
  const float height = portrait ? GoalItemView::kHeightPotrait : GoalItemView::kHeightLandscape;
  // Three portrait cards need 3 * 160 + 2 * 28 = 536, so the list reaches from 220 down to -316,
  // above the close button's row at -500. A larger count makes the list grow downwards.
  const float listHeight = count * height + (count - 1) * d.spacing;
  layout.List = layout.Root->CreateChild("List");
  layout.List->SetPivot({0.5f, 1});
  layout.List->SetSizeDelta({d.cardWidth, listHeight});
  layout.List->SetPosition({0, d.listTop});
  auto& list = layout.List->Add<engine::VerticalLayout>();
  list.SetSpacing(d.spacing);
  list.SetChildAlignment(engine::ChildAlignment::UpperCenter);
  layout.FakeRect = layout.Root->CreateChild("Fakes");
  layout.FakeRect->SetPivot({0.5f, 1});
  layout.FakeRect->SetSizeDelta({d.cardWidth, listHeight});
  layout.FakeRect->SetPosition({0, d.listTop});
  auto folded = [this] { PlaySound(TypeSound::close_goal); };
  for (int i = 0; i < count; ++i) {
    GoalItemView& item =
        GoalItemView::Create(layout.List, "Goal" + std::to_string(i), skin, d.cardWidth, portrait, folded);
    // Its place in the list: where the list puts it at rest.
    item.GetNode().SetAnchor({0, 1});
    // Measured from the list's top left corner, so y runs negative. The second portrait card gets
    // x 860 / 2 = 430 and y -188 - 80 = -268.
    item.SetHome({d.cardWidth / 2, -i * (height + d.spacing) - height / 2});
    layout.Items.push_back(&item);
    GoalItemView& fake =
        GoalItemView::Create(layout.FakeRect, "GoalFake" + std::to_string(i), skin, d.cardWidth, portrait, {});
    // The list and the substitutes' rectangle are the same: the list's places
    // are the substitutes' places too.
    fake.GetNode().SetAnchor({0, 1});
    // Every substitute has the same home: level with the last card but off to the right, in
    // portrait at x 1430 and y -456 for three cards. A slide to the last card's home is therefore
    // purely horizontal.
    fake.SetHome({d.cardWidth / 2 + d.substituteFrom, -(count - 1) * (height + d.spacing) - height / 2});
    layout.Fakes.push_back(&fake);
  }
  layout.Close = &ui::Button::Create(layout.Root, "BtnClose", skin, ui::ButtonKind::Secondary, "CLOSE", d.button);
  layout.Close->GetNode().SetPosition({0, d.buttonRow});
  OnClick(*layout.Close, [this] { ClickClose(); });
}

// ---- show and hide ------------------------------------------------------------

void PopupGoal::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  const auto* goals = PopupArg<std::vector<GoalPickup>>(data, 0);
  const auto* rank = PopupArg<MineRankData>(data, 1);
  // A missing argument is logged but does not stop the show: a default rank or an empty goal list
  // takes its place, and with no goals Collect ends at once.
  if (goals == nullptr || rank == nullptr) Log::Error("Popup_Goal expects [goals, rank]");
  _mineRank = rank ? *rank : MineRankData{};
  if (GameController* controller = Context().Controller) {
    rankChanged_ = ScopedSubscription(controller->OnUpdateNewRankData,
                                      [this](const MineRankData& next) { OnUpdateNewRankData(next); });
  }
  AttachOrientation();
  BackgroundButton()->SetInteractable(false);
  RefreshRankTitle();
  LoadGoals(goals ? *goals : std::vector<GoalPickup>{});
  ResetFakes();
  // Set before the fade starts, so a popup switched off while still fading in also takes the
  // release branch in OnDisable.
  collecting_ = true;
  MoveUp(kMoveSeconds);
  FadeIn(kShowFadeSeconds, [this] {
    BlockRotation(true);
    StartRoutine(Collect());
  });
}

void PopupGoal::OnCustomHide() {
  rankChanged_.Reset();
  DetachOrientation();
  _tweenFill.Complete();
  for (Layout& l : layouts_) l.Effect->Stop(true);
  GetNode().SetActive(false);
}

void PopupGoal::OnDisable() {
  // Hidden early (the screen went away): let go of the rank and the rotation.
  rankChanged_.Reset();
  // After EndCollection the flag is false and rotation is left alone here, so an ordinary close
  // does not lift a block that other code has set since.
  if (collecting_) BlockRotation(false);
  collecting_ = false;
  PopupBase::OnDisable();
}

bool PopupGoal::ClickClose() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupGoal(); });
}

void PopupGoal::OnCustomUpdate() {
  if (!Context().DeveloperTools || !GetInput().WasPressed(engine::Key::Digit0)) return;
  if (ProgressionController* progression = Context().Progression) progression->AddPointRank(kDeveloperPoints);
}

// ---- the rank -------------------------------------------------------------------

void PopupGoal::RefreshRankTitle() {
  for (Layout& l : layouts_) ShowRank(_mineRank, *l.Title, *l.Slider, *l.Progress);
}

void PopupGoal::OnUpdateNewRankData(const MineRankData& rank) {
  // The running fill is ended first, because its callback stores the rank that the comparison
  // below reads.
  _tweenFill.Complete();
  Current().Effect->Play();
  // The title tells whether this is still the same rank. With 38 of 40 points the bar moves to
  // 0.95; with a new title it first fills to 1, and the callback then sets it to the new rank's
  // own fraction.
  const bool same = rank.Rank.Title == _mineRank.Rank.Title;
  const float to = same ? RankFraction(rank) : 1.0f;
  const float seconds = same ? kBarSeconds : kFillSeconds;
  for (Layout& l : layouts_) _tweenFill = l.Slider->TweenValue(to, seconds).SetEase(Ease::OutBack);
  // The rank is captured by copy, as the reference need not outlive this call. Until the fill is
  // over, the old title and text stay on show.
  _tweenFill.OnComplete([this, rank] {
    _mineRank = rank;
    RefreshRankTitle();
    for (Layout& l : layouts_) l.Effect->Stop();
  });
}

// ---- the goals --------------------------------------------------------------------

void PopupGoal::LoadGoals(const std::vector<GoalPickup>& goals) {
  _listGoalPickup = goals;
  // The cards of every layout are filled, not just the visible one, so a change of orientation
  // needs no reload. Cards beyond the number of goals are switched off.
  for (Layout& l : layouts_) {
    for (std::size_t i = 0; i < l.Items.size(); ++i) {
      if (i < goals.size()) {
        l.Items[i]->InitItem(goals[i]);
      } else {
        l.Items[i]->GetNode().SetActive(false);
      }
    }
  }
}

void PopupGoal::ResetFakes() {
  for (Layout& l : layouts_) {
    for (GoalItemView* fake : l.Fakes) {
      fake->Reset();
      fake->GetNode().SetActive(false);
    }
  }
}

engine::Routine PopupGoal::Collect() {
  co_await engine::NextFrame{};
  // Ids are kept rather than indexes, because ReloadGoals rewrites _listGoalPickup after each
  // payment and a goal still to be paid may have moved to another place.
  std::vector<int> done;
  for (std::size_t i = 0; i < _listGoalPickup.size(); ++i) {
    if (!_listGoalPickup[i].IsDone()) continue;
    done.push_back(_listGoalPickup[i].Id);
    if (i < Current().Items.size()) Current().Items[i]->Highlight();
  }
  if (done.empty()) {
    EndCollection();
    co_return;
  }
  PlaySound(TypeSound::finish_goal);
  co_await engine::Seconds{kPauseSeconds};
  ProgressionController* progression = Context().Progression;
  for (int id : done) {
    Layout& layout = Current();
    const auto shown = std::find_if(_listGoalPickup.begin(), _listGoalPickup.end(),
                                    [id](const GoalPickup& g) { return g.Id == id; });
    const std::size_t index = static_cast<std::size_t>(shown - _listGoalPickup.begin());
    // Without a progression controller nothing is paid and no goal is drawn, and the round goes
    // through the plain wait below.
    const std::optional<GoalPickup> next = progression ? progression->RequestRewardGoal(id) : std::nullopt;
    for (GoalItemView* item : layout.Items) {
      // A card that LoadGoals switched off is not given a new goal and may still hold an old id,
      // so only active cards are matched.
      if (item->GetNode().ActiveSelf() && item->Data().Id == id) {
        item->CallReplaceNewGoal();
        break;
      }
    }
    // The drawn goal slides into the last place; then the list is read again.
    substituteArrived_ = false;
    if (next && index < layout.Fakes.size()) {
      GoalItemView* fake = layout.Fakes[index];
      fake->Reset();
      fake->InitItem(*next);
      Tweens()
          .Move(&fake->GetNode(), layout.Items.back()->Home(), kSubstituteSeconds)
          .SetDelay(kSubstituteDelay)
          .SetEase(Ease::OutCirc)
          .OnComplete([this] { ReloadGoals(); });
    } else {
      // With no goal to slide in, the list is still reloaded only after the same 0.4 + 0.2 = 0.6
      // seconds, which leaves the paid card its 0.2 seconds to fold.
      co_await engine::Seconds{kSubstituteDelay + kSubstituteSeconds};
      ReloadGoals();
    }
    // A slide runs alongside this wait and takes 0.6 seconds, so at a normal frame rate it ends
    // 0.05 seconds before these 0.65 are up.
    co_await engine::Seconds{kBetweenGoals};
    // A slow frame must not let the next goal start before this one is in.
    co_await engine::Until([this] { return substituteArrived_; });
  }
  if (progression != nullptr) {
    progression->RequestCheckRankUp();
    progression->RequestClearNotifyGoalButton();
  }
  EndCollection();
}

void PopupGoal::ReloadGoals() {
  // The real cards take over the drawn goal and the substitutes are hidden in the same call, so no
  // frame falls between the two. The flag comes last, as it lets Collect go on.
  if (ProgressionController* progression = Context().Progression) LoadGoals(progression->GetListGoalPickup());
  ResetFakes();
  substituteArrived_ = true;
}

// Undoes what OnCustomShow and the end of the fade-in locked. Both ways out of Collect pass
// through here, also when no goal was finished.
void PopupGoal::EndCollection() {
  collecting_ = false;
  BlockRotation(false);
  IsPopupInited = true;
  BackgroundButton()->SetInteractable(true);
}

void PopupGoal::BlockRotation(bool block) {
  if (board::OrientationDetectManager* orientation = Context().Orientation) orientation->SetBlockOrientation(block);
}

void PopupGoal::PlaySound(TypeSound type) {
  if (board::SoundManager* sound = Context().Sound) sound->PlaySoundFx(type);
}

}  // namespace freecell::popups
