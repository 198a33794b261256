/*
 * Defines a goal row, its kinds and the text name of each kind. The name array has the form that
 * EnumFromName and NameOf take, so one list serves both directions of conversion.
 */
#pragma once

#include <array>
#include <cstdint>

#include "config/EnumNames.h"

namespace freecell {

enum class TypeGoal : std::int32_t {
  WIN_GAME_SECOND = 0,
  WIN_GAME_MOVES = 1,
  USE_UNDO_LESS = 2,
  USE_LIMIT_FREECELL = 3,
  USE_HINT_LESS = 4,
};

// A new TypeGoal member needs a pair here and a larger array size; without the pair, NameOf gives
// empty text for it and EnumFromName cannot find it.
inline constexpr std::array<EnumName<TypeGoal>, 5> kTypeGoalNames{{
    {TypeGoal::WIN_GAME_SECOND, "WIN_GAME_SECOND"},
    {TypeGoal::WIN_GAME_MOVES, "WIN_GAME_MOVES"},
    {TypeGoal::USE_UNDO_LESS, "USE_UNDO_LESS"},
    {TypeGoal::USE_LIMIT_FREECELL, "USE_LIMIT_FREECELL"},
    {TypeGoal::USE_HINT_LESS, "USE_HINT_LESS"},
}};

struct ProgressData {
  float ProgressRequire = 0.0f;  // the goal's threshold
  friend bool operator==(const ProgressData&, const ProgressData&) = default;
};

// One row of the goal table.
struct GoalData {
  std::int32_t Id = 0;
  TypeGoal Type = TypeGoal::WIN_GAME_SECOND;
  ProgressData Progress;
  std::int32_t BonusGoal = 0;  // rank points granted when claimed
  friend bool operator==(const GoalData&, const GoalData&) = default;
};

}  // namespace freecell
