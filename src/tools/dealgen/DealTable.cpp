#include "tools/dealgen/DealTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "base/Log.h"

namespace freecell::tools {

double ModelWinChance(double p, double attempts) {
  p = std::clamp(p, 0.0, 1.0);
  return 1.0 - std::pow(1.0 - p, attempts);
}

namespace {

double AttemptWinRate(const DealStatistics& s) {
  return s.Attempts > 0 ? static_cast<double>(s.Wins) / s.Attempts : 0.0;
}

// K such that the mean chance over `ps` is the target (geometric bisection).
double Calibrate(const std::vector<double>& ps, double target) {
  if (ps.empty()) return 1.0;
  double lo = 1.0, hi = 1e6;
  auto mean = [&](double k) {
    double sum = 0;
    for (double p : ps) sum += ModelWinChance(p, k);
    return sum / static_cast<double>(ps.size());
  };
  if (mean(lo) >= target) return lo;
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
  return s == "-0" ? "0" : s;
}

}  // namespace

std::vector<MapRow> BuildMapTable(std::vector<DealMeasure> measures, TierDesign& design) {
  std::sort(measures.begin(), measures.end(),
            [](const DealMeasure& a, const DealMeasure& b) { return a.IdMap < b.IdMap; });
  // Easiest first; equal rates keep deal-number order.
  std::vector<std::size_t> order(measures.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return AttemptWinRate(measures[a].Statistics) > AttemptWinRate(measures[b].Statistics);
  });
  const std::size_t n = measures.size();
  std::vector<int> tierOf(n, 1);
  std::array<std::vector<double>, kTierCount> tierRates;
  for (std::size_t rank = 0; rank < n; ++rank) {
    const int tier = static_cast<int>(rank * kTierCount / std::max<std::size_t>(n, 1)) + 1;
    tierOf[order[rank]] = tier;
    tierRates[static_cast<std::size_t>(tier - 1)].push_back(
        AttemptWinRate(measures[order[rank]].Statistics));
  }
  for (int k = 0; k < kTierCount; ++k) {
    design.ModelAttempts[static_cast<std::size_t>(k)] =
        Calibrate(tierRates[static_cast<std::size_t>(k)], design.TargetWinRate);
  }

  std::vector<MapRow> rows;
  rows.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const DealStatistics& s = measures[i].Statistics;
    const double p = AttemptWinRate(s);
    MapRow row;
    row.Level = measures[i].IdMap;
    row.MapId = "Map_" + std::to_string(row.Level);
    row.WinRate = Round3(p * 100.0);
    row.LevelTier = tierOf[i];
    row.AvgTries = s.Wins > 0 ? Round3(static_cast<double>(s.Attempts) / s.Wins)
                              : static_cast<float>(s.Attempts);
    for (int k = 0; k < kTierCount; ++k) {
      row.TierWinrate[static_cast<std::size_t>(k)] =
          Round3(100.0 * ModelWinChance(p, design.ModelAttempts[static_cast<std::size_t>(k)]));
    }
    const auto t = static_cast<std::size_t>(row.LevelTier - 1);
    const double w = row.TierWinrate[t] / 100.0;
    if (t + 1 < kTierCount) {
      row.TierGain[t] = Round3(-(1.0 - w));
      row.TierGain[t + 1] = Round3(1.0 - w);
    }
    if (t > 0) {
      row.TierLoss[t] = Round3(-w);
      row.TierLoss[t - 1] = Round3(w);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string MapTableCsv(const std::vector<MapRow>& rows) {
  std::string csv = "Level,MapId,Winrate,Level Tier";
  for (int k = 1; k <= kTierCount; ++k) csv += ",Tier " + std::to_string(k) + " Winrate";
  csv += ",Avg Tries";
  for (int k = 1; k <= kTierCount; ++k) csv += ",Tier " + std::to_string(k) + " Gain";
  for (int k = 1; k <= kTierCount; ++k) csv += ",Tier " + std::to_string(k) + " Loss";
  csv += '\n';
  for (const MapRow& r : rows) {
    csv += std::to_string(r.Level) + ',' + r.MapId + ',' + FormatFloat(r.WinRate) + ',' +
           std::to_string(r.LevelTier);
    for (float v : r.TierWinrate) csv += ',' + FormatFloat(v);
    csv += ',' + FormatFloat(r.AvgTries);
    for (float v : r.TierGain) csv += ',' + FormatFloat(v);
    for (float v : r.TierLoss) csv += ',' + FormatFloat(v);
    csv += '\n';
  }
  return csv;
}

std::vector<MapRow> ParseMapTableCsv(const std::string& csv) {
  std::vector<MapRow> rows;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);  // header, in MapTableCsv's column order
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::istringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    if (cells.size() != 20) {
      Log::Error("Deal table line has " + std::to_string(cells.size()) + " cells, 20 expected: " +
                 line);
      continue;
    }
    try {
      MapRow r;
      r.Level = std::stoi(cells[0]);
      r.MapId = cells[1];
      r.WinRate = std::stof(cells[2]);
      r.LevelTier = std::stoi(cells[3]);
      for (std::size_t k = 0; k < kTierCount; ++k) {
        r.TierWinrate[k] = std::stof(cells[4 + k]);
        r.TierGain[k] = std::stof(cells[10 + k]);
        r.TierLoss[k] = std::stof(cells[15 + k]);
      }
      r.AvgTries = std::stof(cells[9]);
      rows.push_back(std::move(r));
    } catch (const std::exception&) {
      Log::Error("Deal table line has a cell that is not a number: " + line);
    }
  }
  return rows;
}

std::vector<NewDealPool> BuildNewDealPools(const std::vector<MapRow>& rows, int rowsPerPool) {
  const int half = rows.empty() ? 0 : rows[rows.size() / 2].Level;
  auto classOf = [](const MapRow& r) {
    const float w = r.TierWinrate[0];
    return w <= 30.0f ? 0 : (w <= 60.0f ? 1 : 2);
  };
  static constexpr const char* kClassNames[] = {"30", "60", "100"};
  std::vector<NewDealPool> pools;
  for (int type = 1; type <= 2; ++type) {
    for (int cls = 0; cls < 3; ++cls) {
      NewDealPool pool;
      pool.Name = "Type" + std::to_string(type) + "_" + kClassNames[cls];
      pool.Csv = "ID,MapID,Winrate\n";
      for (const MapRow& r : rows) {
        if (pool.Rows >= rowsPerPool) break;
        const bool inHalf = type == 1 ? r.Level < half : r.Level >= half;
        if (!inHalf || classOf(r) != cls) continue;
        pool.Csv += std::to_string(pool.Rows) + ',' + r.MapId + ',' +
                    std::to_string(static_cast<int>(std::lround(r.TierWinrate[0]))) + '\n';
        ++pool.Rows;
      }
      pools.push_back(std::move(pool));
    }
  }
  return pools;
}

}  // namespace freecell::tools
