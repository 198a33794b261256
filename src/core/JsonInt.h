#pragma once
// An int read from a JSON number without wrapping: a larger number (2^32,
// 2^64 - 1) is none, never its low bits (card 0, or -1).

#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace freecell {

// The value when `value` is an integer that fits an int; none otherwise.
inline std::optional<int> JsonInt(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (!std::in_range<int>(number)) return std::nullopt;
    return static_cast<int>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (!std::in_range<int>(number)) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace freecell
