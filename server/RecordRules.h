#pragma once
// The two kinds of record the database holds and what each may contain:
//   up/{id}  {"data": profile text, 1 byte to 64 KiB}
//   bs/{id}  {"sc": integer 0..2147483647, "uid": display name, at most 32
//            characters, no control characters}
// Every member is required and no other member is allowed.

#include <optional>
#include <string>
#include <string_view>

#include "BoundedJson.h"

namespace freecell::server {

enum class RecordKind { Profile, Score };

struct RecordRules {
  static constexpr std::size_t kMaxProfileBytes = 64 * 1024;
  static constexpr std::size_t kMaxNameCharacters = 32;

  // "up" and "bs"; nothing for any other top-level key.
  static std::optional<RecordKind> KindOf(std::string_view topKey);
  static bool IsMember(RecordKind kind, std::string_view member);
  // Empty when `record` is acceptable, else what is wrong (for the reply).
  static std::string Problem(RecordKind kind, const Json& record);
};

}  // namespace freecell::server
