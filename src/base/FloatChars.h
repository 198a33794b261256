#pragma once
// std::to_chars / std::from_chars for float and double where the standard
// library has them, and a round-trip-exact stand-in where it does not (the
// libc++ of Debian's emscripten has only the integer forms). The stand-in
// writes the fewest digits that read back as the same value.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace freecell {

#ifdef __EMSCRIPTEN__
namespace float_chars {

template <typename F>
F Parse(const char* text, char** end) {
  if constexpr (std::is_same_v<F, float>) {
    return std::strtof(text, end);
  } else {
    return std::strtod(text, end);
  }
}

template <typename F>
std::to_chars_result Write(char* first, char* last, F value, bool fixed) {
  constexpr int kMostDigits = std::is_same_v<F, float> ? 9 : 17;
  char text[400];
  // Fixed notation needs digits after the point down to the value's last one.
  const int most = fixed ? 330 : kMostDigits;
  int length = 0;
  for (int digits = fixed ? 0 : 1; digits <= most; ++digits) {
    length = std::snprintf(text, sizeof text, fixed ? "%.*f" : "%.*g", digits, static_cast<double>(value));
    if (Parse<F>(text, nullptr) == value) break;
  }
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  for (int i = 0; i < length; ++i) first[i] = text[i];
  return {first + length, std::errc()};
}

template <typename F>
std::from_chars_result Read(const char* first, const char* last, F& value) {
  const std::string text(first, last);
  if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) {
    return {first, std::errc::invalid_argument};
  }
  char* end = nullptr;
  errno = 0;
  const F parsed = Parse<F>(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

}  // namespace float_chars

inline std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return float_chars::Write(first, last, value, false);
}
inline std::to_chars_result FloatToCharsFixed(char* first, char* last, float value) {
  return float_chars::Write(first, last, value, true);
}
inline std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return float_chars::Read(first, last, value);
}
inline std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return float_chars::Read(first, last, value);
}
#else
inline std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}
inline std::to_chars_result FloatToCharsFixed(char* first, char* last, float value) {
  return std::to_chars(first, last, value, std::chars_format::fixed);
}
inline std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
inline std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace freecell
