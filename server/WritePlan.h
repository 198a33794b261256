#pragma once
// Turns a PUT or PATCH into the records it changes, before storage is
// touched: a PUT sets the value at its path, a PATCH sets each member of its
// body at the path the member names ("up/abc", "/bs/abc/sc"). Only records
// (kind/id) and their members may be written; lists and the root never, and
// no two paths of one update may overlap.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoundedJson.h"
#include "DataPath.h"
#include "RecordRules.h"

namespace freecell::server {

struct RecordEdit {
  RecordKind Kind = RecordKind::Profile;
  std::string Id;
  std::optional<Json> Whole;                          // replaces the record, or
  std::vector<std::pair<std::string, Json>> Members;  // sets these members of it
};

struct WritePlan {
  static constexpr std::size_t kMaxPaths = 64;

  std::vector<RecordEdit> Edits;
  int RefusalStatus = 0;  // 0 when the plan stands
  std::string Refusal;

  // `isPatch` false: a PUT.
  static WritePlan For(bool isPatch, const DataPath& base, const Json& body);

 private:
  static WritePlan Refused(int status, std::string text);
};

}  // namespace freecell::server
