#pragma once
// Data the rules read: the deal table, text resources (deal files, through
// TextSource, read by resource path such as "Data/RandomDeal/Map_12") and the
// card flight time of the tuning table.

#include <optional>
#include <string>
#include <vector>

#include "config/MapData.h"
#include "config/TextSource.h"  // text resources: the configuration's interface, shared with the tables

namespace freecell {

class DealTable {
 public:
  virtual ~DealTable() = default;
  virtual const std::vector<MapData>& ListMapData() const = 0;  // table order
};

class TuningPort {
 public:
  virtual ~TuningPort() = default;
  virtual float TimeMoveCard() const = 0;
};

}  // namespace freecell
