/*
 * Replaces the log sink for the lifetime of one object and puts the earlier sink back at the end.
 * Captured lines are not passed on to the earlier sink. Nested captures must end in reverse order,
 * or a sink pointing at a destroyed object is put back.
 */
#pragma once
// Collects log lines while alive; for tests that check what was reported.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace freecell {

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
      // The view is copied into a string, since its characters may not outlive the call.
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  // The installed sink holds this object's address, so a copy would collect nothing and restore
  // the sink twice.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }

  // An empty fragment matches any line, so it is true as soon as one line was logged.
  bool Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
  }
  bool Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
      return l.level == level && l.text.find(fragment) != std::string::npos;
    });
  }

 private:
  std::vector<Line> lines_;
  Log::Sink previous_;
};

}  // namespace freecell
