#pragma once
// Small doubles for the config tests: texts held in memory and a random
// source that plays back a script.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "config/RandomSource.h"
#include "config/TextSource.h"

namespace freecell::test {

class MemoryTextSource final : public TextSource {
 public:
  MemoryTextSource() = default;
  MemoryTextSource(std::initializer_list<std::pair<const std::string, std::string>> files)
      : files_(files) {}

  void Put(std::string name, std::string text) { files_[std::move(name)] = std::move(text); }
  bool Exists(std::string_view name) const override { return files_.contains(std::string(name)); }
  std::optional<std::string> ReadText(std::string_view name) const override {
    auto it = files_.find(std::string(name));
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  std::string Describe(std::string_view name) const override { return "memory:" + std::string(name); }

 private:
  std::map<std::string, std::string> files_;
};

// Returns the scripted values in order (each must lie in the asked range);
// records every range asked for.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::initializer_list<std::int32_t> values) : values_(values) {}
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
    asked.emplace_back(minInclusive, maxExclusive);
    if (values_.empty()) return minInclusive;
    const std::int32_t value = values_.front();
    values_.pop_front();
    return value;
  }
  std::deque<std::pair<std::int32_t, std::int32_t>> asked;

 private:
  std::deque<std::int32_t> values_;
};

// The folder of the test fixtures (tests run from the repository root).
inline std::string FixturePath(const std::string& sub) { return "tests/config/fixtures/" + sub; }

}  // namespace freecell::test
