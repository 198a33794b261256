/*
 * Serves ads from a table held in memory instead of requesting them by ad unit id. Each view it
 * makes is given this network, and NextAd deals out the entries in turn, with separate lists and
 * counters for interstitials and banners.
 */
#include "services/ads/HouseAdNetwork.h"

#include "services/ads/HouseAdView.h"

namespace freecell::services {

// The lists are read from table_, as the parameter has been moved from by then; table_ therefore
// has to be declared before them.
HouseAdNetwork::HouseAdNetwork(engine::Node* canvas, ui::Skin skin, SchedulerPort& scheduler, HouseAdTable table)
    : canvas_(canvas),
      skin_(std::move(skin)),
      scheduler_(scheduler),
      table_(std::move(table)),
      banners_(table_.Banners()),
      interstitials_(table_.Interstitials()) {}

HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::Initialize(bool /*pauseWhileCovered*/, std::function<void()> onDone) {
  // Nothing to set up: the table is here already.
  if (onDone) scheduler_.NextFrame(std::move(onDone));
}

std::unique_ptr<AdView> HouseAdNetwork::CreateInterstitial(const std::string& /*adUnitId*/, AdListener listener) {
  return std::make_unique<HouseAdView>(*this, true, std::move(listener));
}

std::unique_ptr<AdView> HouseAdNetwork::CreateBanner(const std::string& /*adUnitId*/, BannerOrientation /*orientation*/,
                                                     AdListener listener) {
  // One strip serves both orientations: it stretches along the bottom edge.
  return std::make_unique<HouseAdView>(*this, false, std::move(listener));
}

const HouseAd* HouseAdNetwork::NextAd(bool interstitial) {
  std::vector<HouseAd>& list = interstitial ? interstitials_ : banners_;
  if (list.empty()) return nullptr;
  std::size_t& next = interstitial ? nextInterstitial_ : nextBanner_;
  // With three ads, next = 0, 1, 2, 3 gives entries 0, 1, 2, 0. The pointer refers into the
  // network's own list, so it is valid only while that list is unchanged.
  const HouseAd* ad = &list[next % list.size()];
  ++next;
  return ad;
}

}  // namespace freecell::services
