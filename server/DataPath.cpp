/*
 * Turns request paths and update keys into lists of checked segments. FromRequest() strips the
 * leading slash and the suffix, FromUpdateKey() extends a copy of a base path, and both leave
 * splitting and checking to AppendSegments().
 */
#include "DataPath.h"

#include <algorithm>

#include "KeyRules.h"

namespace freecell::server {
namespace {

constexpr std::string_view kSuffix = ".json";
// Deeper than any record of ours (kind, id, member).
constexpr std::size_t kMaxDepth = 8;

// Appends the segments of `text` ("a/b/c"); false on an empty or bad one.
bool AppendSegments(std::string_view text, std::vector<std::string>& into) {
  // Only the root path arrives here empty, as FromUpdateKey() refuses an empty key first.
  if (text.empty()) return true;
  while (true) {
    const std::size_t slash = text.find('/');
    const std::string_view segment = text.substr(0, slash);
    // The depth includes segments already present, so a base of two leaves room for six more.
    if (!KeyRules::IsKey(segment) || into.size() >= kMaxDepth) return false;
    into.emplace_back(segment);
    if (slash == std::string_view::npos) return true;
    text.remove_prefix(slash + 1);
  }
}

}  // namespace

std::optional<DataPath> DataPath::FromRequest(std::string_view path) {
  // The shortest path accepted is the root, "/.json", at six characters.
  if (path.size() < kSuffix.size() + 1 || path.front() != '/' || !path.ends_with(kSuffix)) return std::nullopt;
  path.remove_prefix(1);
  path.remove_suffix(kSuffix.size());
  DataPath result;
  if (!AppendSegments(path, result.Segments)) return std::nullopt;
  return result;
}

std::optional<DataPath> DataPath::FromUpdateKey(const DataPath& base, std::string_view key) {
  if (!key.empty() && key.front() == '/') key.remove_prefix(1);
  if (key.empty()) return std::nullopt;
  DataPath result = base;
  if (!AppendSegments(key, result.Segments)) return std::nullopt;
  return result;
}

// Compares the shared leading segments: "bs" overlaps "bs/a", but "bs/a" and "bs/b" do not
// overlap. The root has no segments and so overlaps every path.
bool DataPath::Overlaps(const DataPath& other) const {
  const std::size_t common = std::min(Segments.size(), other.Segments.size());
  return std::equal(Segments.begin(), Segments.begin() + static_cast<std::ptrdiff_t>(common), other.Segments.begin());
}

std::string DataPath::ToString() const {
  std::string text;
  for (const auto& segment : Segments) {
    if (!text.empty()) text += '/';
    text += segment;
  }
  return text;
}

}  // namespace freecell::server
