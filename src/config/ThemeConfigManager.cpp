/*
 * Keeps the three theme kinds in one flat list, which RowsOf filters into copies and ReplaceSheet
 * rebuilds. Editing a returned list therefore changes nothing here until it is handed back.
 */
#include "config/ThemeConfigManager.h"

#include <array>

namespace freecell {

std::vector<ThemeData> ThemeConfigManager::RowsOf(ThemeType kind) const {
  std::vector<ThemeData> rows;
  for (const ThemeData& theme : ListThemeData) {
    if (theme.Type == kind) rows.push_back(theme);
  }
  return rows;
}

void ThemeConfigManager::ReplaceSheet(ThemeType kind, const std::vector<ThemeData>& rows) {
  constexpr std::array<ThemeType, 3> kSheetOrder{ThemeType::Background, ThemeType::CardBack,
                                                 ThemeType::CardFace};
  std::vector<ThemeData> merged;
  for (ThemeType sheet : kSheetOrder) {
    if (sheet == kind) {
      for (ThemeData row : rows) {
        // The caller's kind overrides the one in the row, so RowsOf(kind) finds all the rows put
        // in.
        row.Type = kind;
        merged.push_back(row);
      }
    } else {
      for (const ThemeData& row : ListThemeData) {
        if (row.Type == sheet) merged.push_back(row);
      }
    }
  }
  ListThemeData = std::move(merged);
}

}  // namespace freecell
