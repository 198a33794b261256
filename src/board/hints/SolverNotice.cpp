#include "board/hints/SolverNotice.h"

#include "board/BoardContext.h"
#include "board/screen/GamePlayUI.h"
#include "core/GameController.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameLoop.h"
#include "ui/Button.h"
#include "ui/GameSkin.h"
#include "ui/Label.h"

namespace freecell::board {

namespace {
constexpr Vec2 kNoticeSize{900, 150};
constexpr Color kNoticeColor{8, 32, 22, 150};  // the bars' green, fainter
constexpr float kTextFont = 34.0f;
constexpr float kGap = 12.0f;  // above the bottom bar

// The solver's move as the hint display shows one: a card, and where it goes.
std::optional<HintData> AsHint(const StepData& step) {
  switch (step.TargetLocation) {
    case CardLocation::InFoundation:
    case CardLocation::InEmptySlot:
      return HintData(step.IdCard, step.TargetLocation, step.IdTarget);
    case CardLocation::InPile:
      if (step.ListPileCanMove.empty()) return std::nullopt;
      return HintData(step.IdCard, CardLocation::InPile, step.ListPileCanMove.front());
    default:
      return std::nullopt;
  }
}
}  // namespace

void SolverNotice::Apply(bool checkWinnable, bool solverHint) {
  GameController& controller = *context_.Controller;
  checkWinnable_ = checkWinnable;
  // An idle board runs no frames: the next one hands a new watch the position, or draws the notice gone.
  if (engine::FrameLoop* loop = Loop()) loop->RequestFrame();
  if (!checkWinnable) {
    undoing_.Stop();  // its button goes with the notice; the undos made so far stay
    if (notice_ != nullptr) notice_->SetActive(false);
  }
  if (!checkWinnable && !solverHint) {
    controller.HintWhenStuck = nullptr;
    watch_.reset();  // cancels the solve in progress and joins its thread
    SetWantsUpdate(false);
    return;
  }
  // A watch started mid-game takes the line from the current position.
  if (!watch_) watch_ = std::make_unique<solver::WinnableWatch>();
  SetWantsUpdate(true);
  if (solverHint) {
    solver::WinnableWatch* watch = watch_.get();
    controller.HintWhenStuck = [watch]() -> std::optional<HintData> {
      const std::optional<StepData> next = watch->NextMove();
      return next ? AsHint(*next) : std::nullopt;
    };
  } else {
    controller.HintWhenStuck = nullptr;
  }
  if (checkWinnable && notice_ == nullptr) BuildNotice();
}

void SolverNotice::BuildNotice() {
  notice_ = GetNode().CreateChild("SolverNotice");
  notice_->SetPivot({0.5f, 0});
  notice_->SetSizeDelta(kNoticeSize);
  notice_->Add<engine::ImageView>(nullptr, kNoticeColor);
  notice_->SetTouchable(true);
  ui::LabelStyle style;
  style.FontSize = kTextFont;
  style.Color = Color::White();
  ui::AddLabel(notice_, "Text", kText, style, {0, 38}, {kNoticeSize.x, 50});
  undo_ = &ui::Button::Create(notice_, "BtnUndoToWinnable", ui::GameSkin(context_.Sprites), ui::ButtonKind::Secondary,
                              kUndoCaption, {640, 70}, 30.0f);
  undo_->GetNode().SetPosition({0, -32});
  undo_->AddListener([this](engine::XButton&) { UndoToWinnable(); });
  notice_->SetActive(false);
}

bool SolverNotice::IsShown() const { return notice_ != nullptr && notice_->ActiveSelf(); }

void SolverNotice::Show(bool shown) {
  if (notice_ == nullptr) return;
  // Just above the bottom bar of the layout on screen (the screen may have turned; the bar itself
  // may have slid away, the notice stays).
  const RectGamePlay& layout = context_.Screen->RectGameplay();
  if (layout.Root != nullptr && notice_->Parent() != layout.Root) notice_->SetParent(layout.Root);
  const engine::Node* bar = layout.Bottom.Node();
  const float above = bar != nullptr ? bar->LocalRect().height : 0.0f;
  notice_->SetAnchor({0.5f, 0});
  notice_->SetPosition({0, above + kGap});
  notice_->SetAsLastSibling();
  if (notice_->ActiveSelf() != shown) notice_->SetActive(shown);
  if (shown) undo_->SetInteractable(watch_->LastWinnable() >= 0 && !undoing_.IsRunning());
}

void SolverNotice::Update(float) {
  if (!watch_) return;
  GameController& c = *context_.Controller;
  watch_->Position(c.Board().DeckData, static_cast<int>(c.Tools().ListStepData().size()));
  watch_->Update();
  if (checkWinnable_) Show(watch_->Current() == solver::WinnableWatch::Status::Lost);
  // The answer comes from another thread: an idle board looks again soon.
  if (watch_->Waiting()) {
    if (engine::FrameLoop* loop = Loop()) loop->RequestFrameAfter(kAnswerLookSeconds);
  }
}

void SolverNotice::UndoToWinnable() {
  if (!checkWinnable_ || !watch_ || watch_->LastWinnable() < 0 || undoing_.IsRunning()) return;
  undoing_ = StartRoutine(UndoRoutine(watch_->LastWinnable()));
}

engine::Routine SolverNotice::UndoRoutine(int target) {
  GameController& c = *context_.Controller;
  while (static_cast<int>(c.Tools().ListStepData().size()) > target) {
    // One undo at a time: each flies its card back before Undo is allowed again.
    co_await engine::Until{[&c] { return c.IsCanRedo && c.IsCanHint; }};
    const std::size_t before = c.Tools().ListStepData().size();
    c.RequestUndo();
    if (c.Tools().ListStepData().size() >= before) co_return;  // the rules would not undo
  }
}

}  // namespace freecell::board
