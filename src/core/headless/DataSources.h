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
  std::map<std::string, std::string, std::less<>> Texts;  // resource path -> text
  bool Exists(std::string_view name) const override { return Texts.find(name) != Texts.end(); }
  std::optional<std::string> ReadText(std::string_view name) const override {
    auto it = Texts.find(name);
    if (it == Texts.end()) return std::nullopt;
    return it->second;
  }
  std::string Describe(std::string_view name) const override { return "memory:" + std::string(name); }
};

// Resources under a data folder. A resource is addressed without its
// extension, so "Data/RandomDeal/Map_3" is found as Map_3, Map_3.txt or
// Map_3.json. Paths that would leave the folder are refused, and so is a
// file larger than any deal file (kMaxDealFileBytes).
class ResourceFolder : public TextSource {
 public:
  explicit ResourceFolder(std::filesystem::path root) : root_(std::move(root)) {}
  bool Exists(std::string_view name) const override { return FileOf(name).has_value(); }
  std::optional<std::string> ReadText(std::string_view name) const override;
  std::string Describe(std::string_view name) const override;

 private:
  std::optional<std::filesystem::path> FileOf(std::string_view name) const;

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
