#pragma once
// The events waiting for the server, in order, at most `capacity` of them,
// kept in a file of the private folder so a restart loses none. When full
// the oldest goes first; every drop is counted and logged. Each change
// rewrites the file atomically (a few hundred short lines at most).

#include <cstddef>
#include <deque>
#include <filesystem>
#include <vector>

#include "services/analytics/AnalyticsEvent.h"

namespace freecell::services {

class EventQueue {
 public:
  static constexpr std::size_t kDefaultCapacity = 1000;
  static constexpr const char* kFileName = "analytics-queue.jsonl";

  // Reads what an earlier run left (lines that are not events are skipped
  // and logged; beyond `capacity` the oldest are dropped).
  EventQueue(std::filesystem::path folder, std::size_t capacity = kDefaultCapacity);

  void Push(AnalyticsEvent event);
  // The oldest `count` (or fewer).
  std::vector<AnalyticsEvent> Front(std::size_t count) const;
  // Removes the oldest `count` (the batch the server took).
  void PopFront(std::size_t count);
  // Everything goes, the file too (analytics turned off).
  void Clear();

  std::size_t Size() const { return events_.size(); }
  bool Empty() const { return events_.empty(); }
  // Events dropped for room since this run began.
  std::size_t Dropped() const { return dropped_; }

 private:
  void Save();
  void DropOldest();

  std::filesystem::path path_;
  std::size_t capacity_;
  std::deque<AnalyticsEvent> events_;
  std::size_t dropped_ = 0;
};

}  // namespace freecell::services
