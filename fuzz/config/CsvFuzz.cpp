// Feeds arbitrary bytes to the CSV reader, the number readers and the
// converters of the deal, goal, theme and tuning tables. Besides crashes and
// sanitizer reports it checks that typed cells survive being written back as
// text and read again (texts only when no quote is left at an end: quotes are
// trimmed before backslashes go, so `\"x` reads `"x` and a second reading trims it).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "base/Log.h"
#include "config/CSVReader.h"
#include "config/ConfigManager.h"
#include "config/InvariantNumber.h"
#include "config/SettingSheet.h"
#include "config/TableConverters.h"
#include "config/TableReader.h"

namespace {

using namespace freecell;

void CheckCellRoundTrip(const CsvValue& cell) {
  const CsvValue again = CSVReader::TypeCell(CellToText(cell));
  if (std::holds_alternative<float>(cell)) {
    // 3.0 comes back as the integer 3; the value is what must survive.
    const float value = std::get<float>(cell);
    const float back = std::holds_alternative<float>(again)
                           ? std::get<float>(again)
                           : static_cast<float>(std::get<std::int32_t>(again));
    if (back != value) std::abort();
  } else if (const auto* text = std::get_if<std::string>(&cell);
             text != nullptr && !text->empty() && (text->front() == '"' || text->back() == '"')) {
    return;
  } else if (again != cell) {
    std::abort();
  }
}

void CheckNumbers(std::string_view text) {
  if (auto integer = ParseInt32(text, kAnyStyle)) {
    if (ParseInt32(std::to_string(*integer), kIntegerStyle) != integer) std::abort();
  }
  if (auto real = ParseFloat32(text, kAnyStyle)) {
    if (ParseFloat32(FormatFloat(*real), kFloatStyle) != real) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = [] {
    Log::SetSink([](LogLevel, std::string_view) {});
    return true;
  }();
  (void)silenced;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (size <= 256) CheckNumbers(text);

  for (const CsvRow& row : CSVReader::Read(text)) {
    for (const auto& [column, cell] : row.Cells) CheckCellRoundTrip(cell);
  }
  ParseTable("MapConfig.csv", text, ToMapData);
  ParseTable("GoalConfig.csv", text, ToGoalData);
  ParseTable("CardFace.csv", text, [](RowReader& r) { return ToThemeData(r, ThemeType::CardFace); });

  ConfigManager config;
  ApplySettingRows("SettingConfig.csv", ParseTable("SettingConfig.csv", text, ToSettingRow), config);
  return 0;
}
