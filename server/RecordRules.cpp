/*
 * Decides whether a JSON record may be stored, and words the refusal when it may not. KindOf maps
 * the top-level key to a kind, and Problem uses that kind to refuse unknown members before the
 * kind's own check looks for missing or bad values. The first problem found is the one reported,
 * and an empty string means there is none.
 */
#include "RecordRules.h"

#include <cstdint>
#include <limits>

namespace freecell::server {
namespace {

// Counts the code points of valid UTF-8 (the JSON parser has checked it) and
// refuses C0 controls, DEL and the C1 controls (U+0080..U+009F).
std::optional<std::size_t> PrintableLength(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return std::nullopt;
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return std::nullopt;
    }
    // Continuation bytes have the form 10xxxxxx and are not counted, so C3 A9 (é) adds 1, not 2.
    if ((byte & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string CheckProfile(const Json& record) {
  const auto data = record.find("data");
  if (data == record.end()) return "the profile needs a \"data\" member";
  if (!data->is_string()) return "\"data\" must be a string";
  const auto& text = data->get_ref<const std::string&>();
  if (text.empty()) return "\"data\" must not be empty";
  // The limit is in bytes, unlike the name limit, which counts code points.
  if (text.size() > RecordRules::kMaxProfileBytes) return "\"data\" is longer than 64 KiB";
  return {};
}

std::string CheckScore(const Json& record) {
  const auto sc = record.find("sc");
  const auto uid = record.find("uid");
  if (sc == record.end() || uid == record.end()) return "a score needs \"sc\" and \"uid\" members";
  if (!sc->is_number_integer()) return "\"sc\" must be an integer";
  // The JSON library holds parsed non-negative integers as unsigned, so each form is read in its
  // own type. 2147483647 passes, 2147483648 fails, and -1 fails in the signed branch.
  const bool inRange = sc->is_number_unsigned()
                           ? sc->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                           : sc->get<std::int64_t>() >= 0 && sc->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!inRange) return "\"sc\" must lie between 0 and 2147483647";
  if (!uid->is_string()) return "\"uid\" must be a string";
  const auto length = PrintableLength(uid->get_ref<const std::string&>());
  // Tests for a missing value, not for zero: an empty name has length 0 and passes.
  if (!length) return "\"uid\" must not hold control characters";
  if (*length > RecordRules::kMaxNameCharacters) return "\"uid\" is longer than 32 characters";
  return {};
}

}  // namespace

std::optional<RecordKind> RecordRules::KindOf(std::string_view topKey) {
  if (topKey == "up") return RecordKind::Profile;
  if (topKey == "bs") return RecordKind::Score;
  return std::nullopt;
}

bool RecordRules::IsMember(RecordKind kind, std::string_view member) {
  return kind == RecordKind::Profile ? member == "data" : member == "sc" || member == "uid";
}

std::string RecordRules::Problem(RecordKind kind, const Json& record) {
  // Must come first, since the member checks below assume an object.
  if (!record.is_object()) return "a record must be a JSON object";
  for (const auto& [member, value] : record.items()) {
    if (!IsMember(kind, member)) return "the record holds an unknown member";
  }
  return kind == RecordKind::Profile ? CheckProfile(record) : CheckScore(record);
}

}  // namespace freecell::server
