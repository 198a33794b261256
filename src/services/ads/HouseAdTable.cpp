#include "services/ads/HouseAdTable.h"

#include "base/Log.h"
#include "config/CSVReader.h"

namespace freecell::services {
namespace {

std::string Text(const CsvRow& row, const char* column) {
  const auto it = row.Cells.find(column);
  return it == row.Cells.end() ? std::string() : CellToText(it->second);
}

}  // namespace

HouseAdTable HouseAdTable::Parse(std::string_view csv) {
  HouseAdTable table;
  for (const CsvRow& row : CSVReader::Read(csv)) {
    HouseAd ad;
    const auto id = row.Cells.find("Id");
    ad.Id = id != row.Cells.end() && std::holds_alternative<std::int32_t>(id->second) ? std::get<std::int32_t>(id->second)
                                                                                        : 0;
    const std::string kind = Text(row, "Kind");
    ad.Interstitial = kind == "Interstitial";
    ad.Feature = Text(row, "Feature");
    ad.Headline = Text(row, "Headline");
    ad.Body = Text(row, "Body");
    ad.Action = Text(row, "Action");
    if ((kind != "Banner" && kind != "Interstitial") || ad.Headline.empty()) {
      Log::Warning("House ad on line " + std::to_string(row.Line) + " is skipped: a kind of Banner or Interstitial" +
                   " and a headline are needed");
      continue;
    }
    table.ads_.push_back(std::move(ad));
  }
  return table;
}

std::vector<HouseAd> HouseAdTable::Banners() const {
  std::vector<HouseAd> list;
  for (const HouseAd& ad : ads_) {
    if (!ad.Interstitial) list.push_back(ad);
  }
  return list;
}

std::vector<HouseAd> HouseAdTable::Interstitials() const {
  std::vector<HouseAd> list;
  for (const HouseAd& ad : ads_) {
    if (ad.Interstitial) list.push_back(ad);
  }
  return list;
}

}  // namespace freecell::services
