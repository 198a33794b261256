/*
 * Next reads byte by byte and remembers in skipping_ that an overlong line still has to be passed
 * over.
 */
#include "LineReader.h"

namespace freecell {

LineReader::Result LineReader::Next(std::string& line) {
  line.clear();
  std::streambuf& input = *in_.rdbuf();
  using Traits = std::streambuf::traits_type;
  if (skipping_) {
    for (int c = input.sbumpc(); c != '\n'; c = input.sbumpc()) {
      if (c == Traits::eof()) return Result::End;
    }
    skipping_ = false;
  }
  for (int c = input.sbumpc();; c = input.sbumpc()) {
    if (c == Traits::eof()) return line.empty() ? Result::End : Result::Line;
    if (c == '\n') return Result::Line;
    // With a limit of 4, "abcd\n" is a Line; "abcde" is TooLong at the "e".
    if (line.size() == maxBytes_) {
      line.clear();
      skipping_ = true;
      return Result::TooLong;
    }
    line.push_back(Traits::to_char_type(c));
  }
}

}  // namespace freecell
