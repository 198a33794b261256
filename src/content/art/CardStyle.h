#pragma once
// The look of each card-face theme: colours of the body, the ink of each
// suit, the court dress, and how big the indices are.

#include "content/art/SuitShapes.h"
#include "content/raster/Paint.h"
#include "content/raster/Text.h"

namespace freecell::content {

// Card-face theme ids as the theme table numbers them.
enum class CardFaceTheme { Classic = 0, LargeIndex = 1, FourColour = 2, Dark = 3 };
constexpr int kCardFaceThemeCount = 4;

// One suit's court colours. Each suit has its own pair of robe and mantle
// colours and its own panel tint, so J, Q and K of different suits tell
// apart by colour even where the card is too small for detail.
struct CourtDress {
  Color robe, robeShade;    // the gown
  Color mantle, mantleShade;  // the cloak over one shoulder, the queen's veil, the jack's cap
  Color trim;               // beads, cuffs, the cap's feather
  Color lining;             // the front panel and the collars
  Color panelTop, panelBottom;  // the backdrop behind the figure
};

struct CardStyle {
  Color bodyTop, bodyBottom;  // a faint vertical sheen
  Color outline;
  Color ink[4];  // by suit
  CourtDress dress[4];
  Color frame;
  Color skin, lineArt;
  Color gold, goldShade;
  bool largeIndex = false;
  Typeface rankFace = Typeface::SansCondensedBold;

  const Color& Ink(Suit s) const { return ink[static_cast<int>(s)]; }
  const CourtDress& Dress(Suit s) const { return dress[static_cast<int>(s)]; }
};

// The style of a card-face theme id; unknown ids get the classic look.
const CardStyle& StyleFor(int themeId);

}  // namespace freecell::content
