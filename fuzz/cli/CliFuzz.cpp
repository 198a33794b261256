// Feeds arbitrary request lines to a command-line session on the test deal
// table, as a hostile or broken driver would: every line must get one answer
// that is a JSON object (ok, or an error), and nothing may crash or leak.
// Inputs are split at "\n"; each input is a fresh session.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "CliSession.h"

namespace {

constexpr std::size_t kMostLines = 64;  // a longer script finds nothing new, only slower

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckAnswer(const std::string& answer) {
  const auto parsed = nlohmann::json::parse(answer, nullptr, false);
  Check(!parsed.is_discarded() && parsed.is_object() && parsed.contains("ok"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The session logs to standard error (run with -close_fd_mask=2) and into its answers.
  freecell::CliSession session({.dataFolder = FREECELL_FUZZ_DATA, .deal = 1, .seed = 1});
  CheckAnswer(session.Start());
  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::size_t lines = 0; !input.empty() && lines < kMostLines; ++lines) {
    const std::size_t end = input.find('\n');
    const std::string line(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const std::string answer = session.Handle(line);
    if (line.find_first_not_of(" \t\r") == std::string::npos) {
      Check(answer.empty());
    } else {
      CheckAnswer(answer);
    }
  }
  return 0;
}
