/*
 * Reads name and value rows and writes the values into the records of a ConfigManager.
 * ToSettingRow turns each CSV line into a SettingRow, and ApplySettingRows later matches those
 * rows against the table built by SettingsOf. Each table entry holds a function that parses the
 * text, checks its range and writes straight into the bound config field. A refused value leaves
 * its field untouched, so whatever the config held beforehand serves as the fallback.
 */
#include "config/SettingSheet.h"

#include <functional>
#include <limits>
#include <type_traits>
#include <set>

#include "base/Log.h"
#include "config/ConfigManager.h"
#include "config/InvariantNumber.h"

namespace freecell {
namespace {

// Stores the value and returns nothing, or returns what the value should look like.
using Store = std::function<std::optional<std::string>(const std::string& text)>;

// Ties a sheet name to the function that stores its value. Apply reports in reverse of the usual
// sense: an empty optional means the value was stored, and a text means it was refused and
// completes the phrase "which is not ...".
struct Setting {
  std::string_view Name;
  Store Apply;
  bool Unused = false;  // kept in the record, read by no rule: absence is not worth a warning
};

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Ranges that keep the board playable: nothing negative where a count, a size
// or a time is meant, no time so long that a card never lands.
struct IntRange {
  // Both ends are allowed values, here and in FloatRange.
  std::int32_t Min = 0;
  std::int32_t Max = kIntMax;
};
struct FloatRange {
  float Min = 0.0f;
  float Max = 0.0f;
};
constexpr IntRange kCount{0, kIntMax};
constexpr IntRange kExperience{0, 1000000};
constexpr IntRange kPadding{0, 1000};            // layout units; the screen is 1920 tall
constexpr IntRange kCardsInColumn{1, 52};
constexpr FloatRange kWaitSeconds{0.0f, 3600.0f};
constexpr FloatRange kFlightSeconds{0.0f, 10.0f};
constexpr FloatRange kCardSide{1.0f, 4000.0f};    // layout units

// Floats go through FormatFloat because std::to_string would print six decimals, "3600.000000"
// instead of "3600".
template <typename T>
std::string RangeText(T min, T max) {
  if constexpr (std::is_same_v<T, float>) return FormatFloat(min) + " to " + FormatFloat(max);
  return std::to_string(min) + " to " + std::to_string(max);
}

// The target is captured by reference and the range by value, so the returned function must not
// outlive the field it writes. Without an explicit range, negatives are refused and any other
// 32-bit value passes.
Store IntInto(std::int32_t& target, IntRange range = kCount) {
  return [&target, range](const std::string& text) -> std::optional<std::string> {
    // kAnyStyle admits decorated numbers: "1,000" is 1000 and fits kPadding, while "(5)" is -5 and
    // is then refused by the range.
    std::optional<std::int32_t> value = ParseInt32(text, kAnyStyle);
    if (!value) return "a whole number";
    if (*value < range.Min || *value > range.Max) return "a whole number from " + RangeText(range.Min, range.Max);
    target = *value;
    return std::nullopt;
  };
}

Store FloatInto(float& target, FloatRange range) {
  return [&target, range](const std::string& text) -> std::optional<std::string> {
    std::optional<float> value = ParseFloat32(text, kAnyStyle);
    if (!value) return "a number";
    if (*value < range.Min || *value > range.Max) return "a number from " + RangeText(range.Min, range.Max);
    // Assigned only after both checks, so a refused text never leaves a partly changed setting.
    target = *value;
    return std::nullopt;
  };
}

Store SizeInto(Vec2& target) {
  return [&target](const std::string& text) -> std::optional<std::string> {
    std::optional<Vec2> value = ParseSize(text);
    if (!value) return "a size such as 126x176";
    // ParseSize accepts zero sides, but a card needs at least one unit each way. "0x176" therefore
    // parses and is refused here, with a message that names the allowed sides.
    const auto fits = [](float side) { return side >= kCardSide.Min && side <= kCardSide.Max; };
    if (!fits(value->x) || !fits(value->y)) {
      return "a size such as 126x176 with sides from " + RangeText(kCardSide.Min, kCardSide.Max);
    }
    target = *value;
    return std::nullopt;
  };
}

Store ColorInto(Color& target) {
  return [&target](const std::string& text) -> std::optional<std::string> {
    std::optional<Color> value = ParseColor(text);
    if (!value) return "a colour such as #FFFFFF or #FFFFFFFF";
    target = *value;
    return std::nullopt;
  };
}

// Builds the list of known settings, each bound to a field inside the given config. Most fields
// belong to SettingConfig, but the sheet also feeds the level, map, goal, theme and new-deal
// records. The entries keep references, so the config must stay in place while the list is used. A
// new setting needs an entry here; otherwise its row is reported as unknown and ignored.
std::vector<Setting> SettingsOf(ConfigManager& config) {
  SettingConfigManager& s = config.SettingConfig;
  // The highest level is MaxLevelUser - 1, so it must leave level 1 at least.
  constexpr IntRange kLevelCap{2, kIntMax};
  return {
      {"MaxLevelUser", IntInto(s.MaxLevelUser, kLevelCap)},
      {"TimeWaitNextAutoHint", FloatInto(s.TimeWaitNextAutoHint, kWaitSeconds)},
      {"TimeWaitNextShowBottomBar", FloatInto(s.TimeWaitNextShowBottomBar, kWaitSeconds)},
      {"TimeMoveCard", FloatInto(s.TimeMoveCard, kFlightSeconds)},
      {"activeCardColor", ColorInto(s.activeCardColor)},
      {"blockCardColor", ColorInto(s.blockCardColor)},
      {"PaddingTopCardCloseNormal", IntInto(s.PaddingTopCardCloseNormal, kPadding)},
      {"PaddingTopCardCloseScaled", IntInto(s.PaddingTopCardCloseScaled, kPadding)},
      {"PaddingTopCardCantMoveNormal", IntInto(s.PaddingTopCardCantMoveNormal, kPadding)},
      {"PaddingTopCardCantMoveScaled", IntInto(s.PaddingTopCardCantMoveScaled, kPadding)},
      {"PaddingTopCardCanMoveNormal", IntInto(s.PaddingTopCardCanMoveNormal, kPadding)},
      {"PaddingTopCardCloseNormalLandscape", IntInto(s.PaddingTopCardCloseNormalLandscape, kPadding)},
      {"PaddingTopCardCloseScaledLandscape", IntInto(s.PaddingTopCardCloseScaledLandscape, kPadding)},
      {"PaddingTopCardCantMoveNormalLandscape", IntInto(s.PaddingTopCardCantMoveNormalLandscape, kPadding)},
      {"PaddingTopCardCantMoveScaledLandscape", IntInto(s.PaddingTopCardCantMoveScaledLandscape, kPadding)},
      {"PaddingTopCardCanMoveNormalLandscape", IntInto(s.PaddingTopCardCanMoveNormalLandscape, kPadding)},
      {"PaddingTopCardCanMoveNormalLandscape4x3", IntInto(s.PaddingTopCardCanMoveNormalLandscape4x3, kPadding)},
      {"TotalCardCanScale", IntInto(s.TotalCardCanScale, kCardsInColumn)},
      {"MaxCardAutoScale_4x3", IntInto(s.MaxCardAutoScale_4x3, kCardsInColumn)},
      {"MaxCardAutoScale_3x2", IntInto(s.MaxCardAutoScale_3x2, kCardsInColumn)},
      {"MaxCardAutoScale_2x1", IntInto(s.MaxCardAutoScale_2x1, kCardsInColumn)},
      {"CardSizePotrait", SizeInto(s.CardSizePotrait)},
      {"CardSizeLandscape", SizeInto(s.CardSizeLandscape)},
      {"CardSize3x4Landscape", SizeInto(s.CardSize3x4Landscape)},
      {"FreeCellSizePotrait", SizeInto(s.FreeCellSizePotrait), true},
      {"FreeCellSizeLandscape", SizeInto(s.FreeCellSizeLandscape), true},
      {"PileSizePotrait", SizeInto(s.PileSizePotrait), true},
      {"PileSizeLandscape", SizeInto(s.PileSizeLandscape), true},
      {"ExpNewDealAdd", IntInto(config.LevelUserConfig.ExpNewDealAdd, kExperience)},
      {"ExpDailyChallengeAdd", IntInto(config.LevelUserConfig.ExpDailyChallengeAdd, kExperience)},
      {"ExpDailyChallengeOldAdd", IntInto(config.LevelUserConfig.ExpDailyChallengeOldAdd, kExperience)},
      {"MaxLevelMap", IntInto(config.MapConfig.MaxLevelMap, IntRange{1, kIntMax})},
      {"MaxGoalCanPick", IntInto(config.GoalConfig.MaxGoalCanPick)},
      {"idBgRatingReward", IntInto(config.ThemeConfig.idBgRatingReward)},
      {"TotalMapType4", IntInto(config.NewDealConfig.TotalMapType4)},
  };
}

}  // namespace

// An absent Name column just reads as empty text, whereas an absent Value column is a problem that
// fails the row. The line number is copied because the messages of ApplySettingRows are written
// from the SettingRow alone, without the reader.
SettingRow ToSettingRow(RowReader& row) {
  SettingRow setting;
  setting.Line = row.Line();
  setting.Name = row.Text("Name");
  // The value stays a CsvValue because its kind depends on the setting: a number, a size or a
  // colour. It is turned into text and parsed once the name has been matched.
  if (const std::optional<CsvValue> value = row.Cell("Value")) {
    setting.Value = *value;
  } else {
    row.AddProblem("column \"Value\" is missing");
  }
  return setting;
}

// Splits at the first x, so "126x176" gives 126 and 176. In "1x2x3" the second half is "2x3",
// which is no number, and the whole text is refused. An empty side fails in the same way. White
// space around either number is accepted, as in "126 x 176".
std::optional<Vec2> ParseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  std::optional<float> width = ParseFloat32(text.substr(0, x), kFloatStyle);
  std::optional<float> height = ParseFloat32(text.substr(x + 1), kFloatStyle);
  // kFloatStyle allows a leading sign, so negative sides have to be ruled out separately.
  if (!width || !height || *width < 0.0f || *height < 0.0f) return std::nullopt;
  return Vec2{*width, *height};
}

std::optional<Color> ParseColor(std::string_view text) {
  // The # is required as the very first character, so a leading space is refused too.
  if (text.empty() || text.front() != '#') return std::nullopt;
  return ParseHexColor(text);
}

// Goes through the rows in sheet order, then warns about settings that no row named. A faulty row
// is logged and passed over, and the rows after it still apply.
void ApplySettingRows(std::string_view table, const std::vector<SettingRow>& rows,
                      ConfigManager& config) {
  const std::vector<Setting> settings = SettingsOf(config);
  // The transparent comparison lets contains() look up a string_view without building a string.
  std::set<std::string, std::less<>> seen;
  for (const SettingRow& row : rows) {
    const std::string where = std::string(table) + " line " + std::to_string(row.Line) + ": ";
    const Setting* setting = nullptr;
    for (const Setting& candidate : settings) {
      // Names must match exactly, including case.
      if (candidate.Name == row.Name) setting = &candidate;
    }
    if (setting == nullptr) {
      Log::Warning(where + "unknown setting \"" + row.Name + "\"; ignored");
      continue;
    }
    // The name is recorded before its value is tried. A first row with a bad value therefore still
    // claims the name: later rows for it are ignored, and the closing loop does not report it as
    // absent.
    if (!seen.insert(row.Name).second) {
      Log::Warning(where + "setting \"" + row.Name + "\" is repeated; the first one is used");
      continue;
    }
    // Cells arrive already typed, so an integer 120 is written back as "120" to give every store
    // function the same kind of input.
    const std::string text = CellToText(row.Value);
    if (std::optional<std::string> expected = setting->Apply(text)) {
      Log::Error(where + "column \"Value\" of \"" + row.Name + "\" holds \"" + text +
                 "\", which is not " + *expected + "; the built-in value stays");
    }
  }
  // Entries marked Unused are left out, so a sheet without the free-cell and pile sizes causes no
  // warnings.
  for (const Setting& setting : settings) {
    if (!setting.Unused && !seen.contains(setting.Name)) {
      Log::Warning(std::string(table) + " has no setting \"" + std::string(setting.Name) +
                   "\"; the built-in value stays");
    }
  }
}

}  // namespace freecell
