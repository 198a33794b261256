#pragma once
// Enumeration members by their exact names, as the tables write them.

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace freecell {

template <typename E>
using EnumName = std::pair<E, std::string_view>;

template <typename E>
std::optional<E> EnumFromName(std::span<const EnumName<E>> names, std::string_view name) {
  for (const auto& [value, text] : names) {
    if (text == name) return value;
  }
  return std::nullopt;
}

template <typename E>
std::string_view NameOf(std::span<const EnumName<E>> names, E value) {
  for (const auto& [member, text] : names) {
    if (member == value) return text;
  }
  return {};
}

}  // namespace freecell
