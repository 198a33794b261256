/*
 * Gathers the cards on two start points by even and odd index, then launches one from each queue
 * at a fixed interval. Run fills the queues, Launch takes from the front, and a finished flight
 * puts the card at the back. The start and end points come from the manager, which sets them
 * before Run starts.
 */
#include "cinematics/LineCinemaic.h"

#include "cinematics/CinematicManager.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace freecell::cinematics {

using engine::Node;

namespace {
constexpr int kRedStream = 0;
constexpr int kBlackStream = 1;
}  // namespace

engine::Routine LineCinemaic::Run() {
  CinematicManager& m = manager_;
  const std::vector<Node*>& cards = m.CardViews();
  const int count = static_cast<int>(cards.size());
  co_await engine::NextFrame{};
  for (int i = count - 1; i >= 0; --i) {
    CinematicManager::AttachCard(cards[static_cast<std::size_t>(i)], m.CardHolder());
    m.ShowCard(cards[static_cast<std::size_t>(i)], true);
  }
  co_await engine::NextFrame{};

  blackQueue_.clear();
  redQueue_.clear();
  m.cardDoneMove = 0;
  for (int i = 0; i < count; ++i) {
    const bool black = i % 2 == 0;
    m.Tweens()
        .Move(cards[static_cast<std::size_t>(i)], m.CardStartPos[black ? kBlackStream : kRedStream], kGatherSeconds)
        .OnComplete([&m] { ++m.cardDoneMove; });
    (black ? blackQueue_ : redQueue_).push_back(i);
    // One card sets off per frame, so the gather ripples through the pack instead of moving as a
    // block.
    co_await engine::NextFrame{};
  }
  // The completions count the arrivals; with no cards the condition holds at once.
  co_await engine::Until{[&m, count] { return m.cardDoneMove >= count; }};

  // An unset service counts as not portrait and gives the longer interval.
  const bool portraitSetting = m.Services().OrientationSetting &&
                               m.Services().OrientationSetting() == Orientation::POTRAIT;
  const float interval = portraitSetting ? kLaunchIntervalPortrait : kLaunchIntervalOther;
  // The first pair leaves at 0 s. An interval of 0.3 gives 17 launches per stream, the last at 4.8
  // s; 0.8 gives 7.
  for (float streamed = 0.0f; streamed < kStreamSeconds; streamed += interval) {
    Launch(redQueue_, kRedStream);
    Launch(blackQueue_, kBlackStream);
    co_await engine::Seconds{interval};
  }
  m.RaiseEnd();
}

void LineCinemaic::Launch(std::deque<int>& queue, int stream) {
  // With few cards all may be in flight; this launch is then skipped and the stream shows a gap.
  if (queue.empty()) return;
  const int index = queue.front();
  queue.pop_front();
  Node* card = manager_.CardViews()[static_cast<std::size_t>(index)];
  // A card that has flown before still lies at the far end, so it is put back on its start first.
  card->SetPosition(manager_.CardStartPos[static_cast<std::size_t>(stream)]);
  card->SetAsLastSibling();  // leaves from the top of its stack
  // The callback holds a reference to the queue, so `queue` must be one of the members, which
  // outlive this call.
  manager_.Tweens()
      .Move(card, manager_.CardEndPos[static_cast<std::size_t>(stream)], kTravelSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([&queue, index] { queue.push_back(index); });
}

void LineCinemaic::End() {
  blackQueue_.clear();
  redQueue_.clear();
}

}  // namespace freecell::cinematics
