#pragma once
// The position of a freecell-cli session, read back from what the session printed: the last answer
// line that describes a board ("piles", "slots", "foundations", each card [ID, NumberID]). The
// board keeps the session's card IDs, so the moves solved on it can be sent to that session.

#include <istream>
#include <optional>
#include <string>

#include "core/DeckData.h"

namespace freecell::tools {

class SessionPosition {
 public:
  // nullopt with `problem` set when no line describes a board or the last one is malformed.
  static std::optional<DeckData> Read(std::istream& answers, std::string& problem);
  // One answer line.
  static std::optional<DeckData> FromAnswer(const std::string& line, std::string& problem);
};

}  // namespace freecell::tools
