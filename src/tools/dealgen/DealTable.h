#pragma once
// Turns the generator's statistics into the deal table and the new-deal pools.
//
// Difficulty is the measured win rate p of one greedy attempt. Deals are ranked by p and cut
// into five equal tiers (tier 1 the easiest). A tier-k model player is a greedy player allowed
// K_k attempts, so it wins a deal with probability 1 - (1 - p)^K_k; K_k is calibrated so that
// it wins `TargetWinRate` of its own tier's deals on average. Those probabilities are the
// deal's "Tier k Winrate" columns.
//
// Gain and loss rows move tier score between neighbours, weighted by surprise: winning a tier-t
// deal moves (1 - w) from tier t to tier t + 1, losing it moves w from tier t to tier t - 1,
// where w is the tier-t model player's chance on that deal. The scores stay bounded, so the
// tier follows recent results, and a player settles where their win rate matches the target.

#include <array>
#include <string>
#include <vector>

#include "config/MapData.h"
#include "model/TierRules.h"
#include "tools/dealgen/DealSolver.h"

namespace freecell::tools {

struct DealMeasure {
  int IdMap = 0;
  DealStatistics Statistics;
};

struct TierDesign {
  double TargetWinRate = 0.6;
  std::array<double, kTierCount> ModelAttempts{};  // K_k, calibrated
};

// Chance that a player allowed `attempts` independent greedy attempts wins.
double ModelWinChance(double attemptWinRate, double attempts);

// Ranks, assigns tiers, calibrates the model players and fills every column of the game's deal
// table rows: WinRate is the percent of greedy attempts won, ListTierWinrate the tier-k model
// player's chance in percent, AvgTries the attempts per win. Rows come back in deal-number order.
std::vector<MapData> BuildMapTable(std::vector<DealMeasure> measures, TierDesign& design);

// "MapConfig.csv" as the game's table reader (ToMapData) reads it back, every number at most
// three decimals in its shortest form.
std::string MapTableCsv(const std::vector<MapData>& rows);

// Pool name suffixes in table order: "Type1_30", "Type1_60", "Type1_100", "Type2_30", ...
struct NewDealPool {
  std::string Name;
  std::string Csv;
  int Rows = 0;
};
// Win-rate classes by the tier-1 model player's chance (up to 30 %, up to 60 %, above);
// Type1 draws from the first half of the deal numbers, Type2 from the second half.
std::vector<NewDealPool> BuildNewDealPools(const std::vector<MapData>& rows, int rowsPerPool);

}  // namespace freecell::tools
