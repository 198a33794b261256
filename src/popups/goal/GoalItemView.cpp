/*
 * Builds a goal card as a small node tree and runs its animations. Create makes the parts once;
 * InitItem then resets the card and fills it from a goal, and can do so again for the next goal.
 * Highlight scales the inner node while CallReplaceNewGoal flattens the outer one, so the two
 * effects do not write to the same scale. Reset undoes both, which lets a folded card be used
 * again.
 */
#include "popups/goal/GoalItemView.h"

#include "config/GoalConfigManager.h"
#include "engine/render/NumberFormat.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/TextView.h"
#include "ui/Label.h"

namespace freecell::popups {

using engine::Ease;
using engine::Node;

namespace {

constexpr Color kCardTint{255, 255, 255, 255};
constexpr Color kGlowTint{255, 214, 92, 255};
constexpr Color kLineTint{255, 236, 170, 255};
constexpr Color kDoneTint{58, 170, 92, 255};
constexpr Color kRewardInk{150, 96, 20, 255};
constexpr float kGlowMargin = 12.0f;
constexpr float kLineHeight = 6.0f;
constexpr float kRewardWidth = 170.0f;
constexpr float kDoneSize = 64.0f;

engine::ParticleSettings Shine() {
  engine::ParticleSettings s;
  s.burst = 18;
  s.speed = 260;
  s.speedVariance = 120;
  s.drag = 1.2f;
  s.startSize = 18;
  s.endSize = 4;
  s.lifetime = 0.5f;
  s.startColor = {255, 240, 170, 255};
  s.endColor = {255, 190, 70, 0};
  s.seed = 5;
  return s;
}

}  // namespace

GoalItemView& GoalItemView::Create(Node* parent, const std::string& name, const ui::Skin& skin, float width,
                                   bool isPotrait, std::function<void()> onFolded) {
  Node* node = parent->CreateChild(name);
  GoalItemView& view = node->Add<GoalItemView>();
  // Must be set before RestHeight is read below, which picks 160 or 120 by this flag.
  view._isItemPotrait = isPotrait;
  view.onFolded_ = std::move(onFolded);
  const float height = view.RestHeight();
  node->SetSizeDelta({width, height});
  view.fade_ = &node->Add<engine::OpacityGroup>();
  view.fade_->SetBlocksPointer(false);

  Node* pop = node->CreateChild("Pop");
  pop->Stretch();
  view.firstChild_ = pop;
  view.glow_ = pop->CreateChild("Glow");
  view.glow_->Stretch();
  // The node is stretched over its parent, so the size delta is what it has beyond it: 24 in each
  // direction, a rim of 12 on each side.
  view.glow_->SetSizeDelta({2 * kGlowMargin, 2 * kGlowMargin});
  ui::AddPicture(*view.glow_, ui::Look{skin.Panel.Sprite, kGlowTint}, true);
  Node* card = pop->CreateChild("Card");
  card->Stretch();
  ui::AddPicture(*card, ui::Look{skin.Panel.Sprite, kCardTint}, true);
  view.lineGlow_ = pop->CreateChild("LineGlow");
  view.lineGlow_->SetAnchors({0, 0}, {1, 0});
  view.lineGlow_->SetPivot({0.5f, 0});
  view.lineGlow_->SetSizeDelta({-4 * kGlowMargin, kLineHeight});
  view.lineGlow_->SetPosition({0, kGlowMargin});
  ui::AddPicture(*view.lineGlow_, ui::Look{nullptr, kLineTint}, false);

  const float font = isPotrait ? 38.0f : 40.0f;
  // The text gets what the reward, the done mark and the margins leave. At a width of 860 that is
  // 860 - 170 - 64 - 80 = 546, from x = -400 to 146, ten units short of the reward's left edge at
  // 156.
  const float textWidth = width - kRewardWidth - kDoneSize - 80;
  view.description_ = &ui::AddLabel(pop, "Description", "",
                                    ui::LabelStyle{font, skin.Ink, false, engine::TextAlign::Left},
                                    {-width / 2 + 30 + textWidth / 2, 0}, {textWidth, height - 20});
  view.bottom_ = pop->CreateChild("Bottom");
  view.bottom_->SetSizeDelta({kRewardWidth, height - 30});
  view.bottom_->SetPosition({width / 2 - kDoneSize - 40 - kRewardWidth / 2, 0});
  ui::AddPicture(*view.bottom_, ui::Look{skin.BarFill.Sprite, skin.BarFill.Color}, true);
  view.reward_ = &ui::AddCaption(view.bottom_, "", ui::LabelStyle{font, kRewardInk, true});
  view.doneMark_ = pop->CreateChild("Done");
  view.doneMark_->SetSizeDelta({kDoneSize, kDoneSize});
  view.doneMark_->SetPosition({width / 2 - kDoneSize / 2 - 20, 0});
  ui::AddPicture(*view.doneMark_, ui::Look{skin.DotSelected.Sprite, kDoneTint}, false);
  ui::AddCaption(view.doneMark_, "\xE2\x9C\x93", ui::LabelStyle{44.0f, Color::White(), true});
  Node* shine = pop->CreateChild("Highlight");
  shine->SetSizeDelta({0, 0});
  view.highlight_ = &shine->Add<engine::ParticleEmitter>(Shine());
  return view;
}

void GoalItemView::KillTweens() {
  tweenPop_.Kill();
  tweenHeight_.Kill();
  tweenTurn_.Kill();
}

// Reset has to come before the card is filled, because a card that has folded away is flat and
// switched off. A goal without data gives an empty text and a reward of 0.
void GoalItemView::InitItem(const GoalPickup& goal) {
  highlight_->Stop(true);
  _data = goal;
  Reset();
  description_->SetText(goal.Data ? GoalConfigManager::GetDescriptionGoal(*goal.Data) : "");
  reward_->SetText(engine::FormatThousands(goal.Data ? goal.Data->BonusGoal : 0));
  const bool done = goal.IsDone();
  bottom_->SetScale(done ? kBottomScaleDone : kBottomScaleDoing);
  glow_->SetActive(done);
  lineGlow_->SetActive(done);
  doneMark_->SetActive(done);
  fade_->SetOpacity(1.0f);
}

// Brings the card back to rest at its home. The tweens go first, or one still running would
// overwrite the values set here. The width is kept, since folding changes only the height.
void GoalItemView::Reset() {
  KillTweens();
  Node& node = GetNode();
  node.SetPosition(_rectStart);
  node.SetActive(true);
  firstChild_->SetScale(1.0f);
  fade_->SetOpacity(1.0f);
  node.SetSizeDelta({node.SizeDelta().x, RestHeight()});
  node.SetScale(1.0f);
  node.SetRotation(0.0f);
}

void GoalItemView::OnEnable() {
  GetNode().SetPosition(_rectStart);
  // The emitter is the last part Create makes, so it is still null if this runs while the
  // component is being added.
  if (highlight_ != nullptr) highlight_->Stop(true);
}

void GoalItemView::Highlight() {
  // Ends a pop that is still running before the scale is set, so two tweens do not pull at it. The
  // elastic ease swings past full size before it settles.
  tweenPop_.Complete();
  firstChild_->SetScale(kPopFrom);
  highlight_->Play();
  tweenPop_ = Tweens().Scale(firstChild_, 1.0f, kPopSeconds).SetEase(Ease::OutElastic);
}

bool GoalItemView::IsHighlighted() const { return highlight_->IsPlaying(); }

// Two tweens of equal length run together: the scale flattens what is drawn, while the height
// gives up the card's room in the list. Earlier tweens are ended first, so the fold starts from a
// settled card.
void GoalItemView::CallReplaceNewGoal() {
  tweenPop_.Complete();
  tweenHeight_.Complete();
  tweenTurn_.Complete();
  Node* node = &GetNode();
  tweenTurn_ = Tweens().Scale(node, Vec2{1.0f, 0.0f}, kLeaveSeconds).SetEase(Ease::InBack);
  tweenHeight_ = Tweens()
                     .Size(node, {node->SizeDelta().x, 0.0f}, kLeaveSeconds)
                     .SetEase(Ease::InBack)
                     .OnComplete([this] {
                       // Substitute cards are made without a callback, hence the test. The node
                       // stays off afterwards until Reset switches it on.
                       if (onFolded_) onFolded_();
                       GetNode().SetActive(false);
                     });
}

}  // namespace freecell::popups
