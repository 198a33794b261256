#pragma once
// A deal table held in memory (tests and tools fill its rows).

#include <vector>

#include "core/ports/DataPorts.h"

namespace freecell {

class InMemoryDealTable : public DealTable {
 public:
  InMemoryDealTable() = default;
  explicit InMemoryDealTable(std::vector<MapData> rows) : rows_(std::move(rows)) {}
  const std::vector<MapData>& ListMapData() const override { return rows_; }
  std::vector<MapData>& Rows() { return rows_; }

 private:
  std::vector<MapData> rows_;
};

}  // namespace freecell
