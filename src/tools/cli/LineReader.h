#pragma once
// Request lines from a stream, each at most a given length: a line that goes
// on past the limit is reported at once and the rest of it skipped, so a
// line without end can never fill the memory.

#include <cstddef>
#include <istream>
#include <string>

namespace freecell {

class LineReader {
 public:
  static constexpr std::size_t kMaxLineBytes = std::size_t{64} << 10;  // a request is a few hundred bytes

  enum class Result { Line, TooLong, End };

  explicit LineReader(std::istream& in, std::size_t maxBytes = kMaxLineBytes) : in_(in), maxBytes_(maxBytes) {}

  // Line: `line` holds the next line without its "\n". TooLong: the line
  // passed the limit; its rest is skipped by the next call. End: the input is
  // over (a last line without "\n" is still a Line).
  Result Next(std::string& line);

  std::size_t MaxBytes() const { return maxBytes_; }

 private:
  std::istream& in_;
  std::size_t maxBytes_;
  bool skipping_ = false;
};

}  // namespace freecell
