#pragma once
// The tuning sheet, SettingConfig.csv: one setting a row, columns "Name" and
// "Value". Numbers are written plainly, sizes as "<width>x<height>" ("126x176"),
// tints as "#RRGGBB" or "#RRGGBBAA". Besides the tuning record's fields it holds
// the scalar settings of the other tables (MaxGoalCanPick, ExpNewDealAdd, ...).
// A value that does not read is reported and the built-in value kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "config/CSVReader.h"
#include "config/RowReader.h"

namespace freecell {

class ConfigManager;

struct SettingRow {
  int Line = 0;
  std::string Name;
  CsvValue Value;
};

SettingRow ToSettingRow(RowReader& row);

// Stores every known setting of `rows` in `config`; logs unknown, repeated,
// unreadable and absent settings.
void ApplySettingRows(std::string_view table, const std::vector<SettingRow>& rows,
                      ConfigManager& config);

std::optional<Vec2> ParseSize(std::string_view text);
std::optional<Color> ParseColor(std::string_view text);

}  // namespace freecell
