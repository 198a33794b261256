// Model players of different skill play the shipped deals through the tier rules.
//
// A player of skill K is the greedy player allowed up to K attempts on a deal (a real solver
// run each time); it wins the game when one attempt wins. Each game draws a random deal of the
// player's current tier, then applies the deal's gain or loss row. Reports where each player
// settles and, after a change of skill, how many games the tier takes to follow.
//
// usage: dealgen_tier_simulation [DATA_FOLDER] [GAMES]

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "config/ConfigManager.h"
#include "config/FileTextSource.h"
#include "config/ResourceFolder.h"
#include "config/TableCatalog.h"
#include "config/TableConverters.h"
#include "model/ProfileData.h"
#include "model/TierRules.h"
#include "tools/dealgen/DealSolver.h"
#include "tools/dealgen/DealTable.h"

using namespace freecell;
using namespace freecell::tools;

namespace {

struct Scenario {
  std::string Name;
  double SkillBefore;
  double SkillAfter;
  int SwitchAt;  // game index of the change; -1 for none
};

struct Outcome {
  std::vector<int> Tiers;  // tier after each game
  std::vector<bool> Wins;
};

class Deals {
 public:
  Deals(std::string data, const std::vector<MapData>& rows) : folder_(std::move(data)) {
    for (const MapData& r : rows) byTier_[static_cast<std::size_t>(r.LevelTier - 1)].push_back(&r);
  }
  const std::vector<const MapData*>& Tier(int tier) const {
    return byTier_[static_cast<std::size_t>(tier - 1)];
  }
  std::optional<LevelData> Load(const MapData& row) const {
    const std::string resource = "Data/RandomDeal/" + row.MapId;
    const auto text = folder_.ReadText(resource);
    if (!text) return std::nullopt;
    LevelDataParse parsed = ParseLevelData(*text);
    if (!parsed.level) Log::Error("Deal file " + folder_.Describe(resource) + " is not a deal: " + parsed.error);
    return std::move(parsed.level);
  }

 private:
  ResourceFolder folder_;
  std::array<std::vector<const MapData*>, kTierCount> byTier_;
};

Outcome Play(const Deals& deals, const Scenario& s, int games, std::uint64_t seed) {
  Outcome out;
  // A new player, moved by the model's tier rules after every game.
  std::vector<TierData> tiers = NewTierList();
  int tier = HighestTier(tiers).value_or(1);
  DealRandom pick(seed, 0);
  tools::DealSolver tool;
  tool._timeMaxStepCanSolve = 500;
  for (int g = 0; g < games; ++g) {
    const double skill = (s.SwitchAt >= 0 && g >= s.SwitchAt) ? s.SkillAfter : s.SkillBefore;
    const auto& pool = deals.Tier(tier);
    const MapData& row = *pool[static_cast<std::size_t>(pick.NextIndex(static_cast<int>(pool.size())))];
    const auto level = deals.Load(row);
    bool won = false;
    if (level) {
      tool.LoadLevel(*level);
      tool.random = DealRandom(seed, static_cast<std::uint64_t>(g) + 1);
      for (int a = 0; a < static_cast<int>(skill) && !won; ++a) {
        tool.Board = tool.DeckData;
        won = tool.SolveMapOneTime(tool.Board);
      }
    }
    AddTierRow(tiers, TierRowOnLeave(row, won));
    tier = HighestTier(tiers).value_or(tier);
    out.Tiers.push_back(tier);
    out.Wins.push_back(won);
  }
  return out;
}

int Mode(const std::vector<int>& tiers, std::size_t from, std::size_t to, double* share) {
  std::array<int, kTierCount + 1> count{};
  for (std::size_t i = from; i < to; ++i) ++count[static_cast<std::size_t>(tiers[i])];
  int best = 1;
  for (int t = 1; t <= kTierCount; ++t) {
    if (count[static_cast<std::size_t>(t)] > count[static_cast<std::size_t>(best)]) best = t;
  }
  if (share) *share = static_cast<double>(count[static_cast<std::size_t>(best)]) / (to - from);
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  Log::SetSink([](LogLevel level, std::string_view text) {
    if (level != LogLevel::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  });
  const std::string data = argc > 1 ? argv[1] : "data";
  const int games = argc > 2 ? std::atoi(argv[2]) : 300;
  // The deal table as the game loads it.
  std::vector<MapData> rows;
  if (!ConfigManager::InitData(rows, FileTextSource(data + "/Config"), table_files::kDeals, ToMapData)) {
    std::fprintf(stderr, "no readable deal table at %s/Config/MapConfig.csv\n", data.c_str());
    return 1;
  }
  const Deals deals(data, rows);

  std::vector<Scenario> scenarios = {
      {"skill 1", 1, 1, -1},       {"skill 5", 5, 5, -1},
      {"skill 16", 16, 16, -1},    {"skill 40", 40, 40, -1},
      {"skill 100", 100, 100, -1}, {"skill 400", 400, 400, -1},
      {"1 -> 100", 1, 100, games / 2},  {"100 -> 1", 100, 1, games / 2},
      {"5 -> 40", 5, 40, games / 2},    {"40 -> 5", 40, 5, games / 2},
  };
  std::vector<Outcome> outcomes(scenarios.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < scenarios.size(); ++i) {
    threads.emplace_back([&, i] { outcomes[i] = Play(deals, scenarios[i], games, 77 + i); });
  }
  for (auto& t : threads) t.join();

  std::printf("%d games per player; tier after each game by the deal table's gain/loss rows\n",
              games);
  std::printf("%-10s %-22s %-8s %-30s %s\n", "player", "settled tier (share)", "win %",
              "tiers over the last half", "games to follow the change");
  for (std::size_t i = 0; i < scenarios.size(); ++i) {
    const Outcome& o = outcomes[i];
    const std::size_t n = o.Tiers.size();
    double share = 0;
    const int settled = Mode(o.Tiers, n - n / 3, n, &share);
    int wins = 0;
    for (std::size_t g = n / 2; g < n; ++g) wins += o.Wins[g] ? 1 : 0;
    std::array<int, kTierCount + 1> count{};
    for (std::size_t g = n / 2; g < n; ++g) ++count[static_cast<std::size_t>(o.Tiers[g])];
    char dist[64];
    std::snprintf(dist, sizeof dist, "1:%d 2:%d 3:%d 4:%d 5:%d", count[1], count[2], count[3],
                  count[4], count[5]);
    std::string follow = "-";
    if (scenarios[i].SwitchAt >= 0) {
      const auto from = static_cast<std::size_t>(scenarios[i].SwitchAt);
      std::size_t g = from;
      while (g < n && o.Tiers[g] != settled) ++g;
      follow = g < n ? std::to_string(g - from + 1) : "not within the run";
      double before = 0;
      const int old = Mode(o.Tiers, from / 2, from, &before);
      follow += " (from tier " + std::to_string(old) + ")";
    }
    std::printf("%-10s %d (%3.0f%%)%13s %5.1f    %-30s %s\n", scenarios[i].Name.c_str(), settled,
                share * 100, "", 100.0 * wins / static_cast<double>(n - n / 2), dist,
                follow.c_str());
  }
  return 0;
}
