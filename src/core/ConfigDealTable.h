#pragma once
// The configuration's deal table (MapConfig) as the rules read it.

#include <vector>

#include "config/MapConfigManager.h"
#include "core/ports/DataPorts.h"

namespace freecell {

class ConfigDealTable final : public DealTable {
 public:
  explicit ConfigDealTable(const MapConfigManager& maps) : maps_(maps) {}
  const std::vector<MapData>& ListMapData() const override { return maps_.ListMapData; }

 private:
  const MapConfigManager& maps_;
};

}  // namespace freecell
