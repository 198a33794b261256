#pragma once
// The app-analytics sink: the queue's events go to our server's event
// endpoint in batches, with the account's ID token. One batch is on the wire
// at a time; a batch leaves the queue only once the server has stored it.
// A failure waits and tries again, 5 s at first and twice as long after each
// failure in a row, up to 5 min; a success sends the next batch at once.
// A batch the server refuses as malformed is dropped (logged): it would be
// refused for ever and hold up everything behind it.

#include <functional>
#include <string>
#include <utility>

#include "core/ports/ServicePorts.h"
#include "services/analytics/EventQueue.h"
#include "services/online/HttpClient.h"
#include "services/online/LifeGuard.h"

namespace freecell::services {

class ServerEventSink {
 public:
  using TokenUse = std::function<void(const std::string& idToken)>;
  struct Setup {
    std::string EventsUrl;  // {base}/v1/events
    // A fresh ID token (empty: none to be had now).
    std::function<void(TokenUse)> FreshToken;
    // The server said the token had expired: a new one.
    std::function<void(TokenUse)> RefreshToken;
  };

  static constexpr std::size_t kBatchSize = 50;
  static constexpr float kFirstRetrySeconds = 5.0f;
  static constexpr float kLongestRetrySeconds = 300.0f;

  ServerEventSink(EventQueue& queue, HttpClient& http, SchedulerPort& scheduler, Setup setup);

  // Sends what waits, unless a batch is on the wire or a retry is waiting.
  void Flush();
  // Turned off: whatever comes back or falls due later does nothing, and
  // the next Flush starts afresh.
  void Stop();

  bool IsSending() const { return sending_; }
  bool IsWaitingToRetry() const { return retryPending_; }
  // The wait before the next retry, after the failures so far.
  float NextRetrySeconds() const { return retrySeconds_; }
  int FailuresInARow() const { return failures_; }

 private:
  void Send(const std::string& token, bool refreshed);
  void Failed(const std::string& why);
  // Wraps a completion so it only runs in the epoch it was made in.
  template <typename Fn>
  auto InEpoch(Fn fn) {
    return guard_.Wrap([this, epoch = epoch_, fn = std::move(fn)](auto&&... args) mutable {
      if (epoch == epoch_) fn(std::forward<decltype(args)>(args)...);
    });
  }

  EventQueue& queue_;
  HttpClient& http_;
  SchedulerPort& scheduler_;
  Setup setup_;
  bool sending_ = false;
  bool retryPending_ = false;
  int epoch_ = 0;
  float retrySeconds_ = kFirstRetrySeconds;
  int failures_ = 0;
  LifeGuard guard_;
};

}  // namespace freecell::services
