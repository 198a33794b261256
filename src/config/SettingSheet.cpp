#include "config/SettingSheet.h"

#include <functional>
#include <set>

#include "base/Log.h"
#include "config/ConfigManager.h"
#include "config/InvariantNumber.h"

namespace freecell {
namespace {

// Stores the value and returns nothing, or returns what the value should look like.
using Store = std::function<std::optional<std::string>(const std::string& text)>;

struct Setting {
  std::string_view Name;
  Store Apply;
  bool Unused = false;  // kept in the record, read by no rule: absence is not worth a warning
};

Store IntInto(std::int32_t& target) {
  return [&target](const std::string& text) -> std::optional<std::string> {
    std::optional<std::int32_t> value = ParseInt32(text, kAnyStyle);
    if (!value) return "a whole number";
    target = *value;
    return std::nullopt;
  };
}

Store FloatInto(float& target) {
  return [&target](const std::string& text) -> std::optional<std::string> {
    std::optional<float> value = ParseFloat32(text, kAnyStyle);
    if (!value) return "a number";
    target = *value;
    return std::nullopt;
  };
}

Store SizeInto(Vec2& target) {
  return [&target](const std::string& text) -> std::optional<std::string> {
    std::optional<Vec2> value = ParseSize(text);
    if (!value) return "a size such as 126x176";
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

std::vector<Setting> SettingsOf(ConfigManager& config) {
  SettingConfigManager& s = config.SettingConfig;
  return {
      {"MaxLevelUser", IntInto(s.MaxLevelUser)},
      {"TimeWaitNextAutoHint", FloatInto(s.TimeWaitNextAutoHint)},
      {"TimeWaitNextShowBottomBar", FloatInto(s.TimeWaitNextShowBottomBar)},
      {"TimeMoveCard", FloatInto(s.TimeMoveCard)},
      {"activeCardColor", ColorInto(s.activeCardColor)},
      {"blockCardColor", ColorInto(s.blockCardColor)},
      {"PaddingTopCardCloseNormal", IntInto(s.PaddingTopCardCloseNormal)},
      {"PaddingTopCardCloseScaled", IntInto(s.PaddingTopCardCloseScaled)},
      {"PaddingTopCardCantMoveNormal", IntInto(s.PaddingTopCardCantMoveNormal)},
      {"PaddingTopCardCantMoveScaled", IntInto(s.PaddingTopCardCantMoveScaled)},
      {"PaddingTopCardCanMoveNormal", IntInto(s.PaddingTopCardCanMoveNormal)},
      {"PaddingTopCardCloseNormalLandscape", IntInto(s.PaddingTopCardCloseNormalLandscape)},
      {"PaddingTopCardCloseScaledLandscape", IntInto(s.PaddingTopCardCloseScaledLandscape)},
      {"PaddingTopCardCantMoveNormalLandscape", IntInto(s.PaddingTopCardCantMoveNormalLandscape)},
      {"PaddingTopCardCantMoveScaledLandscape", IntInto(s.PaddingTopCardCantMoveScaledLandscape)},
      {"PaddingTopCardCanMoveNormalLandscape", IntInto(s.PaddingTopCardCanMoveNormalLandscape)},
      {"PaddingTopCardCanMoveNormalLandscape4x3",
       IntInto(s.PaddingTopCardCanMoveNormalLandscape4x3)},
      {"TotalCardCanScale", IntInto(s.TotalCardCanScale)},
      {"MaxCardAutoScale_4x3", IntInto(s.MaxCardAutoScale_4x3)},
      {"MaxCardAutoScale_3x2", IntInto(s.MaxCardAutoScale_3x2)},
      {"MaxCardAutoScale_2x1", IntInto(s.MaxCardAutoScale_2x1)},
      {"CardSizePotrait", SizeInto(s.CardSizePotrait)},
      {"CardSizeLandscape", SizeInto(s.CardSizeLandscape)},
      {"CardSize3x4Landscape", SizeInto(s.CardSize3x4Landscape)},
      {"FreeCellSizePotrait", SizeInto(s.FreeCellSizePotrait), true},
      {"FreeCellSizeLandscape", SizeInto(s.FreeCellSizeLandscape), true},
      {"PileSizePotrait", SizeInto(s.PileSizePotrait), true},
      {"PileSizeLandscape", SizeInto(s.PileSizeLandscape), true},
      {"ExpNewDealAdd", IntInto(config.LevelUserConfig.ExpNewDealAdd)},
      {"ExpDailyChallengeAdd", IntInto(config.LevelUserConfig.ExpDailyChallengeAdd)},
      {"ExpDailyChallengeOldAdd", IntInto(config.LevelUserConfig.ExpDailyChallengeOldAdd)},
      {"MaxLevelMap", IntInto(config.MapConfig.MaxLevelMap)},
      {"MaxGoalCanPick", IntInto(config.GoalConfig.MaxGoalCanPick)},
      {"idBgRatingReward", IntInto(config.ThemeConfig.idBgRatingReward)},
      {"TotalMapType4", IntInto(config.NewDealConfig.TotalMapType4)},
  };
}

}  // namespace

SettingRow ToSettingRow(RowReader& row) {
  SettingRow setting;
  setting.Line = row.Line();
  setting.Name = row.Text("Name");
  if (const CsvValue* value = row.Cell("Value")) {
    setting.Value = *value;
  } else {
    row.AddProblem("column \"Value\" is missing");
  }
  return setting;
}

std::optional<Vec2> ParseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  std::optional<float> width = ParseFloat32(text.substr(0, x), kFloatStyle);
  std::optional<float> height = ParseFloat32(text.substr(x + 1), kFloatStyle);
  if (!width || !height || *width < 0.0f || *height < 0.0f) return std::nullopt;
  return Vec2{*width, *height};
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  return ParseHexColor(text);
}

void ApplySettingRows(std::string_view table, const std::vector<SettingRow>& rows,
                      ConfigManager& config) {
  const std::vector<Setting> settings = SettingsOf(config);
  std::set<std::string, std::less<>> seen;
  for (const SettingRow& row : rows) {
    const std::string where = std::string(table) + " line " + std::to_string(row.Line) + ": ";
    const Setting* setting = nullptr;
    for (const Setting& candidate : settings) {
      if (candidate.Name == row.Name) setting = &candidate;
    }
    if (setting == nullptr) {
      Log::Warning(where + "unknown setting \"" + row.Name + "\"; ignored");
      continue;
    }
    if (!seen.insert(row.Name).second) {
      Log::Warning(where + "setting \"" + row.Name + "\" is repeated; the first one is used");
      continue;
    }
    const std::string text = CellToText(row.Value);
    if (std::optional<std::string> expected = setting->Apply(text)) {
      Log::Error(where + "column \"Value\" of \"" + row.Name + "\" holds \"" + text +
                 "\", which is not " + *expected + "; the built-in value stays");
    }
  }
  for (const Setting& setting : settings) {
    if (!setting.Unused && !seen.contains(setting.Name)) {
      Log::Warning(std::string(table) + " has no setting \"" + std::string(setting.Name) +
                   "\"; the built-in value stays");
    }
  }
}

}  // namespace freecell
