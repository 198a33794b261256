#pragma once

#include <cstdint>
#include <vector>

#include "config/ThemeData.h"

namespace freecell {

// Every theme of the three theme sheets, backgrounds first, then card backs,
// then card faces, each sheet in its own order.
struct ThemeConfigManager {
  std::vector<ThemeData> ListThemeData;
  std::int32_t idBgRatingReward = 0;  // background given for rating the game

  // New lists of the rows of one kind, in table order.
  std::vector<ThemeData> GetListTheme() const { return RowsOf(ThemeType::Background); }
  std::vector<ThemeData> GetListCardBack() const { return RowsOf(ThemeType::CardBack); }
  std::vector<ThemeData> GetListCardFace() const { return RowsOf(ThemeType::CardFace); }

  std::vector<ThemeData> RowsOf(ThemeType kind) const;
  // Puts `rows` in place of the rows of `kind`, keeping the other kinds.
  void ReplaceSheet(ThemeType kind, const std::vector<ThemeData>& rows);
};

}  // namespace freecell
