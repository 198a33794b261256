/*
 * Stamps each event once and hands it to both sinks with the same time. LogEvent is the common
 * path: SendEvent only pairs up its flat list first. Before Start the events pile up; Start
 * replays the attribution list, then flushes the server queue, and from then on each event goes
 * out as it is logged. The enabled flag gates LogEvent and the flushes.
 */
#include "services/analytics/TrackingLog.h"

#include <chrono>

#include "base/Log.h"

namespace freecell::services {

TrackingLog::TrackingLog(Setup setup)
    : setup_(std::move(setup)), enabled_(setup_.Enabled), attribution_(setup_.PrivateFolder, setup_.AppId) {
  if (setup_.Http != nullptr && setup_.Scheduler != nullptr) {
    // Queue and sink are made together or not at all, so a test of queue_ also covers server_. The
    // sink is given the queue, which therefore has to exist first.
    queue_ = std::make_unique<EventQueue>(setup_.PrivateFolder, setup_.Capacity);
    // Off since the last run: what an older run left is not sent.
    if (!enabled_) queue_->Clear();
    server_ = std::make_unique<ServerEventSink>(*queue_, *setup_.Http, *setup_.Scheduler, setup_.Server);
  }
}

TrackingLog::~TrackingLog() = default;

std::int64_t TrackingLog::Now() const {
  if (setup_.Now) return setup_.Now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void TrackingLog::Start() {
  if (started_) return;
  Log::Info("AppId: " + setup_.AppId);
  started_ = true;
  // Each event keeps the time it was logged at, not the time of the start.
  for (const Waiting& event : waitingAttribution_) attribution_.Send(event.Name, event.Params, event.Time);
  waitingAttribution_.clear();
  if (enabled_ && server_) server_->Flush();
}

void TrackingLog::SendEvent(const std::string& evt, const std::vector<std::string>& param) {
  if (param.size() % 2 != 0) {
    Log::Error("Analytics event " + evt + " has a key without a value (\"" + param.back() + "\"); it is left out");
  }
  AnalyticsParams pairs;
  for (std::size_t i = 0; i + 1 < param.size(); i += 2) pairs.emplace_back(param[i], param[i + 1]);
  LogEvent(evt, pairs);
}

void TrackingLog::LogEvent(const std::string& name, const AnalyticsParams& params) {
  if (!enabled_) return;
  const std::int64_t time = Now();
  if (queue_) {
    queue_->Push(AnalyticsEvent{AnalyticsEvent::NewId(), name, params, time});
    if (started_) server_->Flush();
  }
  if (started_) {
    attribution_.Send(name, params, time);
  } else {
    waitingAttribution_.push_back({name, params, time});
    // The oldest goes first: with a capacity of 3, a fourth event pushes out the first.
    if (waitingAttribution_.size() > setup_.Capacity) waitingAttribution_.pop_front();
  }
}

void TrackingLog::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Log::Info(enabled ? "Analytics turned on" : "Analytics turned off: waiting events deleted");
  if (enabled) {
    if (started_ && server_) server_->Flush();
    return;
  }
  waitingAttribution_.clear();
  if (server_) server_->Stop();
  if (queue_) queue_->Clear();
}

}  // namespace freecell::services
