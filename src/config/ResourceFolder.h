#pragma once
// Text resources under a data folder (the deal files the game ships).

#include <filesystem>
#include <optional>
#include <string>

#include "config/TextSource.h"

namespace freecell {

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

}  // namespace freecell
