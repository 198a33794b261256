#pragma once
// Cards as the solver holds them: one byte, the card's NumberID (rank * 4 + suit, suits 0 and 1
// black, 2 and 3 red). The two cards a card may lie on differ only in their suit's low bit, so a
// card on its natural parent is fully described by that one bit: the position keys use this.

#include <cstdint>

namespace freecell::solver {

using Card = std::uint8_t;

inline constexpr Card kNoCard = 0xFF;
inline constexpr int kDeckSize = 52;
inline constexpr int kSuits = 4;
inline constexpr int kRanks = 13;

constexpr int RankOf(Card c) { return c >> 2; }
constexpr int SuitOf(Card c) { return c & 3; }
constexpr bool IsRed(Card c) { return (c & 2) != 0; }
constexpr Card MakeCard(int rank, int suit) { return static_cast<Card>(rank * 4 + suit); }

// `lower` may lie on `higher`: one rank lower, the other colour.
constexpr bool FitsOn(Card lower, Card higher) {
  return RankOf(higher) == RankOf(lower) + 1 && ((lower ^ higher) & 2) != 0;
}

// The card one rank lower of the other colour whose suit's low bit is `bit`.
constexpr Card ChildOf(Card c, int bit) {
  return MakeCard(RankOf(c) - 1, (IsRed(c) ? 0 : 2) | bit);
}

// The card one rank higher of the other colour whose suit's low bit is `bit`.
constexpr Card ParentOf(Card c, int bit) {
  return MakeCard(RankOf(c) + 1, (IsRed(c) ? 0 : 2) | bit);
}

}  // namespace freecell::solver
