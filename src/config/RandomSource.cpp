/*
 * Draws integers from a Mersenne Twister engine and holds the shared default instance, created on
 * first use.
 */
#include "config/RandomSource.h"

namespace freecell {

StdRandomSource::StdRandomSource() : engine_(std::random_device{}()) {}

std::int32_t StdRandomSource::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, so Range(0, 5) yields 0 to 4.
  std::uniform_int_distribution<std::int32_t> pick(minInclusive, maxExclusive - 1);
  return pick(engine_);
}

RandomSource& DefaultRandomSource() {
  static StdRandomSource source;
  return source;
}

}  // namespace freecell
