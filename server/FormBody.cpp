/*
 * Parse() cuts a body into pairs and runs Decode() on each name and value; Value() then looks a
 * name up in the result. Repeated names are all kept.
 */
#include "FormBody.h"

namespace freecell::server::FormBody {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%2B" gives 2 * 16 + 11 = 43, a plus sign, which is not turned into a space because the
      // loop skips past it.
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::multimap<std::string, std::string> Parse(std::string_view body) {
  std::multimap<std::string, std::string> form;
  while (!body.empty()) {
    const std::size_t end = body.find('&');
    const std::string_view pair = body.substr(0, end);
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    // Passes over the gaps left by "&&" or a leading "&".
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    // Splitting comes before decoding, so an escaped "&" or "=" stays part of its text. A pair
    // without "=" gets an empty value.
    form.emplace(Decode(pair.substr(0, equals)),
                 equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1)));
  }
  return form;
}

std::string Value(const std::multimap<std::string, std::string>& form, const std::string& name) {
  const auto it = form.find(name);
  return it == form.end() ? std::string() : it->second;
}

}  // namespace freecell::server::FormBody
