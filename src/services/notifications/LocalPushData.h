#pragma once
// One entry of the reminder list: `time` units after the run began, with its text.

#include <string>

namespace freecell::services {

enum class TimeType : int { Second = 0, Min = 1, Hour = 2, Day = 3 };

struct LocalPushData {
  float time = 0;
  TimeType type = TimeType::Day;
  std::string text;
};

}  // namespace freecell::services
