/*
 * Turns measured deals into table rows, then into CSV text and new-deal pools. BuildMapTable does
 * the numeric work: it sorts the measures by deal number, ranks them by attempt win rate, cuts the
 * ranking into tiers, calibrates one model player per tier and then fills the rows. MapTableCsv
 * and BuildNewDealPools read those finished rows and compute no chances of their own. The pools
 * depend on the row order BuildMapTable returns, because they split the deals at the middle row.
 */
#include "tools/dealgen/DealTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Log.h"

namespace freecell::tools {

// `attempts` may be fractional, since the power is taken in floating point. With p = 0.02 and 50
// attempts the chance is 1 - 0.98^50, about 0.636. A rate of 0 stays 0 however many attempts are
// allowed.
double ModelWinChance(double p, double attempts) {
  p = std::clamp(p, 0.0, 1.0);
  return 1.0 - std::pow(1.0 - p, attempts);
}

namespace {

// A deal without attempts counts as rate 0, so it ranks among the hardest instead of dividing by
// zero.
double AttemptWinRate(const DealStatistics& s) {
  return s.Attempts > 0 ? static_cast<double>(s.Wins) / s.Attempts : 0.0;
}

// K such that the mean chance over `ps` is the target (geometric bisection).
double Calibrate(const std::vector<double>& ps, double target) {
  // A tier can be empty when there are fewer deals than tiers; without this exit the mean would
  // divide by zero.
  if (ps.empty()) return 1.0;
  // The answer stays within this bracket. If the target is out of reach, as when every rate in the
  // tier is 0, `hi` is never lowered and 1e6 comes back.
  double lo = 1.0, hi = 1e6;
  auto mean = [&](double k) {
    double sum = 0;
    for (double p : ps) sum += ModelWinChance(p, k);
    return sum / static_cast<double>(ps.size());
  };
  // A tier whose single attempt already meets the target gets exactly one attempt, so K is never
  // below 1.
  if (mean(lo) >= target) return lo;
  // The mean chance does not fall as k grows, which is what makes bisection valid. The square root
  // halves the range on a logarithmic scale: the first midpoint between 1 and 1e6 is 1000.
  for (int i = 0; i < 100; ++i) {
    const double mid = std::sqrt(lo * hi);
    (mean(mid) < target ? lo : hi) = mid;
  }
  return hi;
}

float Round3(double v) { return static_cast<float>(std::round(v * 1000.0) / 1000.0); }

std::string FormatFloat(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
  std::string s(text);
  // Trim to the shortest exact form: 0.500 -> 0.5, 2.000 -> 2.
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A negated zero prints as "-0.000", which the Gain and Loss rows can produce when w is 1 or 0.
  return s == "-0" ? "0" : s;
}

// Five entries, ids 1..5, all 0: the row's entries are then filled by tier.
std::vector<TierData> TierRow() {
  std::vector<TierData> row;
  for (std::int32_t id = 1; id <= kTierCount; ++id) row.push_back({id, 0.0f});
  return row;
}

// The five "Tier k ..." cells of a row group. Rows come from BuildMapTable or the game's reader,
// both of which give five entries; anything else would shift the columns after it.
void AppendTierCells(std::string& csv, const MapData& row, const std::vector<TierData>& entries) {
  if (entries.size() != static_cast<std::size_t>(kTierCount)) {
    Log::Error("Deal table row " + row.MapId + " has " + std::to_string(entries.size()) +
               " tier entries where " + std::to_string(kTierCount) + " are needed; 0 written for the missing ones");
  }
  // The loop runs over the tier count, not the entries, so surplus entries are dropped and the
  // column count holds.
  for (std::size_t k = 0; k < static_cast<std::size_t>(kTierCount); ++k) {
    csv += ',' + FormatFloat(k < entries.size() ? entries[k].Score : 0.0f);
  }
}

}  // namespace

// `measures` is a copy, so sorting it leaves the caller's list alone. In `design`, TargetWinRate
// is read and ModelAttempts is overwritten.
std::vector<MapData> BuildMapTable(std::vector<DealMeasure> measures, TierDesign& design) {
  std::sort(measures.begin(), measures.end(),
            [](const DealMeasure& a, const DealMeasure& b) { return a.IdMap < b.IdMap; });
  // Easiest first; equal rates keep deal-number order.
  std::vector<std::size_t> order(measures.size());
  // Ranking moves indexes rather than the measures, which stay in deal-number order for the output
  // loop.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return AttemptWinRate(measures[a].Statistics) > AttemptWinRate(measures[b].Statistics);
  });
  const std::size_t n = measures.size();
  std::vector<int> tierOf(n, 1);
  std::array<std::vector<double>, kTierCount> tierRates;
  for (std::size_t rank = 0; rank < n; ++rank) {
    // Integer division spreads a remainder over the tiers: 12 deals give tiers of 3, 2, 3, 2 and
    // 2. With 3 deals the ranks land in tiers 1, 2 and 4, leaving the others empty.
    const int tier = static_cast<int>(rank * kTierCount / std::max<std::size_t>(n, 1)) + 1;
    tierOf[order[rank]] = tier;
    tierRates[static_cast<std::size_t>(tier - 1)].push_back(
        AttemptWinRate(measures[order[rank]].Statistics));
  }
  for (int k = 0; k < kTierCount; ++k) {
    design.ModelAttempts[static_cast<std::size_t>(k)] =
        Calibrate(tierRates[static_cast<std::size_t>(k)], design.TargetWinRate);
  }

  std::vector<MapData> rows;
  rows.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const DealStatistics& s = measures[i].Statistics;
    const double p = AttemptWinRate(s);
    MapData row;
    row.Level = measures[i].IdMap;
    row.MapId = "Map_" + std::to_string(row.Level);
    row.WinRate = Round3(p * 100.0);
    row.LevelTier = tierOf[i];
    // Without a win there is no ratio, so the number of attempts made stands in: 4 wins in 100
    // give 25, none in 100 gives 100.
    row.AvgTries = s.Wins > 0 ? Round3(static_cast<double>(s.Attempts) / s.Wins)
                              : static_cast<float>(s.Attempts);
    row.ListTierWinrate = TierRow();
    for (std::size_t k = 0; k < static_cast<std::size_t>(kTierCount); ++k) {
      row.ListTierWinrate[k].Score = Round3(100.0 * ModelWinChance(p, design.ModelAttempts[k]));
    }
    row.ListTierGain = TierRow();
    row.ListTierLoss = TierRow();
    // `t` is the zero-based tier. For a tier 2 deal with w = 0.6, Gain gets -0.4 at tier 2 and 0.4
    // at tier 3, while Loss gets -0.6 at tier 2 and 0.6 at tier 1. The top tier has no Gain and
    // tier 1 no Loss, because the neighbour is missing.
    const auto t = static_cast<std::size_t>(row.LevelTier - 1);
    const double w = row.ListTierWinrate[t].Score / 100.0;
    if (t + 1 < static_cast<std::size_t>(kTierCount)) {
      row.ListTierGain[t].Score = Round3(-(1.0 - w));
      row.ListTierGain[t + 1].Score = Round3(1.0 - w);
    }
    if (t > 0) {
      row.ListTierLoss[t].Score = Round3(-w);
      row.ListTierLoss[t - 1].Score = Round3(w);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The header loops and the row loop must keep the same order of groups: Winrate, Avg Tries, Gain,
// Loss.
std::string MapTableCsv(const std::vector<MapData>& rows) {
  std::string csv = "Level,MapId,Winrate,Level Tier";
  for (int k = 1; k <= kTierCount; ++k) csv += ",Tier " + std::to_string(k) + " Winrate";
  csv += ",Avg Tries";
  for (int k = 1; k <= kTierCount; ++k) csv += ",Tier " + std::to_string(k) + " Gain";
  for (int k = 1; k <= kTierCount; ++k) csv += ",Tier " + std::to_string(k) + " Loss";
  csv += '\n';
  for (const MapData& r : rows) {
    csv += std::to_string(r.Level) + ',' + r.MapId + ',' + FormatFloat(r.WinRate) + ',' +
           std::to_string(r.LevelTier);
    AppendTierCells(csv, r, r.ListTierWinrate);
    csv += ',' + FormatFloat(r.AvgTries);
    AppendTierCells(csv, r, r.ListTierGain);
    AppendTierCells(csv, r, r.ListTierLoss);
    csv += '\n';
  }
  return csv;
}

std::vector<NewDealPool> BuildNewDealPools(const std::vector<MapData>& rows, int rowsPerPool) {
  // The split follows the row count, not the highest number, and needs rows sorted by Level. For
  // deals 1 to 10 the middle row is deal 6, so 1 to 5 are Type1 and 6 to 10 Type2.
  const int half = rows.empty() ? 0 : rows[rows.size() / 2].Level;
  auto tierOneChance = [](const MapData& r) {
    return r.ListTierWinrate.empty() ? 0.0f : r.ListTierWinrate.front().Score;
  };
  // The upper bounds are inclusive: exactly 30 falls in class "30", 30.4 in class "60".
  auto classOf = [&](const MapData& r) {
    const float w = tierOneChance(r);
    return w <= 30.0f ? 0 : (w <= 60.0f ? 1 : 2);
  };
  static constexpr const char* kClassNames[] = {"30", "60", "100"};
  std::vector<NewDealPool> pools;
  for (int type = 1; type <= 2; ++type) {
    for (int cls = 0; cls < 3; ++cls) {
      NewDealPool pool;
      pool.Name = "Type" + std::to_string(type) + "_" + kClassNames[cls];
      pool.Csv = "ID,MapID,Winrate\n";
      // Rows are taken in table order until the pool is full. A pool that finds no match is still
      // returned, with only its heading.
      for (const MapData& r : rows) {
        if (pool.Rows >= rowsPerPool) break;
        const bool inHalf = type == 1 ? r.Level < half : r.Level >= half;
        if (!inHalf || classOf(r) != cls) continue;
        // The count of rows accepted so far doubles as the ID, which therefore starts at 0 without
        // gaps.
        pool.Csv += std::to_string(pool.Rows) + ',' + r.MapId + ',' +
                    std::to_string(static_cast<int>(std::lround(tierOneChance(r)))) + '\n';
        ++pool.Rows;
      }
      pools.push_back(std::move(pool));
    }
  }
  return pools;
}

}  // namespace freecell::tools
