#pragma once

#include <cstdint>

namespace freecell {

// An unlocked theme in the profile, marked new until the player has seen it.
struct ThemeProfileData {
  std::int32_t Id = -1;
  bool IsNew = false;

  ThemeProfileData() = default;
  explicit ThemeProfileData(std::int32_t id) : Id(id), IsNew(true) {}

  void RemoveNew() { IsNew = false; }

  friend bool operator==(const ThemeProfileData&, const ThemeProfileData&) = default;
};

}  // namespace freecell
