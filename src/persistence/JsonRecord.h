#pragma once
// The JSON form of stored records, in one place, so that every record gets the
// same rules:
//   - a record is one object; each declared field is a member named exactly as
//     the field, in declaration order;
//   - integers, floats and booleans are JSON numbers and true/false; enumerations
//     are their integer values; std::string is a string; std::vector is an array;
//     nested records are nested objects; an empty std::optional is null;
//   - on reading, a missing member keeps the field's initial value, and so does
//     null (except that null empties a std::optional); members with other names
//     are ignored; a member of the wrong kind (text for
//     a number, a fraction or an out-of-range number for an integer) makes the
//     whole text unreadable, and JsonReadError says where.
//
// A record declares its fields once, after its definition, in the record's own
// namespace, listing them in declaration order:
//
//     struct ThemeProfileData {
//       std::int32_t Id = 0;
//       bool IsNew = false;
//     };
//     FREECELL_JSON_RECORD(ThemeProfileData, Id, IsNew)
//
// Field types may be bool, integer and floating types, enumerations,
// std::string, std::vector<U>, std::optional<U> and other declared records.
// Up to 63 fields per record.
//
// Index: JsonReadError · FREECELL_JSON_RECORD · json::Write · json::Read · json::HoldsAnyMember

#include <nlohmann/json.hpp>

#include "base/FloatChars.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace freecell {

using ordered_json = nlohmann::ordered_json;

// A JSON text that does not fit the record. what() is "<where>: <problem>",
// e.g. "ListTierData[2].Score: expected a number, found string".
class JsonReadError : public std::runtime_error {
 public:
  explicit JsonReadError(std::string problem) : std::runtime_error(problem), problem_(std::move(problem)) {}

  // Adds an enclosing member name or array index in front of the location.
  void Enclose(const std::string& step) {
    if (where_.empty() || where_.front() == '[') {
      where_ = step + where_;
    } else {
      where_ = step + "." + where_;
    }
    message_ = where_ + ": " + problem_;
  }
  const char* what() const noexcept override { return message_.empty() ? problem_.c_str() : message_.c_str(); }

 private:
  std::string problem_;
  std::string where_;
  std::string message_;
};

// Declares the JSON members of `Type` (see the top of this file).
#define FREECELL_JSON_RECORD(Type, ...)                                                      \
  template <typename FreecellRecord, typename FreecellVisit>                                 \
    requires std::is_same_v<std::remove_const_t<FreecellRecord>, Type>                       \
  void VisitJsonMembers(FreecellRecord& freecell_record, FreecellVisit&& freecell_visit) {  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(FREECELL_JSON_VISIT_MEMBER_, __VA_ARGS__))     \
  }

#define FREECELL_JSON_VISIT_MEMBER_(field) freecell_visit(#field, freecell_record.field);

namespace json {
namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

struct IgnoreMember {
  template <typename Field>
  void operator()(const char*, Field&) const {}
};

template <typename T>
concept DeclaredRecord = requires(T& record) { VisitJsonMembers(record, IgnoreMember{}); };

template <typename T>
inline constexpr bool kUnsupported = false;

inline JsonReadError Mismatch(const char* expected, const ordered_json& found) {
  return JsonReadError(std::string("expected ") + expected + ", found " + found.type_name());
}

// Written through the float's shortest decimal form, so 0.1f is stored as 0.1
// rather than 0.10000000149011612, and reads back as the same float.
template <typename F>
ordered_json WriteFloat(F value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no NaN or infinity
  if constexpr (std::is_same_v<F, float>) {
    char text[32];
    const auto end = FloatToChars(text, text + sizeof text, value).ptr;
    double widened = 0.0;
    FloatFromChars(text, end, widened);
    return widened;
  } else {
    return static_cast<double>(value);
  }
}

template <typename I>
void ReadInteger(const ordered_json& j, I& out) {
  if (j.is_number_unsigned()) {
    const auto value = j.get<std::uint64_t>();
    if (!std::in_range<I>(value)) throw JsonReadError("integer out of range");
    out = static_cast<I>(value);
  } else if (j.is_number_integer()) {
    const auto value = j.get<std::int64_t>();
    if (!std::in_range<I>(value)) throw JsonReadError("integer out of range");
    out = static_cast<I>(value);
  } else {
    throw Mismatch("an integer", j);
  }
}

template <typename F>
void ReadFloat(const ordered_json& j, F& out) {
  if (!j.is_number()) throw Mismatch("a number", j);
  const double value = j.get<double>();
  if constexpr (std::is_same_v<F, float>) {
    // The shortest text of the largest float reads back a little above it;
    // anything that still rounds to a finite float is taken.
    constexpr double kFirstBeyondFloat = 0x1.ffffffp127;  // FLT_MAX plus half its last step
    const double magnitude = std::fabs(value);
    if (magnitude >= kFirstBeyondFloat) throw JsonReadError("number out of range");
    constexpr float kMax = std::numeric_limits<float>::max();
    out = magnitude > kMax ? (value > 0 ? kMax : -kMax) : static_cast<float>(value);
  } else {
    out = static_cast<F>(value);
  }
}

}  // namespace detail

// The JSON value of `value` under the rules above.
template <typename T>
ordered_json Write(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return value;
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::WriteFloat(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (detail::IsOptional<T>::value) {
    return value ? Write(*value) : ordered_json(nullptr);
  } else if constexpr (detail::IsVector<T>::value) {
    ordered_json array = ordered_json::array();
    for (const typename T::value_type& element : value) array.push_back(Write(element));
    return array;
  } else if constexpr (detail::DeclaredRecord<T>) {
    ordered_json object = ordered_json::object();
    VisitJsonMembers(value, [&object](const char* name, const auto& field) { object[name] = Write(field); });
    return object;
  } else {
    static_assert(detail::kUnsupported<T>, "No JSON form for this type: declare it with FREECELL_JSON_RECORD");
  }
}

// Reads `j` into `out`, which holds the initial values that missing members keep.
// Throws JsonReadError when `j` does not fit.
template <typename T>
void Read(const ordered_json& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) throw detail::Mismatch("true or false", j);
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    detail::ReadInteger(j, number);
    out = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    detail::ReadInteger(j, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    detail::ReadFloat(j, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) throw detail::Mismatch("a string", j);
    out = j.get_ref<const std::string&>();
  } else if constexpr (detail::IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      Read(j, value);
      out = std::move(value);
    }
  } else if constexpr (detail::IsVector<T>::value) {
    if (!j.is_array()) throw detail::Mismatch("an array", j);
    T elements;
    elements.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      try {
        Read(j[i], element);
      } catch (JsonReadError& error) {
        error.Enclose("[" + std::to_string(i) + "]");
        throw;
      }
      elements.push_back(std::move(element));
    }
    out = std::move(elements);
  } else if constexpr (detail::DeclaredRecord<T>) {
    if (!j.is_object()) throw detail::Mismatch("an object", j);
    VisitJsonMembers(out, [&j](const char* name, auto& field) {
      using Field = std::remove_reference_t<decltype(field)>;
      const auto member = j.find(name);
      if (member == j.end()) return;
      if (member->is_null() && !detail::IsOptional<Field>::value) return;  // null: absent, as far as it can be
      try {
        Read(*member, field);
      } catch (JsonReadError& error) {
        error.Enclose(name);
        throw;
      }
    });
  } else {
    static_assert(detail::kUnsupported<T>, "No JSON form for this type: declare it with FREECELL_JSON_RECORD");
  }
}

// Whether `j` is an object holding at least one member of record `T`.
template <typename T>
  requires detail::DeclaredRecord<T>
bool HoldsAnyMember(const ordered_json& j) {
  if (!j.is_object()) return false;
  bool any = false;
  const T probe{};
  VisitJsonMembers(probe, [&](const char* name, const auto&) { any = any || j.contains(name); });
  return any;
}

}  // namespace json
}  // namespace freecell
