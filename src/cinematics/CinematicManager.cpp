/*
 * Runs one card show from request to report. Play stores the completion and subscribes to the end
 * event, a routine takes the cards a frame later, and StartCinematic works out the layout that the
 * chosen cinematic reads back through this object. Whether the show runs out or is cut from
 * outside, EndCinematic stops the routines, hides the cards and then reports. Build has to come
 * before Play, because StartCinematic uses a node made there.
 */
#include "cinematics/CinematicManager.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "cinematics/ClockCinematic.h"
#include "cinematics/LineCinemaic.h"
#include "cinematics/RotateCinematic.h"
#include "cinematics/SquareCinematic.h"
#include "cinematics/TriangleCinematic.h"
#include "cinematics/WinCircleCinematic.h"
#include "cinematics/WinStreakBoard.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace freecell::cinematics {

using engine::Node;

// services_ is declared before random_, so the moved-in seed is already in place when the
// generator reads it. The same seed gives the same series of picks.
CinematicManager::CinematicManager(CinematicServices services)
    : services_(std::move(services)), streakBoard_(std::make_unique<WinStreakBoard>()), random_(services_.RandomSeed) {
  cinematicAction_[kWinCircle] = std::make_unique<WinCircleCinematic>(*this);
  cinematicAction_[kLine] = std::make_unique<LineCinemaic>(*this);
  cinematicAction_[kRotate] = std::make_unique<RotateCinematic>(*this);
  cinematicAction_[kClock] = std::make_unique<ClockCinematic>(*this);
  cinematicAction_[kSquare] = std::make_unique<SquareCinematic>(*this);
  cinematicAction_[kTriangle] = std::make_unique<TriangleCinematic>(*this);
}

CinematicManager::~CinematicManager() = default;

void CinematicManager::Build() {
  Node& root = GetNode();
  for (auto& cinematic : cinematicAction_) cinematic->Build(&root);
  cardHolder_ = root.CreateChild("CardHolder");
  rotateCenter_ = root.CreateChild("RotateCenter");
  for (Node* holder : {cardHolder_, rotateCenter_}) holder->SetSizeDelta({0, 0});
  // The win circle's container was built first; it draws under the cards of
  // the other cinematics, which never play with it.
  streakBoard_->Build(&root, services_.Sprites);
}

void CinematicManager::SetTestIndex(int index) {
  if (index < -1 || index >= kCinematicCount) {
    Log::Warning("Cinematic index " + std::to_string(index) + " does not exist; use -1 (random) or 0 to " +
                 std::to_string(kCinematicCount - 1));
    return;
  }
  testindex_ = index;
}

void CinematicManager::Play(std::vector<Node*> cardViews, std::function<void()> onCompleted) {
  if (IsPlaying()) EndCinematic();  // the earlier one reports first
  OnCompleteCinematic = std::move(onCompleted);
  // Listening from now on: an end asked for before the start is an end too.
  endSubscription_ = NotifyEndCinematic.Subscribe([this] { EndCinematic(); });
  GetNode().SetAsLastSibling();  // over the board's layouts
  StartRoutine(StartNextFrame(std::move(cardViews)));
}

engine::Routine CinematicManager::StartNextFrame(std::vector<Node*> cards) {
  co_await engine::NextFrame{};
  cardViews_ = std::move(cards);
  cardDoneMove = 0;
  // Both bounds are inclusive, hence the minus one: picks run from 0 to 5.
  std::uniform_int_distribution<int> pick(0, kCinematicCount - 1);
  StartCinematic(testindex_ >= 0 ? testindex_ : pick(random_));
}

void CinematicManager::StartCinematic(int index) {
  // The first card's size stands for all of them; an empty list gives a zero size instead of
  // reading a front card that isn't there.
  const Vec2 card = cardViews_.empty() ? Vec2{} : cardViews_.front()->Size();
  layout_ = LayOutCinematics(GetNode().Size(), card, services_.BottomReserve ? services_.BottomReserve() : 0.0f);
  CardStartPos = layout_.CardStartPos;
  CardEndPos = layout_.CardEndPos;
  moveDistance = layout_.MoveDistance;
  RotateSpeed = layout_.RotateSpeed;
  rotateCenter_->SetPosition(layout_.RotateCenter);
  playedIndex_ = index;
  playing_ = &At(index);
  Log::Info(std::string("Win cinematic: ") + playing_->Name());
  StartRoutine(playing_->Run());
}

void CinematicManager::RaiseEnd() {
  if (NotifyEndCinematic.Count() > 0) NotifyEndCinematic.Raise();
}

void CinematicManager::EndCinematic() {
  // The id becomes zero before anything else, so IsPlaying is already false when the completion
  // runs, and a Play called from there does not end this show a second time.
  NotifyEndCinematic.Unsubscribe(std::exchange(endSubscription_, 0));
  // Also drops a StartNextFrame still waiting for its frame; playing_ is then null and no
  // cinematic's End is called.
  StopAllRoutines();
  for (Node* card : cardViews_) HideCard(card);
  if (Cinematic* ended = std::exchange(playing_, nullptr)) ended->End();
  ReportCompletion();
}

void CinematicManager::ReportCompletion() {
  // The member is emptied before the call, so the completion runs once, and one stored by a Play
  // made inside it is kept.
  if (auto completed = std::exchange(OnCompleteCinematic, {})) completed();
}

void CinematicManager::AttachCard(Node* card, Node* parent) {
  // Read before the parent and anchor change, since the local position means something else under
  // the new parent; written back last.
  const Vec2 world = card->WorldPosition();
  card->SetParent(parent);
  card->SetAnchor({0.5f, 0.5f});
  card->SetWorldPosition(world);
}

void CinematicManager::ShowCard(Node* card, bool show) { card->SetActive(show); }

void CinematicManager::HideCard(Node* card) {
  // The card's own tweens and its picture's (the face and shadow are children).
  if (Loop() != nullptr) {
    Tweens().KillAll(card);
    for (std::size_t i = 0; i < card->ChildCount(); ++i) Tweens().KillAll(card->Child(i));
  }
  // A show can be cut mid-turn, so scale and rotation go back to neutral for whoever uses the card
  // next.
  card->SetScale(1.0f);
  card->SetRotation(0.0f);
  ShowCard(card, false);
}

void CinematicManager::Cancel() {
  if (!IsPlaying()) return;
  // Cleared before the end, so ReportCompletion finds nothing to call.
  OnCompleteCinematic = {};
  EndCinematic();
}

// Leaving the scene mid-show: nothing may finish later on cards no longer
// driven, and no completion runs for a screen that is going away.
void CinematicManager::OnDisable() { Cancel(); }

}  // namespace freecell::cinematics
