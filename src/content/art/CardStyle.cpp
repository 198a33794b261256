#include "content/art/CardStyle.h"

namespace freecell::content {
namespace {

CardStyle Classic() {
  CardStyle s;
  s.bodyTop = Rgb(0xFFFFFF);
  s.bodyBottom = Rgb(0xF3F1EC);
  s.outline = Rgb(0x9A9A9A);
  s.ink[0] = s.ink[1] = Rgb(0x1B1B1F);
  s.ink[2] = s.ink[3] = Rgb(0xD0202E);
  const CourtDress blue{Rgb(0x2B4C8C), Rgb(0x1D3566), Rgb(0xD63A3A), Rgb(0xF4F1E6)};
  const CourtDress red{Rgb(0xC7283A), Rgb(0x931B2B), Rgb(0x2B4C8C), Rgb(0xF4F1E6)};
  s.dress[0] = s.dress[1] = blue;
  s.dress[2] = s.dress[3] = red;
  s.frame = Rgb(0x3A3A44);
  s.panelTop = Rgb(0xFBF6E9);
  s.panelBottom = Rgb(0xF1E7CF);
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

CardStyle FourColour() {
  CardStyle s = Classic();
  s.ink[0] = Rgb(0x1B1B1F);
  s.ink[1] = Rgb(0x14853A);
  s.ink[2] = Rgb(0xD0202E);
  s.ink[3] = Rgb(0x1F5FD1);
  s.dress[0] = {Rgb(0x3A3F4C), Rgb(0x23262F), Rgb(0xF0C24A), Rgb(0xF4F1E6)};
  s.dress[1] = {Rgb(0x1E8C45), Rgb(0x13612F), Rgb(0xF0C24A), Rgb(0xF4F1E6)};
  s.dress[2] = {Rgb(0xC7283A), Rgb(0x931B2B), Rgb(0xF0C24A), Rgb(0xF4F1E6)};
  s.dress[3] = {Rgb(0x2766D6), Rgb(0x1A479A), Rgb(0xF0C24A), Rgb(0xF4F1E6)};
  return s;
}

CardStyle Dark() {
  CardStyle s = Classic();
  s.bodyTop = Rgb(0x2C3340);
  s.bodyBottom = Rgb(0x1E232D);
  s.outline = Rgb(0x5E6878);
  s.ink[0] = s.ink[1] = Rgb(0xEEF1F6);
  s.ink[2] = s.ink[3] = Rgb(0xFF6B6B);
  s.dress[0] = s.dress[1] = {Rgb(0x5B7BC0), Rgb(0x3E5A96), Rgb(0xF0C24A), Rgb(0xE6E2D6)};
  s.dress[2] = s.dress[3] = {Rgb(0xE0505A), Rgb(0xA8323D), Rgb(0xF0C24A), Rgb(0xE6E2D6)};
  s.frame = Rgb(0xC9A24A);
  s.panelTop = Rgb(0x39414F);
  s.panelBottom = Rgb(0x2A303B);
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
