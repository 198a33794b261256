// The deal table built from measured statistics, and the tier rules it is designed for.

#include <gtest/gtest.h>

#include "CsvTestReader.h"
#include "config/TableCatalog.h"
#include "config/TableConverters.h"
#include "config/TableReader.h"
#include "model/ProfileData.h"
#include "model/TierRules.h"
#include "testing/LogCapture.h"
#include "tools/dealgen/DealRandom.h"
#include "tools/dealgen/DealTable.h"

namespace freecell::tools {
namespace {

// The random stream has a fixed seed, so equal counts give equal lists and the tests below are
// repeatable.
std::vector<DealMeasure> SyntheticMeasures(int count) {
  // Win counts spread like the generator's: many rare winners, a few easy deals.
  std::vector<DealMeasure> out;
  DealRandom random(3, 0);
  for (int i = 1; i <= count; ++i) {
    DealMeasure m;
    m.IdMap = count + 1 - i;  // reversed, the table must come back in number order
    m.Statistics.Attempts = 1000;
    const int bucket = random.NextIndex(100);
    // The cube bends an even spread towards few wins. Bucket 10 adds 1000 / 2000 = 0, bucket 50
    // adds 62 and bucket 99 adds 485. With the 1 in front and up to 2 at the end, wins run from 1
    // to 488 of 1000, so no deal has zero wins.
    m.Statistics.Wins = 1 + (bucket * bucket * bucket) / 2000 + random.NextIndex(3);
    out.push_back(m);
  }
  return out;
}

TEST(DealTable, TiersAreFairSharesOrderedByDifficulty) {
  TierDesign design;
  const auto rows = BuildMapTable(SyntheticMeasures(1000), design);
  ASSERT_EQ(rows.size(), 1000u);
  std::array<int, kTierCount> count{};
  // Win rates are percentages, so 100 is a start value that any deal can lower. The five values
  // match five tiers; with a larger kTierCount the rest would start at 0 and the minimum would
  // stay there.
  std::array<float, kTierCount> lowest{100, 100, 100, 100, 100}, highest{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MapData& r = rows[i];
    EXPECT_EQ(r.Level, static_cast<int>(i) + 1);
    EXPECT_EQ(r.MapId, "Map_" + std::to_string(r.Level));
    // These two must be ASSERT: the tier, counted from 1, becomes an array index counted from 0
    // just below, and a bad value would write outside the arrays.
    ASSERT_GE(r.LevelTier, 1);
    ASSERT_LE(r.LevelTier, kTierCount);
    const auto t = static_cast<std::size_t>(r.LevelTier - 1);
    ++count[t];
    lowest[t] = std::min(lowest[t], r.WinRate);
    highest[t] = std::max(highest[t], r.WinRate);
    // The loops below index these lists without a check, so a wrong size has to end the test here.
    ASSERT_EQ(r.ListTierWinrate.size(), 5u);
    ASSERT_EQ(r.ListTierGain.size(), 5u);
    ASSERT_EQ(r.ListTierLoss.size(), 5u);
    for (std::size_t k = 0; k < kTierCount; ++k) {
      EXPECT_EQ(r.ListTierWinrate[k].Id, static_cast<int>(k) + 1);
      EXPECT_EQ(r.ListTierGain[k].Id, static_cast<int>(k) + 1);
      EXPECT_EQ(r.ListTierLoss[k].Id, static_cast<int>(k) + 1);
    }
    for (std::size_t k = 1; k < kTierCount; ++k) {
      EXPECT_GE(r.ListTierWinrate[k].Score, r.ListTierWinrate[k - 1].Score)
          << "stronger model players win more";
    }
    float gain = 0, loss = 0;
    for (std::size_t k = 0; k < kTierCount; ++k) {
      gain += r.ListTierGain[k].Score;
      loss += r.ListTierLoss[k].Score;
    }
    // The scores are floats, so a row that balances on paper may still sum to a tiny rest.
    EXPECT_NEAR(gain, 0, 1e-5) << "rows move score, they do not create it";
    EXPECT_NEAR(loss, 0, 1e-5);
    EXPECT_LE(r.ListTierGain[t].Score, 0) << "a win moves score away from the deal's tier";
    // A win passes score to the next harder tier and a loss to the next easier one. The hardest
    // tier has nothing above it and the easiest nothing below, hence the two guards.
    if (t + 1 < kTierCount) {
      EXPECT_GE(r.ListTierGain[t + 1].Score, 0);
    }
    if (t > 0) {
      EXPECT_GE(r.ListTierLoss[t - 1].Score, 0);
    }
  }
  // Tiers are shares of the deal count, not bands of win rate: 1000 deals over five tiers give 200
  // each.
  for (std::size_t t = 0; t < kTierCount; ++t) EXPECT_EQ(count[t], 200);
  for (std::size_t t = 1; t < kTierCount; ++t) {
    // Equality is allowed because many deals share a win rate and a tier border can fall inside
    // such a group.
    EXPECT_LE(highest[t], lowest[t - 1]) << "tier " << t + 1 << " is not harder than tier " << t;
    EXPECT_GT(design.ModelAttempts[t], design.ModelAttempts[t - 1]);
  }
}

TEST(DealTable, CsvHasTheDealTableColumns) {
  TierDesign design;
  const auto rows = BuildMapTable(SyntheticMeasures(10), design);
  // Parsed with the tests' own reader, so the header names are checked without help from the
  // game's table code.
  const auto parsed = testing::ReadCsvText(MapTableCsv(rows));
  ASSERT_EQ(parsed.size(), 10u);
  for (const char* column :
       {"Level", "MapId", "Winrate", "Level Tier", "Tier 1 Winrate", "Tier 5 Winrate",
        "Avg Tries", "Tier 1 Gain", "Tier 5 Gain", "Tier 1 Loss", "Tier 5 Loss"}) {
    EXPECT_EQ(parsed[0].count(column), 1u) << column;
  }
  EXPECT_EQ(parsed[0].at("MapId"), "Map_1");
  EXPECT_FLOAT_EQ(std::stof(parsed[0].at("Avg Tries")), rows[0].AvgTries);
}

TEST(DealTable, GameReaderReadsTheWrittenRowsBackExactly) {
  TierDesign design;
  const auto rows = BuildMapTable(SyntheticMeasures(2000), design);
  const std::string csv = MapTableCsv(rows);
  // Must exist before ParseTable runs, so that a complaint about a row is caught.
  LogCapture log;
  const std::vector<MapData> read = ParseTable(table_files::kDeals, csv, ToMapData);
  // The streamed text is evaluated only when the check fails, that is when there is a line, so
  // front() is never called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  ASSERT_EQ(read.size(), rows.size());
  // Whole rows are compared, floats included, so the CSV has to carry enough digits to restore
  // each value.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(read[i], rows[i]) << "row " << i + 1;
  EXPECT_EQ(MapTableCsv(read), csv);
}

TEST(TierRules, FirstHighestScoreIsTheTier) {
  struct Case {
    std::array<float, 5> scores;
    int tier;
  };
  // The tied cases expect the earlier entry. The all-negative case would find no tier if the
  // search started from a best score of 0.
  const Case cases[] = {{{0, 0, 0, 0, 0}, 1},
                        {{2.5f, 2.5f, 1, 0, 0}, 1},
                        {{0, 3, 3, 0, 0}, 2},
                        {{-1, -2, -0.5f, -3, -0.5f}, 3},
                        {{0, 0, 0, 0, 0.1f}, 5}};
  for (const Case& c : cases) {
    std::vector<TierData> tiers = NewTierList();
    for (std::size_t k = 0; k < tiers.size(); ++k) tiers[k].Score = c.scores[k];
    EXPECT_EQ(HighestTier(tiers), c.tier);
  }
  EXPECT_EQ(HighestTier({}), std::nullopt) << "an empty list names no tier";
  EXPECT_EQ(HighestTier({{4, 1.0f}, {2, 3.0f}, {7, 3.0f}}), 2) << "the tier is the entry's id";
}

TEST(TierRules, LeavingADealAddsItsGainOrLossRowEntryByEntry) {
  MapData deal;
  deal.ListTierGain = {{1, -0.25f}, {2, 0.25f}, {3, 0}, {4, 0}, {5, 0}};
  deal.ListTierLoss = {{1, 0.5f}, {2, -0.5f}, {3, 0}, {4, 0}, {5, 0}};
  // Addresses are compared: the function hands back the deal's own row, not a copy.
  EXPECT_EQ(&TierRowOnLeave(deal, true), &deal.ListTierGain);
  EXPECT_EQ(&TierRowOnLeave(deal, false), &deal.ListTierLoss);

  std::vector<TierData> tiers = NewTierList();
  // AddTierRow returns how many entries it matched, those with a zero score included. The win
  // leaves -0.25 and 0.25, so tier 2 leads. The two losses then give -0.25 + 0.5 + 0.5 = 0.75 and
  // 0.25 - 0.5 - 0.5 = -0.75, and tier 1 leads again.
  EXPECT_EQ(AddTierRow(tiers, TierRowOnLeave(deal, true)), 5u);
  EXPECT_EQ(HighestTier(tiers), 2);
  EXPECT_EQ(AddTierRow(tiers, TierRowOnLeave(deal, false)), 5u);
  EXPECT_EQ(AddTierRow(tiers, TierRowOnLeave(deal, false)), 5u);
  EXPECT_FLOAT_EQ(tiers[0].Score, 0.75f);
  EXPECT_FLOAT_EQ(tiers[1].Score, -0.75f);
  EXPECT_EQ(HighestTier(tiers), 1);
  // Only scores are added up; an Id that changed as well would make HighestTier name a wrong tier.
  for (std::size_t k = 0; k < tiers.size(); ++k) EXPECT_EQ(tiers[k].Id, static_cast<int>(k) + 1);

  // A short row moves only the entries it has.
  EXPECT_EQ(AddTierRow(tiers, {{1, 1.0f}, {2, 2.0f}}), 2u);
  EXPECT_FLOAT_EQ(tiers[0].Score, 1.75f);
  EXPECT_FLOAT_EQ(tiers[1].Score, 1.25f);
  EXPECT_FLOAT_EQ(tiers[2].Score, 0.0f);
}

// Model players through the real rules: a player allowed K greedy attempts wins a deal of
// per-attempt rate p with chance 1 - (1 - p)^K.
int SettledTier(const std::vector<MapData>& rows, double attempts, int games, std::uint64_t seed) {
  // Holds pointers into rows, so rows must stay unchanged while the games are played. Each tier
  // the player can reach needs at least one deal, since the draw below indexes its pool directly.
  std::array<std::vector<const MapData*>, kTierCount> byTier;
  for (const MapData& r : rows) byTier[static_cast<std::size_t>(r.LevelTier - 1)].push_back(&r);
  DealRandom random(seed, 0);
  std::vector<TierData> tiers = NewTierList();
  // All scores start at 0 and the first highest wins, so a new player begins in tier 1.
  int tier = *HighestTier(tiers);
  std::array<int, kTierCount> visits{};
  for (int g = 0; g < games; ++g) {
    const auto& pool = byTier[static_cast<std::size_t>(tier - 1)];
    const MapData& deal = *pool[static_cast<std::size_t>(random.NextIndex(static_cast<int>(pool.size())))];
    // WinRate is a percentage, the model wants a fraction. A deal of 10 percent gives a player
    // with 20 attempts 1 - 0.9^20, about 0.88.
    const double chance = ModelWinChance(deal.WinRate / 100.0, attempts);
    // The top 53 bits times 2^-53 give an even value from 0 up to, but not including, 1. With the
    // strict comparison a chance of 0 never wins and a chance of 1 always does.
    const bool won = static_cast<double>(random.Next() >> 11) * 0x1.0p-53 < chance;
    AddTierRow(tiers, TierRowOnLeave(deal, won));
    tier = *HighestTier(tiers);
    // The first half of the games only lets the scores move away from the start; the tier is
    // judged by the second half.
    if (g >= games / 2) ++visits[static_cast<std::size_t>(tier - 1)];
  }
  // On equal visits max_element returns the first, so the lower tier is reported.
  return static_cast<int>(std::max_element(visits.begin(), visits.end()) - visits.begin()) + 1;
}

TEST(TierRules, WeakPlayersStayLowStrongPlayersRise) {
  TierDesign design;
  const auto rows = BuildMapTable(SyntheticMeasures(2000), design);
  EXPECT_EQ(SettledTier(rows, 1, 400, 1), 1);
  // A middle player may settle one tier to either side. Both calls use the same seed, so they
  // check the same run against the two bounds.
  EXPECT_GE(SettledTier(rows, design.ModelAttempts[2], 400, 2), 2);
  EXPECT_LE(SettledTier(rows, design.ModelAttempts[2], 400, 2), 4);
  EXPECT_GE(SettledTier(rows, 20 * design.ModelAttempts[4], 400, 3), 5);
}

}  // namespace
}  // namespace freecell::tools
