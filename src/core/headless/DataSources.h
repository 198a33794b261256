#pragma once
// Deal tables and text resources held in memory or read from a data folder.

#include <filesystem>
#include <map>
#include <string>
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

class MemoryTextSource : public TextSource {
 public:
  std::map<std::string, std::string> Texts;
  std::optional<std::string> ReadText(const std::string& path) const override {
    auto it = Texts.find(path);
    if (it == Texts.end()) return std::nullopt;
    return it->second;
  }
};

// Resource paths under a data folder. A resource is addressed without its
// extension, so "Data/RandomDeal/Map_3" is found as Map_3, Map_3.json or Map_3.txt.
class DataFolderTextSource : public TextSource {
 public:
  explicit DataFolderTextSource(std::filesystem::path root) : root_(std::move(root)) {}
  std::optional<std::string> ReadText(const std::string& path) const override;

 private:
  std::filesystem::path root_;
};

class FixedTuning : public TuningPort {
 public:
  explicit FixedTuning(float timeMoveCard = 0.3f) : timeMoveCard_(timeMoveCard) {}
  float TimeMoveCard() const override { return timeMoveCard_; }

 private:
  float timeMoveCard_;
};

}  // namespace freecell
