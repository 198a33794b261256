#pragma once
// Parses a request body as JSON no deeper than a limit, so a body of a
// hundred thousand "[" costs nothing but a refusal.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace freecell::server {

using Json = nlohmann::ordered_json;

struct BoundedJson {
  enum class Problem { None, Malformed, TooDeep };
  static constexpr int kMaxDepth = 32;

  Problem problem = Problem::None;
  Json value;  // when problem is None

  static BoundedJson Parse(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace freecell::server
