#pragma once
// The four suit symbols as outlines in a unit box centred on the origin
// (height 1, y down). Suit numbers follow the card numbering: suit =
// NumberID % 4 with 0 spades, 1 clubs (the black suits), 2 hearts,
// 3 diamonds (the red suits).

#include "content/raster/Path.h"

namespace freecell::content {

enum class Suit { Spades = 0, Clubs = 1, Hearts = 2, Diamonds = 3 };

inline Suit SuitOf(int numberId) { return static_cast<Suit>(numberId % 4); }
inline int RankOf(int numberId) { return numberId / 4; }  // 0 ace ... 12 king
inline bool IsRed(Suit s) { return s == Suit::Hearts || s == Suit::Diamonds; }

const Path& SuitPath(Suit suit);

// "A", "2" ... "10", "J", "Q", "K" for rank 0..12.
const char* RankLabel(int rank);

}  // namespace freecell::content
