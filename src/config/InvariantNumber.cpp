/*
 * Reads and writes numbers in a fixed notation that ignores the locale. ParseDecimal checks the
 * text against the allowed style and reduces it to sign, digits and a power of ten. ParseInt32 and
 * ParseFloat32 both build on that form, so they accept the same notation and differ only in range
 * and rounding. The two format functions go the other way.
 */
#include "config/InvariantNumber.h"

#include "base/FloatChars.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace freecell {
namespace {

// A parsed number: value = (negative ? -1 : 1) * digits * 10^exponent.
// `digits` has no leading zeros; it is empty for zero.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

// Exponents beyond this only say "overflow" or "underflow"; clamping keeps the
// arithmetic below far from int64 limits however long the input is.
constexpr std::int64_t kExponentClamp = 1'000'000'000'000'000;

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimWhite(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// Returns nothing unless the whole trimmed text is one number; each notation counts only when its
// style flag is set.
std::optional<DecimalNumber> ParseDecimal(std::string_view text, NumberStyle style) {
  std::string_view s = TrimWhite(text);
  DecimalNumber number;

  bool signSeen = false;
  // Accounting notation: "(5)" reads as -5. The brackets count as the sign, so "(-5)" is refused.
  if (style.Parentheses && s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    number.negative = true;
    signSeen = true;
    s = s.substr(1, s.size() - 2);
  }
  if (!s.empty() && (s.front() == '+' || s.front() == '-') && style.LeadingSign) {
    if (signSeen) return std::nullopt;
    number.negative = s.front() == '-';
    signSeen = true;
    s.remove_prefix(1);
  } else if (!s.empty() && (s.back() == '+' || s.back() == '-') && style.TrailingSign) {
    // Reached only without a leading sign; in "-5-" the last sign stays in the text and fails the
    // end check below.
    if (signSeen) return std::nullopt;
    number.negative = s.back() == '-';
    s.remove_suffix(1);
  }

  std::size_t i = 0;
  bool anyDigit = false;
  std::int64_t fractionDigits = 0;
  std::string digits;
  // Integer part, with thousands separators only after a first digit.
  while (i < s.size()) {
    // Group sizes are not checked: "1,2,3" reads as 123, while ",5" fails because no digit came
    // first.
    if (IsDigit(s[i])) {
      digits.push_back(s[i]);
      anyDigit = true;
    } else if (s[i] == ',' && style.Thousands && anyDigit) {
      // separator: skipped
    } else {
      break;
    }
    ++i;
  }
  if (i < s.size() && s[i] == '.' && style.DecimalPoint) {
    ++i;
    // Digits may be missing on one side of the point, so ".5" and "5." both pass, but a lone "."
    // has no digit and fails.
    while (i < s.size() && IsDigit(s[i])) {
      digits.push_back(s[i]);
      ++fractionDigits;
      anyDigit = true;
      ++i;
    }
  }
  if (!anyDigit) return std::nullopt;

  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E') && style.Exponent) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      negativeExponent = s[j] == '-';
      ++j;
    }
    if (j >= s.size() || !IsDigit(s[j])) return std::nullopt;
    while (j < s.size() && IsDigit(s[j])) {
      // Past the clamp further digits are consumed but not added, so the end check still works and
      // the value stays below 10^16.
      if (exponent < kExponentClamp) exponent = exponent * 10 + (s[j] - '0');
      ++j;
    }
    if (negativeExponent) exponent = -exponent;
    i = j;
  }
  if (i != s.size()) return std::nullopt;

  // Normalise: no leading or trailing zeros in the digit string.
  std::size_t first = digits.find_first_not_of('0');
  // Zero keeps its sign, which lets ParseFloat32 return -0.0 for "-0"; its exponent is dropped, so
  // "0e999" is plain zero.
  if (first == std::string::npos) {
    number.digits.clear();
    number.exponent = 0;
    return number;
  }
  std::size_t last = digits.find_last_not_of('0');
  // Each fraction digit lowers the exponent and each stripped trailing zero raises it: "12.50" has
  // digits "1250", two of them fraction and one a trailing zero, giving "125" and exponent -1.
  number.exponent = exponent - fractionDigits + static_cast<std::int64_t>(digits.size() - 1 - last);
  number.digits = digits.substr(first, last - first + 1);
  return number;
}

}  // namespace

// Judges the value and not the spelling: where the style allows them, "3.0" gives 3 and "1.5e1"
// gives 15, but "3.5" gives nothing.
std::optional<std::int32_t> ParseInt32(std::string_view text, NumberStyle style) {
  std::optional<DecimalNumber> number = ParseDecimal(text, style);
  if (!number) return std::nullopt;
  if (number->digits.empty()) return 0;
  // Trailing zeros were moved into the exponent, so a negative exponent means a
  // non-zero decimal part.
  if (number->exponent < 0) return std::nullopt;
  const std::int64_t length = static_cast<std::int64_t>(number->digits.size()) + number->exponent;
  // The largest 32-bit value has ten digits. Stopping here also bounds the loops below and keeps
  // their product well inside 64 bits.
  if (length > 10) return std::nullopt;
  std::int64_t value = 0;
  for (char c : number->digits) value = value * 10 + (c - '0');
  for (std::int64_t k = 0; k < number->exponent; ++k) value *= 10;
  // Negated while still 64 bits wide, so -2147483648 is accepted and 2147483648 is refused.
  if (number->negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<float> ParseFloat32(std::string_view text, NumberStyle style) {
  std::optional<DecimalNumber> number = ParseDecimal(text, style);
  if (!number) return std::nullopt;
  if (number->digits.empty()) return number->negative ? -0.0f : 0.0f;

  // A float needs far fewer than 60 significant digits to round correctly; a
  // trailing 1 keeps the information that something non-zero was cut.
  std::string digits = number->digits;
  std::int64_t exponent = number->exponent;
  constexpr std::size_t kKeep = 60;
  if (digits.size() > kKeep) {
    // Dropped digits go into the exponent: 70 digits with exponent 0 become 60 with exponent 10,
    // then 61 with exponent 9 once the 1 is added. The cut part is never all zeros, as trailing
    // zeros were already stripped.
    exponent += static_cast<std::int64_t>(digits.size() - kKeep);
    digits.resize(kKeep);
    digits.push_back('1');
    exponent -= 1;
  }
  // The value lies below 10^magnitude and at least at a tenth of that: "123e5" has magnitude 8 and
  // is 12300000.
  const std::int64_t magnitude = exponent + static_cast<std::int64_t>(digits.size());
  if (magnitude > 40) return std::nullopt;                      // far above FLT_MAX
  if (magnitude < -50) return number->negative ? -0.0f : 0.0f;  // far below the smallest float

  std::string canonical = number->negative ? "-" : "";
  canonical += digits;
  canonical += 'e';
  // The rebuilt text has no point, separator or plus sign before the digits, whatever the input
  // looked like: "12.50" becomes "125e-1".
  canonical += std::to_string(exponent);
  float value = 0.0f;
  auto [end, error] = FloatFromChars(canonical.data(), canonical.data() + canonical.size(), value);
  if (error == std::errc::result_out_of_range) {
    // The error code does not tell too large from too small. A double holds every magnitude let
    // through above, so reading again shows which it was.
    double wide = 0.0;
    FloatFromChars(canonical.data(), canonical.data() + canonical.size(), wide);
    if (std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(wide);  // underflow: zero or a subnormal
  }
  if (error != std::errc() || end != canonical.data() + canonical.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatFloat(float value) {
  char buffer[64];
  auto [end, error] = FloatToChars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  // The buffer is not null-terminated; the end pointer gives the length.
  return std::string(buffer, end);
}

std::string FormatPlainDecimal(float value) {
  char buffer[128];
  auto [end, error] = FloatToCharsFixed(buffer, buffer + sizeof buffer, value);
  // Falls back on FormatFloat's notation when the fixed form cannot be written to the buffer.
  if (error != std::errc()) return FormatFloat(value);
  return std::string(buffer, end);
}

}  // namespace freecell
