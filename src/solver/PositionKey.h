#pragma once
// The exact, canonical name of a position: eight 32-bit words, one per column, columns in
// descending order of their code (empty columns, code 0, last), and the free-cell cards (card + 1,
// descending, 0 for an empty cell) in the top bits of the first four words. The foundations are
// implied: every card that is in no column and no cell is home. Two positions that differ only in
// the order of their columns or cells have the same key; two that differ in anything else never
// do (the table compares whole keys, a hash alone could merge two positions and lie).
//
// A column's code (23 bits): its origin in the low 10 bits, then its chain.
//   origin, when the column still stands on the bottom card of a column of the search's first
//     position: 0x200 | that column's index << 6 | how many of its bottom cards it still holds;
//   otherwise: the column's bottom card (it was put on an empty column).
//   chain: the cards above the origin each lie on their natural parent, so each is one bit (the
//     low bit of its suit), bottom first, behind a leading 1 bit that marks the chain's length.

#include <array>
#include <cstdint>

namespace freecell::solver {

inline constexpr int kColumns = 8;
inline constexpr int kCells = 4;

struct PositionKey {
  std::array<std::uint32_t, kColumns> words{};

  bool operator==(const PositionKey& other) const {
    // Four 64-bit compares: cheaper than a byte compare, and keys are compared on every probe hit.
    std::uint64_t diff = 0;
    for (int i = 0; i < kColumns; i += 2) {
      diff |= (static_cast<std::uint64_t>(words[i]) << 32 | words[i + 1]) ^
              (static_cast<std::uint64_t>(other.words[i]) << 32 | other.words[i + 1]);
    }
    return diff == 0;
  }

  std::uint64_t Hash() const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < kColumns; i += 2) {
      const std::uint64_t pair = static_cast<std::uint64_t>(words[i]) << 32 | words[i + 1];
      h = Mix(h ^ pair);
    }
    return h;
  }

 private:
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

inline constexpr std::uint32_t kColumnCodeMask = (1u << 23) - 1;
inline constexpr int kCellShift = 23;

}  // namespace freecell::solver
