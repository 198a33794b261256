#pragma once
// What a headless game was asked to show, play or send, in order.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ports/ServicePorts.h"

namespace freecell {

struct Notice {
  std::string Kind;  // "flight", "sound", "banner", "popup", "ad", "analytics", "hint", ...
  std::string Text;
  AnalyticsParams Params;
};

class RequestLog {
 public:
  void Add(std::string kind, std::string text, AnalyticsParams params = {}) {
    notices_.push_back({std::move(kind), std::move(text), std::move(params)});
  }
  const std::vector<Notice>& Notices() const { return notices_; }
  std::vector<Notice> Take() { return std::exchange(notices_, {}); }
  void Clear() { notices_.clear(); }
  int Count(std::string_view kind, std::string_view text = {}) const {
    int n = 0;
    for (const Notice& notice : notices_) {
      if (notice.Kind == kind && (text.empty() || notice.Text == text)) ++n;
    }
    return n;
  }

 private:
  std::vector<Notice> notices_;
};

}  // namespace freecell
