#include "services/analytics/EventQueue.h"

#include <fstream>

#include "base/AtomicFile.h"
#include "base/Log.h"

namespace freecell::services {

EventQueue::EventQueue(std::filesystem::path folder, std::size_t capacity)
    : path_(std::move(folder) / kFileName), capacity_(capacity == 0 ? 1 : capacity) {
  RemoveStaleTemporaryFiles(path_);
  std::ifstream in(path_);
  if (!in) return;
  std::string line;
  int bad = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (auto event = AnalyticsEvent::FromJsonLine(line)) {
      events_.push_back(std::move(*event));
      if (events_.size() > capacity_) DropOldest();
    } else {
      ++bad;
    }
  }
  if (bad > 0) Log::Warning("Analytics queue: skipped " + std::to_string(bad) + " unreadable lines of " + path_.string());
  if (!events_.empty()) Log::Info("Analytics queue: " + std::to_string(events_.size()) + " events from the last run");
}

void EventQueue::Push(AnalyticsEvent event) {
  events_.push_back(std::move(event));
  if (events_.size() > capacity_) DropOldest();
  Save();
}

void EventQueue::DropOldest() {
  events_.pop_front();
  ++dropped_;
  Log::Warning("Analytics queue full (" + std::to_string(capacity_) + "): the oldest event was dropped, " +
               std::to_string(dropped_) + " so far");
}

std::vector<AnalyticsEvent> EventQueue::Front(std::size_t count) const {
  const std::size_t n = std::min(count, events_.size());
  return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n)};
}

void EventQueue::PopFront(std::size_t count) {
  const std::size_t n = std::min(count, events_.size());
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n));
  Save();
}

void EventQueue::Clear() {
  events_.clear();
  std::error_code error;
  std::filesystem::remove(path_, error);
}

void EventQueue::Save() {
  std::string text;
  for (const AnalyticsEvent& event : events_) text += event.ToJsonLine() + "\n";
  AtomicWriteOptions options;
  options.permissions = static_cast<std::filesystem::perms>(0600);
  if (std::string error; !WriteFileAtomically(path_, text, &error, options)) {
    Log::Error("Analytics queue cannot be kept on disk: " + error);
  }
}

}  // namespace freecell::services
