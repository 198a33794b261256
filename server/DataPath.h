#pragma once
// A location in the database as a list of checked keys: "/bs/abc.json" is
// {"bs", "abc"}, "/.json" the root. Request paths must end in ".json";
// members of a multi-path update may start with "/" or not.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace freecell::server {

struct DataPath {
  std::vector<std::string> Segments;

  // `path` already percent-decoded (the HTTP layer does that). Nothing when
  // it does not end in ".json" or any segment breaks the key rules.
  static std::optional<DataPath> FromRequest(std::string_view path);
  // A member name of a PATCH body, relative to `base`.
  static std::optional<DataPath> FromUpdateKey(const DataPath& base, std::string_view key);

  // True when one is the other or lies below it.
  bool Overlaps(const DataPath& other) const;
  std::string ToString() const;
};

}  // namespace freecell::server
