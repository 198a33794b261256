#include "content/art/CardStyle.h"

namespace freecell::content {
namespace {

// A dress from a robe and a mantle colour; shades, lining and panel follow.
// A pale (ermine) mantle takes a light, warm shade so it stays clean.
CourtDress Dress(unsigned robe, unsigned mantle, unsigned panelTop, unsigned panelBottom,
                 unsigned trim = 0xF0C24A) {
  const Color m = Rgb(mantle);
  const bool pale = m.r + m.g + m.b > 3 * 200;
  return {Rgb(robe),
          Darken(Rgb(robe), 0.32f),
          m,
          pale ? Mix(m, Rgb(0xC8B89A), 0.45f) : Darken(m, 0.25f),
          Rgb(trim),
          Rgb(0xF6F1E4),
          Rgb(panelTop),
          Rgb(panelBottom)};
}

CardStyle Classic() {
  CardStyle s;
  s.bodyTop = Rgb(0xFFFFFF);
  s.bodyBottom = Rgb(0xF3F1EC);
  s.outline = Rgb(0x9A9A9A);
  s.ink[0] = s.ink[1] = Rgb(0x1B1B1F);
  s.ink[2] = s.ink[3] = Rgb(0xD0202E);
  // Blue and charcoal spades, green and amber clubs, crimson and ivory
  // hearts, purple and orange diamonds.
  s.dress[0] = Dress(0x2E55B4, 0x34363F, 0xEDF1FA, 0xD9E1F2);
  s.dress[1] = Dress(0x23884A, 0xE0A030, 0xEEF6EA, 0xD9EAD2, 0xC8303C);
  s.dress[2] = Dress(0xC8283C, 0xF3EEE2, 0xFCF0EE, 0xF3DAD7);
  s.dress[3] = Dress(0x6E40A8, 0xEC8A2C, 0xFDF5E3, 0xF5E3C0);
  s.frame = Rgb(0x3A3A44);
  s.skin = Rgb(0xF6D7B8);
  s.lineArt = Rgb(0x2A2228);
  s.gold = Rgb(0xF0C24A);
  s.goldShade = Rgb(0xC08A22);
  return s;
}

CardStyle LargeIndex() {
  CardStyle s = Classic();
  s.largeIndex = true;
  s.rankFace = Typeface::SansBold;
  return s;
}

// The robes follow the four inks.
CardStyle FourColour() {
  CardStyle s = Classic();
  s.ink[0] = Rgb(0x1B1B1F);
  s.ink[1] = Rgb(0x14853A);
  s.ink[2] = Rgb(0xD0202E);
  s.ink[3] = Rgb(0x1F5FD1);
  s.dress[0] = Dress(0x3A3F4C, 0xB9BFCA, 0xF0F1F4, 0xDEE0E6);
  s.dress[1] = Dress(0x1E8C45, 0xE0A030, 0xEEF6EA, 0xD9EAD2, 0xC8303C);
  s.dress[2] = Dress(0xC7283A, 0xF3EEE2, 0xFCF0EE, 0xF3DAD7);
  s.dress[3] = Dress(0x2766D6, 0xEC8A2C, 0xEDF3FC, 0xD6E3F6);
  return s;
}

CardStyle Dark() {
  CardStyle s = Classic();
  s.bodyTop = Rgb(0x2C3340);
  s.bodyBottom = Rgb(0x1E232D);
  s.outline = Rgb(0x5E6878);
  s.ink[0] = s.ink[1] = Rgb(0xEEF1F6);
  s.ink[2] = s.ink[3] = Rgb(0xFF6B6B);
  s.dress[0] = Dress(0x4F78D8, 0x8D93A3, 0x343D52, 0x262D3D);
  s.dress[1] = Dress(0x38A860, 0xE6AA3E, 0x2E4436, 0x213127, 0xE65A64);
  s.dress[2] = Dress(0xE0485A, 0xE9E3D4, 0x4A2F36, 0x352127);
  s.dress[3] = Dress(0x9566D8, 0xF09648, 0x3F3450, 0x2C253A);
  s.frame = Rgb(0xC9A24A);
  s.lineArt = Rgb(0x15181E);
  return s;
}

}  // namespace

const CardStyle& StyleFor(int themeId) {
  static const CardStyle styles[kCardFaceThemeCount] = {Classic(), LargeIndex(), FourColour(),
                                                        Dark()};
  if (themeId < 0 || themeId >= kCardFaceThemeCount) return styles[0];
  return styles[themeId];
}

}  // namespace freecell::content
