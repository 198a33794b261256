#pragma once
// The house ads: what our own network shows, a small table shipped in
// data/Config/HouseAds.csv. Each row promotes one of the game's features:
//   Id,Kind,Feature,Headline,Body,Action
//   1,Banner,DailyDeal,A new deal every day,Play today's challenge,PLAY
// Kind is Banner or Interstitial; Feature names what the ad leads to
// (DailyDeal, Theme, FourColour). No commas inside a cell.

#include <string>
#include <string_view>
#include <vector>

namespace freecell::services {

struct HouseAd {
  int Id = 0;
  bool Interstitial = false;
  std::string Feature;
  std::string Headline;
  std::string Body;
  std::string Action;
};

class HouseAdTable {
 public:
  static constexpr const char* kFileName = "HouseAds.csv";

  // Rows that are not ads (an unknown kind, no headline) are skipped and logged.
  static HouseAdTable Parse(std::string_view csv);

  std::vector<HouseAd> Banners() const;
  std::vector<HouseAd> Interstitials() const;
  const std::vector<HouseAd>& All() const { return ads_; }

 private:
  std::vector<HouseAd> ads_;
};

}  // namespace freecell::services
