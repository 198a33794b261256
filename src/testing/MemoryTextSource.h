/*
 * Serves text from a public map that the caller fills, so code that reads through TextSource needs
 * no files.
 */
#pragma once
// Text resources held in memory, by resource path.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "config/TextSource.h"

namespace freecell {

class MemoryTextSource : public TextSource {
 public:
  // std::less<> lets find take a string_view without building a std::string for each lookup.
  std::map<std::string, std::string, std::less<>> Texts;  // resource path -> text
  bool Exists(std::string_view name) const override { return Texts.find(name) != Texts.end(); }
  // An entry with empty text gives an empty string; only a missing name gives nullopt.
  std::optional<std::string> ReadText(std::string_view name) const override {
    auto it = Texts.find(name);
    if (it == Texts.end()) return std::nullopt;
    return it->second;
  }
  std::string Describe(std::string_view name) const override { return "memory:" + std::string(name); }
};

}  // namespace freecell
