#pragma once
// The analytics service: every event of the game goes to two sinks, the
// app analytics (batched to our server, ServerEventSink) and the install
// attribution (AttributionSink). Events wait for the service to start:
// those for the server in the bounded queue on disk, those for attribution
// in a list of the same bound. A player who turns analytics off stops all
// of it: nothing is queued, written or sent, and what waited is deleted.
//
//   tracking.SendEvent("rate_now", {"counter", "2"});  // key, value, key, value...

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/ServicePorts.h"
#include "services/analytics/AttributionSink.h"
#include "services/analytics/EventQueue.h"
#include "services/analytics/ServerEventSink.h"

namespace freecell::services {

class TrackingLog final : public AnalyticsPort {
 public:
  struct Setup {
    std::filesystem::path PrivateFolder;
    std::string AppId;
    bool Enabled = true;
    std::size_t Capacity = EventQueue::kDefaultCapacity;
    std::function<std::int64_t()> Now;  // wall-clock seconds; empty: the system clock
    // The app-analytics server; no client: the events of a build without
    // one go to the attribution file only.
    HttpClient* Http = nullptr;
    SchedulerPort* Scheduler = nullptr;
    ServerEventSink::Setup Server;
  };

  explicit TrackingLog(Setup setup);
  ~TrackingLog() override;

  // Logs the app id, marks attribution ready and sends what waited.
  void Start();
  void SendEvent(const std::string& evt, const std::vector<std::string>& param);
  void LogEvent(const std::string& name, const AnalyticsParams& params) override;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  bool IsStarted() const { return started_; }

  EventQueue* Queue() { return queue_.get(); }
  ServerEventSink* Server() { return server_.get(); }
  const AttributionSink& Attribution() const { return attribution_; }

 private:
  struct Waiting {
    std::string Name;
    AnalyticsParams Params;
    std::int64_t Time;
  };
  std::int64_t Now() const;

  Setup setup_;
  bool enabled_;
  bool started_ = false;
  AttributionSink attribution_;
  std::deque<Waiting> waitingAttribution_;
  std::unique_ptr<EventQueue> queue_;
  std::unique_ptr<ServerEventSink> server_;
};

}  // namespace freecell::services
