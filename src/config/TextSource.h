#pragma once
// Where table texts come from. The game reads the tables shipped in data/
// (through the platform's resources) and the private data folder; tests and
// tools read plain folders. Names are relative ("MapConfig.csv").

#include <optional>
#include <string>
#include <string_view>

namespace freecell {

class TextSource {
 public:
  virtual ~TextSource() = default;
  virtual bool Exists(std::string_view name) const = 0;
  // The whole text, or nothing when it is absent or cannot be read (logged).
  virtual std::optional<std::string> ReadText(std::string_view name) const = 0;
  // Where `name` lives, for messages.
  virtual std::string Describe(std::string_view name) const = 0;
};

}  // namespace freecell
