#pragma once
// Number text in the invariant form the tables are written in: "." decimal
// point, "," thousands separator, never the machine's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace freecell {

// Which decorations a number text may carry. Surrounding white space is always allowed.
struct NumberStyle {
  bool LeadingSign = true;
  bool TrailingSign = false;   // "5-"
  bool Parentheses = false;    // "(5)" is -5
  bool Thousands = false;      // "1,000"
  bool DecimalPoint = false;   // "1.5"
  bool Exponent = false;       // "1e3"
};

// How a cell is typed when a CSV line is read: plain integers, and floats with
// a point, an exponent or thousands separators.
inline constexpr NumberStyle kIntegerStyle{};
inline constexpr NumberStyle kFloatStyle{true, false, false, true, true, true};
// What the cell readers accept: every decoration above.
inline constexpr NumberStyle kAnyStyle{true, true, true, true, true, true};

// A 32-bit integer, or nothing. A decimal part is accepted only when it is zero
// ("3.0" is 3, "3.5" is nothing); out-of-range values are nothing.
std::optional<std::int32_t> ParseInt32(std::string_view text, NumberStyle style);

// A finite 32-bit float, or nothing. Values too large for a float are nothing;
// values too small become zero.
std::optional<float> ParseFloat32(std::string_view text, NumberStyle style);

// Shortest text that reads back as the same float ("3", "0.1", "1e+10").
std::string FormatFloat(float value);
// Shortest text without an exponent ("120", "2.5", "1000000").
std::string FormatPlainDecimal(float value);

}  // namespace freecell
