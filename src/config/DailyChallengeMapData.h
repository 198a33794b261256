#pragma once

#include <string>

namespace freecell {

// One row of the daily-challenge calendar.
struct DailyChallengeMapData {
  std::string MapID;  // deal file under "Data/DailyChallenge/"
  std::string Day;    // "dd/MM"
  friend bool operator==(const DailyChallengeMapData&, const DailyChallengeMapData&) = default;
};

}  // namespace freecell
