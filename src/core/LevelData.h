#pragma once
// A deal file: the 52 card numbers in dealing order and a recorded solution.
// JSON members: "ListCard" (array of ints) and "ListMoveData" (array of steps).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/StepData.h"

namespace freecell {

struct LevelData {
  std::vector<int> ListCard;
  std::vector<StepData> ListMoveData;
};

struct LevelDataParse {
  std::optional<LevelData> level;
  std::string error;  // why the text is not a playable deal; empty on success
};

// Parses a deal file and checks that ListCard holds 52 distinct numbers 0..51.
// A malformed ListMoveData is dropped with a warning; play never reads it.
LevelDataParse ParseLevelData(std::string_view text);

// Empty when the list is a full deck (52 distinct numbers 0..51), else the reason.
std::string CheckDeckNumbers(const std::vector<int>& numbers);

std::string LevelDataToJson(const LevelData& level);

}  // namespace freecell
