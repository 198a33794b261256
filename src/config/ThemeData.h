#pragma once

#include <array>
#include <cstdint>

#include "config/EnumNames.h"

namespace freecell {

enum class ThemeType : std::int32_t {
  CardBack = 0,
  CardFace = 1,
  Background = 2,
};

enum class TypeUnlock : std::int32_t {
  NONE = 0,
  LEVEL = 1,
  DAILY_CHALLENGE = 2,
  RATING = 3,
  REWARD_VIDEO = 4,
  TROPHY = 5,
};

inline constexpr std::array<EnumName<TypeUnlock>, 6> kTypeUnlockNames{{
    {TypeUnlock::NONE, "NONE"},
    {TypeUnlock::LEVEL, "LEVEL"},
    {TypeUnlock::DAILY_CHALLENGE, "DAILY_CHALLENGE"},
    {TypeUnlock::RATING, "RATING"},
    {TypeUnlock::REWARD_VIDEO, "REWARD_VIDEO"},
    {TypeUnlock::TROPHY, "TROPHY"},
}};

struct RequireUnlock {
  freecell::TypeUnlock TypeUnlock = freecell::TypeUnlock::NONE;
  std::int32_t NumberRequire = 0;  // the level or trophy count needed
  friend bool operator==(const RequireUnlock&, const RequireUnlock&) = default;
};

// One row of a theme sheet. A theme is known by its type and id.
struct ThemeData {
  ThemeType Type = ThemeType::CardBack;
  std::int32_t Id = 0;
  freecell::RequireUnlock RequireUnlock;

  // For a level requirement, whether `level` reaches it; true for every other kind.
  bool ReCheckWithLevelNumber(std::int32_t level) const {
    return RequireUnlock.TypeUnlock != freecell::TypeUnlock::LEVEL ||
           RequireUnlock.NumberRequire <= level;
  }
  friend bool operator==(const ThemeData&, const ThemeData&) = default;
};

}  // namespace freecell
