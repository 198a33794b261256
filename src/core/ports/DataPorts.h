#pragma once
// Data the rules read: the deal table, text resources (deal files) and the
// card flight time of the tuning table.

#include <optional>
#include <string>
#include <vector>

#include "config/MapData.h"

namespace freecell {

class DealTable {
 public:
  virtual ~DealTable() = default;
  virtual const std::vector<MapData>& ListMapData() const = 0;  // table order
};

class TextSource {
 public:
  virtual ~TextSource() = default;
  // The text resource at a path such as "Data/RandomDeal/Map_12"; nothing when unreadable.
  virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
};

class TuningPort {
 public:
  virtual ~TuningPort() = default;
  virtual float TimeMoveCard() const = 0;
};

}  // namespace freecell
