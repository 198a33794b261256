/*
 * Fills the configuration lists from table files, picking for each file between the private and
 * the delivered source. LoadTables passes each table through InitData with its converter, and the
 * rows land directly in the owning manager's list. Themes and settings take a detour through a
 * local vector first. The checks run last, over whatever the lists then hold.
 */
#include "config/ConfigManager.h"

#include "config/SettingSheet.h"
#include "config/TableCatalog.h"
#include "config/TableChecks.h"
#include "config/TableConverters.h"

namespace freecell {
namespace {

namespace f = table_files;

// The private folder's copy when there is one, else the delivered one.
const TextSource& SourceOf(std::string_view file, const TextSource& delivered,
                           const TextSource* privateFolder) {
  // The choice is made file by file, so a private folder holding one table overrides that table
  // alone. A null pointer means there is no private folder.
  if (privateFolder != nullptr && privateFolder->Exists(file)) {
    Log::Info("Table " + std::string(file) + " is read from " + privateFolder->Describe(file));
    return *privateFolder;
  }
  return delivered;
}

}  // namespace

// GoalConfig stores the address and not a copy, so the source must outlive this manager's draws.
void ConfigManager::SetRandomSource(RandomSource& random) {
  GoalConfig.SetRandomSource(random);
  NewDealConfig.SetRandomSource(random);
  SettingConfig.SetRandomSource(random);
}

void ConfigManager::LoadTables(const TextSource& delivered, const TextSource* privateFolder, TableChoice choice) {
  auto load = [&](auto& list, std::string_view file, auto convert) {
    // The result is dropped on purpose here: a missing or unreadable table keeps its old rows and
    // loading goes on with the next.
    InitData(list, SourceOf(file, delivered, privateFolder), file, convert);
  };

  load(LevelUserConfig.ListLevelUserData, f::kLevels, ToLevelUserData);
  if (choice.Deals) load(MapConfig.ListMapData, f::kDeals, ToMapData);
  load(GoalConfig.ListGoal, f::kGoals, ToGoalData);
  load(RankConfig.ListRankData, f::kRanks, ToRankData);
  load(DailyChallengeConfig.ListMapDataChallenge, f::kDailyChallenge, ToDailyChallengeMapData);

  const std::pair<ThemeType, std::string_view> themeSheets[] = {
      {ThemeType::Background, f::kBackgrounds},
      {ThemeType::CardBack, f::kCardBacks},
      {ThemeType::CardFace, f::kCardFaces},
  };
  for (const auto& [sheetKind, file] : themeSheets) {
    const ThemeType kind = sheetKind;  // copied: clang 14 cannot capture a structured binding
    // Starts from the rows already held, because ReplaceSheet below runs even when the load fails;
    // an empty start would then wipe the sheet.
    std::vector<ThemeData> rows = ThemeConfig.RowsOf(kind);
    load(rows, file, [kind](RowReader& row) { return ToThemeData(row, kind); });
    ThemeConfig.ReplaceSheet(kind, rows);
  }

  load(NewDealConfig.ListNewDealType1_30, f::kNewDealType1_30, ToNewDealData);
  load(NewDealConfig.ListNewDealType1_60, f::kNewDealType1_60, ToNewDealData);
  load(NewDealConfig.ListNewDealType1_100, f::kNewDealType1_100, ToNewDealData);
  load(NewDealConfig.ListNewDealType2_30, f::kNewDealType2_30, ToNewDealData);
  load(NewDealConfig.ListNewDealType2_60, f::kNewDealType2_60, ToNewDealData);
  load(NewDealConfig.ListNewDealType2_100, f::kNewDealType2_100, ToNewDealData);

  std::vector<SettingRow> settings;
  const TextSource& settingSource = SourceOf(f::kSettings, delivered, privateFolder);
  // Applied only after a successful read, so a missing settings file leaves the current settings
  // alone.
  if (InitData(settings, settingSource, f::kSettings, ToSettingRow)) {
    ApplySettingRows(f::kSettings, settings, *this);
  }
  load(SettingConfig.listFakeLeaderboard, f::kFakeLeaderboard, ToLeaderboardData);
  load(SettingConfig.ArrTextTutorial, f::kTutorial, ToTutorialText);

  // Has to follow every load, since it looks at the finished tables; problems are logged and do
  // not stop the start-up.
  for (const std::string& problem : FindTableProblems(*this, choice)) Log::Error(problem);
}

}  // namespace freecell
