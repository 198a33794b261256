#pragma once
// Record <-> JSON text, with the form of JsonRecord.h. Saves use the compact form.

#include <optional>
#include <string>
#include <string_view>

#include "persistence/JsonRecord.h"

namespace freecell {

class JsonService {
 public:
  // Compact (no whitespace at all) unless `isPrettyPrint`, which indents by two spaces.
  // Text fields that are not valid UTF-8 are written with U+FFFD in place of the
  // bad bytes rather than failing the whole save.
  template <typename T>
  static std::string ToJson(const T& record, bool isPrettyPrint = false) {
    return json::Write(record).dump(isPrettyPrint ? 2 : -1, ' ', false, ordered_json::error_handler_t::replace);
  }

  // The record, or nothing when `text` is not JSON, is the JSON text null, or
  // does not fit the record; `whyNot` (when given) then says why. Never throws.
  template <typename T>
  static std::optional<T> ToObject(std::string_view text, std::string* whyNot = nullptr) {
    return Parse<T>(text, whyNot, false);
  }

  // As ToObject, for a record read back from its file: every save writes all
  // of the record's members, so an object holding none of them ({} or only
  // unknown names) is no stored record; taking it would pass a blank record
  // off as the stored one.
  template <typename T>
  static std::optional<T> ToStoredObject(std::string_view text, std::string* whyNot = nullptr) {
    return Parse<T>(text, whyNot, true);
  }

 private:
  template <typename T>
  static std::optional<T> Parse(std::string_view text, std::string* whyNot, bool needsAMember) {
    try {
      const ordered_json parsed = ordered_json::parse(text);
      if (parsed.is_null()) return Refuse<T>(whyNot, "the JSON text is null");
      if constexpr (json::detail::DeclaredRecord<T>) {
        if (needsAMember && parsed.is_object() && !json::HoldsAnyMember<T>(parsed)) {
          return Refuse<T>(whyNot, "the JSON object holds none of the record's members");
        }
      }
      T record{};
      json::Read(parsed, record);
      return record;
    } catch (const std::exception& error) {
      return Refuse<T>(whyNot, WithoutText(error.what()));
    }
  }

  // A parse error quotes the text it stopped at ("; last read: '...'"): a
  // piece of a player's record that must not reach a log. The rest (where
  // and why) stays.
  static std::string_view WithoutText(std::string_view reason) {
    return reason.substr(0, reason.find("; last read:"));
  }

  template <typename T>
  static std::optional<T> Refuse(std::string* whyNot, std::string_view reason) {
    if (whyNot) *whyNot = reason;
    return std::nullopt;
  }
};

}  // namespace freecell
