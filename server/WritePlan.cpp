/*
 * Planning runs in three passes: collect the paths and values, compare the paths with each other,
 * then sort them into one RecordEdit per record. The first problem found ends it with a refusal
 * that carries no edits, so a caller must look at RefusalStatus before using Edits.
 */
#include "WritePlan.h"

#include <algorithm>

#include "ApiTypes.h"

namespace freecell::server {

WritePlan WritePlan::Refused(int status, std::string text) {
  WritePlan plan;
  plan.RefusalStatus = status;
  plan.Refusal = std::move(text);
  return plan;
}

WritePlan WritePlan::For(bool isPatch, const DataPath& base, const Json& body) {
  // Holds pointers into `body`, which outlives this call; values are copied only when they enter
  // the plan.
  std::vector<std::pair<DataPath, const Json*>> targets;
  if (!isPatch) {
    targets.emplace_back(base, &body);
  } else {
    if (!body.is_object()) return Refused(400, "Invalid data; a PATCH body must be a JSON object.");
    if (body.size() > kMaxPaths) return Refused(400, "Invalid data; too many paths in one update.");
    for (const auto& [key, value] : body.items()) {
      auto path = DataPath::FromUpdateKey(base, key);
      if (!path) return Refused(400, std::string(ErrorText::InvalidPath));
      targets.emplace_back(std::move(*path), &value);
    }
  }
  // Compares every pair once. The limit of 64 paths keeps this to at most 2016 comparisons.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    for (std::size_t j = i + 1; j < targets.size(); ++j) {
      if (targets[i].first.Overlaps(targets[j].first)) {
        return Refused(400, "Invalid data; the paths of one update must not overlap.");
      }
    }
  }

  WritePlan plan;
  for (const auto& [path, value] : targets) {
    const auto& segments = path.Segments;
    // The root, a whole list and anything outside the two lists are not writable.
    const auto kind = segments.empty() ? std::nullopt : RecordRules::KindOf(segments[0]);
    // A path of one segment names a whole list and gets 401, as does an unknown list; only a path
    // that is too deep gets 400.
    if (!kind || segments.size() < 2) return Refused(401, std::string(ErrorText::PermissionDenied));
    if (segments.size() > 3) return Refused(400, "Invalid data; records have no deeper members.");
    // Members of the same record gather in one edit: paths [k, a, m] and [k, a, n] give a single
    // edit for k and a with two members.
    auto edit = std::find_if(plan.Edits.begin(), plan.Edits.end(),
                             [&](const RecordEdit& e) { return e.Kind == *kind && e.Id == segments[1]; });
    if (edit == plan.Edits.end()) {
      plan.Edits.push_back(RecordEdit{*kind, segments[1], std::nullopt, {}});
      edit = plan.Edits.end() - 1;
    }
    if (segments.size() == 2) {
      // A JSON null is copied like any other value; the plan gives it no special meaning.
      edit->Whole = *value;
    } else {
      if (!RecordRules::IsMember(*kind, segments[2])) {
        return Refused(400, "Invalid data; the record holds an unknown member.");
      }
      edit->Members.emplace_back(segments[2], *value);
    }
  }
  // An empty PATCH object reaches this point with no edits and status 0, so it is accepted and
  // changes nothing.
  return plan;
}

}  // namespace freecell::server
