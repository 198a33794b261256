#pragma once
// A record with every kind of field a stored record uses, for the persistence
// tests and the fuzz target.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/JsonRecord.h"

namespace freecell::sample {

enum class Side { LEFT = 0, RIGHT = 1 };
enum Mood : std::int16_t { Calm = 0, Keen = 5 };

struct Settings {
  bool IsSoundOn = true;
  Side Location = Side::RIGHT;
  bool operator==(const Settings&) const = default;
};
FREECELL_JSON_RECORD(Settings, IsSoundOn, Location)

struct Theme {
  std::int32_t Id = 0;
  bool IsNew = false;
  bool operator==(const Theme&) const = default;
};
FREECELL_JSON_RECORD(Theme, Id, IsNew)

struct Rank {
  std::int32_t Id = 0;
  std::string Title;
  float ScoreRequire = 0.0f;
  bool operator==(const Rank&) const = default;
};
FREECELL_JSON_RECORD(Rank, Id, Title, ScoreRequire)

struct Profile {
  std::int32_t Level = 1;
  std::int64_t Coins = 0;
  float Score = 0.0f;
  double Ratio = 0.0;
  sample::Mood Mood = Calm;  // a field named as its type, as the game's records have
  std::string Name;
  Settings SettingData;
  std::vector<Theme> ListThemes;
  std::optional<std::vector<std::int32_t>> ListGoalIds;
  std::optional<Rank> MineRank;
  std::vector<std::optional<Rank>> ListPastRanks;
  bool operator==(const Profile&) const = default;
};
FREECELL_JSON_RECORD(Profile, Level, Coins, Score, Ratio, Mood, Name, SettingData, ListThemes, ListGoalIds,
                     MineRank, ListPastRanks)

// Every field away from its initial value.
inline Profile FilledProfile() {
  Profile p;
  p.Level = 7;
  p.Coins = 5000000000;
  p.Score = 0.1f;
  p.Ratio = 2.5;
  p.Mood = Keen;
  p.Name = "Zo\xC3\xAB \"Ace\"";
  p.SettingData = {false, Side::LEFT};
  p.ListThemes = {{3, true}, {4, false}};
  p.ListGoalIds = std::vector<std::int32_t>{12, 40};
  p.MineRank = Rank{2, "Silver", 150.5f};
  p.ListPastRanks = {Rank{1, "Bronze", 0.0f}, std::nullopt};
  return p;
}

}  // namespace freecell::sample
