/*
 * Draws the interface pictures: tabs, page dots, boards, buttons, the win logo, the coin and the
 * frames, shadows and slots that go with cards. Each function creates its own image, paints it
 * from back to front through a canvas and returns it by value, so no drawing state passes between
 * calls. Pairs of states share one image size, which lets one replace the other without moving.
 * Plates, card glows and empty slots each come from a common helper, so a change there reaches all
 * their users.
 */
#include "content/art/UiArt.h"

#include <cmath>

#include "content/art/CardFaceArt.h"
#include "content/art/SuitShapes.h"
#include "content/raster/Canvas.h"
#include "content/raster/Text.h"

namespace freecell::content {
namespace {

const Color kBlack = Rgb(0x000000);
const Color kWhite = Rgb(0xFFFFFF);

// A raised, rounded plate: a darker lip under a gradient face and a soft
// gloss on the upper half. The look shared by tabs and buttons.
void Plate(Canvas& c, float x, float y, float w, float h, float r, Color top, Color bottom,
           Color lip, float lipHeight) {
  // Lip and face have the same height, with the lip set lower by lipHeight, so only a strip at the
  // bottom shows. For a tab with y 4, h 104 and lip 10, the face covers 4 to 98 and the lip shows
  // from 98 to 108.
  Path base;
  base.AddRoundedRect(x, y + lipHeight, w, h - lipHeight, r);
  c.Fill(base, lip);
  Path face;
  face.AddRoundedRect(x, y, w, h - lipHeight, r);
  c.Fill(face, Paint::Vertical(y, y + h - lipHeight, top, bottom));
  Path gloss;
  // The gloss starts at 0.08 of the face and is 0.42 tall, so it ends at one half, where its
  // gradient also ends.
  gloss.AddRoundedRect(x + r * 0.35f, y + (h - lipHeight) * 0.08f, w - r * 0.7f,
                       (h - lipHeight) * 0.42f, r * 0.7f);
  c.Fill(gloss, Paint::Vertical(y, y + (h - lipHeight) * 0.5f, WithAlpha(kWhite, 0.35f),
                                WithAlpha(kWhite, 0.04f)));
}

// A coloured rim along a card's edge with a soft glow outside it: a band
// over the card's own edge, a darker line on its inner side so it holds on
// white faces, and a glow that fades within a few pixels inside. The rest of
// the card stays clear.
engine::Image CardOutlineGlow(Color core, Color edge) {
  // The image is larger than a card by the pad on all four sides, and `at` shifts card coordinates
  // so that the card's corner falls at (pad, pad).
  const int pad = kCardGlowPad;
  engine::Image img(kCardWidth + 2 * pad, kCardHeight + 2 * pad);
  Canvas c(img);
  const Affine at = Affine::Translate(static_cast<float>(pad), static_cast<float>(pad));
  const Path card = CardShape(kCardWidth, kCardHeight);
  const float r = kCardWidth * 0.08f;
  const float spread = pad * 0.3f;  // the glow starts out from the card's edge, then fades
  c.Shadow(Path().AddRoundedRect(-spread, -spread, kCardWidth + 2 * spread, kCardHeight + 2 * spread, r + spread),
           WithAlpha(core, 0.8f), pad * 0.32f, {}, at);
  // Clears the first glow from the card's area by scaling alpha with what the card leaves
  // uncovered. Pixels partly covered at the edge keep a share, which keeps the curve smooth. This
  // must precede the inner glow and the rim, or it would wipe them out as well.
  const Mask inside = Rasterize(card.Flatten(at), img.Width(), img.Height());
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = 0; x < img.Width(); ++x) {
      Color p = img.At(x, y);
      p.a = static_cast<std::uint8_t>(p.a * (1.0f - inside.At(x, y)));
      img.Set(x, y, p);
    }
  }
  // The clip keeps this second glow inside the card, where it would otherwise add to the one
  // outside. It is lifted before the rim, which reaches over the edge.
  c.SetClip(card, at);
  c.Shadow(StrokeOutline(Path().AddRoundedRect(0, 0, kCardWidth, kCardHeight, r), 16), WithAlpha(core, 0.5f), 5,
           {}, at);
  c.ClearClip();
  // Centred 1.5 inside the edge and 9 wide, the band runs from 3 outside to 6 inside. The darker
  // line covers 5.5 to 7.5, overlapping it by half a pixel so no gap shows. Each radius shrinks by
  // its inset to keep the corners parallel.
  c.Stroke(Path().AddRoundedRect(1.5f, 1.5f, kCardWidth - 3.0f, kCardHeight - 3.0f, r - 1.5f), core, 9, at);
  c.Stroke(Path().AddRoundedRect(6.5f, 6.5f, kCardWidth - 13.0f, kCardHeight - 13.0f, r - 6.5f), edge, 2, at);
  return img;
}

// The empty place: a darker card shape with a light rim.
engine::Image SlotBase() {
  engine::Image img(kCardWidth, kCardHeight);
  Canvas c(img);
  c.Fill(CardShape(kCardWidth, kCardHeight), WithAlpha(kBlack, 0.14f));
  // Inset 3 and 5 wide, the rim covers 0.5 to 5.5 and is not cut off by the image border.
  c.Stroke(Path().AddRoundedRect(3, 3, kCardWidth - 6.0f, kCardHeight - 6.0f, kCardWidth * 0.07f),
           WithAlpha(kWhite, 0.4f), 5);
  return img;
}

}  // namespace

engine::Image DrawTab(bool selected) {
  engine::Image img(360, 112);
  Canvas c(img);
  // Only the colours differ between the two states; the plate is the same.
  if (selected) {
    Plate(c, 4, 4, 352, 104, 30, Rgb(0xFFD75E), Rgb(0xF29A22), Rgb(0xBF6A14), 10);
  } else {
    Plate(c, 4, 4, 352, 104, 30, Rgb(0x6A7A98), Rgb(0x4A5772), Rgb(0x333C50), 10);
  }
  return img;
}

engine::Image DrawPageDot(bool selected) {
  engine::Image img(40, 40);
  Canvas c(img);
  if (selected) {
    Path disc;
    disc.AddCircle(20, 20, 15);
    c.Shadow(disc, WithAlpha(Rgb(0xFFC23A), 0.8f), 3);
    c.Fill(disc, Paint::Vertical(5, 35, Rgb(0xFFDD6E), Rgb(0xF29A22)));
    c.Stroke(disc, kWhite, 3);
  } else {
    Path disc;
    disc.AddCircle(20, 20, 11);
    c.Fill(disc, WithAlpha(Rgb(0x9AA3B5), 0.85f));
  }
  return img;
}

engine::Image DrawHintBoard(bool noMove) {
  engine::Image img(960, 168);
  Canvas c(img);
  Path board;
  // The radius of 72 is half the height, which makes the ends full half circles. The inner line is
  // inset by 12 with radius 60 and so runs parallel.
  board.AddRoundedRect(12, 10, 936, 144, 72);
  c.Shadow(board, WithAlpha(kBlack, 0.45f), 8, {0, 5});
  const Color top = noMove ? Rgb(0x9C2332) : Rgb(0x215F93);
  const Color bottom = noMove ? Rgb(0x5E0F1A) : Rgb(0x123A5E);
  c.Fill(board, Paint::Vertical(10, 154, WithAlpha(top, 0.94f), WithAlpha(bottom, 0.94f)));
  c.Stroke(board, Rgb(0xF2C14E), 5);
  Path inner;
  inner.AddRoundedRect(24, 22, 912, 120, 60);
  c.Stroke(inner, WithAlpha(Rgb(0xF2C14E), 0.45f), 2);
  // Small suit ornaments at the two ends frame the message.
  for (int side = 0; side < 2; ++side) {
    const float x = side ? 900.0f : 60.0f;
    // The board spans y 10 to 154, so 82 is its middle; x 60 and 900 are equally far from the
    // centre at 480.
    c.Fill(SuitPath(noMove ? Suit::Spades : Suit::Hearts), WithAlpha(Rgb(0xF2C14E), 0.85f),
           Place(x, 82, 34));
  }
  return img;
}

engine::Image DrawPanel() {
  engine::Image img(192, 192);
  Canvas c(img);
  Path body;
  body.AddRoundedRect(14, 10, 164, 164, 40);
  c.Shadow(body, WithAlpha(kBlack, 0.35f), 8, {0, 5});
  c.Fill(body, Paint::Vertical(10, 174, Rgb(0xFFFCF5), Rgb(0xF1EADB)));
  // Inset 2 and 4 wide, the border lies just inside the body's edge and does not widen the panel.
  c.Stroke(Path().AddRoundedRect(16, 12, 160, 160, 38), Rgb(0xD8C9AE), 4);
  return img;
}

engine::Image DrawButton(bool primary) {
  engine::Image img(240, 120);
  Canvas c(img);
  Path shadowShape;
  shadowShape.AddRoundedRect(8, 10, 224, 100, 44);
  c.Shadow(shadowShape, WithAlpha(kBlack, 0.35f), 5, {0, 4});
  if (primary) {
    Plate(c, 8, 6, 224, 104, 44, Rgb(0x5CD17A), Rgb(0x2B9A4A), Rgb(0x1C6E34), 10);
  } else {
    Plate(c, 8, 6, 224, 104, 44, Rgb(0x5AA2F0), Rgb(0x2F6DB8), Rgb(0x214E86), 10);
  }
  return img;
}

engine::Image DrawWinLogo() {
  engine::Image img(1000, 440);
  Canvas c(img);
  // Ribbon: a banner with folded tails behind the title.
  const Color ribbon = Rgb(0xC8283A), fold = Rgb(0x7E1422);
  for (int side = 0; side < 2; ++side) {
    // s mirrors the left side's points about x = 500, so one set of numbers serves both tails.
    const float s = side ? -1.0f : 1.0f;
    const float cx = 500;
    Path tail;
    tail.AddPolygon({{cx - s * 470, 230}, {cx - s * 330, 230}, {cx - s * 330, 350}, {cx - s * 470, 350},
                     {cx - s * 420, 290}});
    c.Fill(tail.Oriented(), Darken(ribbon, 0.15f));
    Path f;
    f.AddPolygon({{cx - s * 330, 350}, {cx - s * 380, 330}, {cx - s * 330, 310}});
    c.Fill(f.Oriented(), fold);
  }
  Path band;
  // The band reaches 360 to either side of the centre while the tails begin at 330, so it covers
  // their inner ends and has to be painted after them.
  band.MoveTo({140, 200}).QuadTo({500, 150}, {860, 200}).LineTo({860, 330}).QuadTo({500, 280}, {140, 330}).Close();
  c.Shadow(band, WithAlpha(kBlack, 0.4f), 10, {0, 8});
  c.Fill(band.Oriented(), Paint::Vertical(160, 330, Rgb(0xE8404F), ribbon));
  c.Stroke(band, Rgb(0xF6C84E), 5);
  // Stars over the title.
  for (int i = -2; i <= 2; ++i) {
    // The middle star has radius 44, its neighbours 28 and the outer two 26; they also sit lower
    // towards the ends, at y 70, 84 and 98, forming an arch.
    const float r = i == 0 ? 44.0f : 30.0f - std::abs(i) * 2.0f;
    const float cx = 500 + i * 110.0f, cy = 70 + std::abs(i) * 14.0f;
    std::vector<Vec2> star;
    for (int k = 0; k < 10; ++k) {
      const float a = -kPi / 2 + k * kPi / 5;
      // Ten points 36 degrees apart, alternating between full and 0.45 radius, make five spikes
      // with the first pointing up.
      const float rr = k % 2 ? r * 0.45f : r;
      star.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    Path sp;
    sp.AddPolygon(star);
    c.Shadow(sp, WithAlpha(Rgb(0xFFE08A), 0.7f), 6);
    c.Fill(sp.Oriented(), Paint::Vertical(cy - r, cy + r, Rgb(0xFFF1A8), Rgb(0xF2A91E)));
    c.Stroke(sp, Rgb(0x9C5A0E), 3);
  }
  const engine::Image ink = TextInk("YOU WIN!", Typeface::SansBold, 120, kWhite);
  const int tx = 500 - ink.Width() / 2, ty = 178;
  const Mask text = MaskOf(ink, tx, ty);
  // The text is stacked from the widest layer to the narrowest: shadow, brown, cream, then the
  // letters. Growing by 10 and by 5 leaves a brown rim and a cream rim of 5 each; in another order
  // the wide layers would hide the narrow ones.
  Mask shadow = Grown(text, 10);
  shadow.y0 += 8;
  c.FillMask(shadow, WithAlpha(kBlack, 0.35f));
  c.FillMask(Grown(text, 10), Rgb(0x6E2A08));
  c.FillMask(Grown(text, 5), Rgb(0xFFF3C0));
  c.FillMask(text, Paint::Vertical(static_cast<float>(ty), static_cast<float>(ty + ink.Height()),
                                   Rgb(0xFFE566), Rgb(0xF08A12)));
  return img;
}

engine::Image DrawRing() {
  engine::Image img(256, 256);
  Canvas c(img);
  Path ring;
  // Radii 100 and 88 leave a band 12 wide, with 28 pixels outside it for the glow.
  ring.AddCircle(128, 128, 100).AddCircle(128, 128, 88, true);
  c.Shadow(ring, WithAlpha(kWhite, 0.8f), 10);
  c.Fill(ring, kWhite);
  return img;
}

engine::Image DrawCoin() {
  engine::Image img(128, 128);
  Canvas c(img);
  Path disc;
  disc.AddCircle(64, 64, 58);
  c.Fill(disc, Paint::Radial({50, 44}, 80, {{0, Rgb(0xFFF0A0)}, {0.5f, Rgb(0xF6C33A)}, {1, Rgb(0xC07A12)}}));
  c.Stroke(disc, Rgb(0x9C5E0C), 4);
  Path inner;
  inner.AddCircle(64, 64, 46);
  c.Stroke(inner, WithAlpha(Rgb(0xFFF6C8), 0.8f), 3);
  std::vector<Vec2> star;
  for (int k = 0; k < 10; ++k) {
    const float a = -kPi / 2 + k * kPi / 5;
    const float r = k % 2 ? 13.0f : 30.0f;
    // The star is centred at 66, not 64, because its lower points reach less far than its top one:
    // it spans about 36 to 90, close to even about the coin's middle.
    star.push_back({64 + r * std::cos(a), 66 + r * std::sin(a)});
  }
  Path sp;
  sp.AddPolygon(star);
  // The pale copy, 2 lower, goes first so that only a light edge remains under the darker star.
  c.Fill(sp.Oriented(), Rgb(0xFFF8D8), Affine::Translate(0, 2));
  c.Fill(sp.Oriented(), Rgb(0xD98E18));
  return img;
}

// The three frames have the same size and shape and differ only in colour, so they can stand in
// for one another.
engine::Image DrawHighlightMarker() { return CardOutlineGlow(Rgb(0xFFB000), Rgb(0xB86A00)); }

engine::Image DrawHintFrame() { return CardOutlineGlow(Rgb(0x14C8FF), Rgb(0x0070C0)); }

engine::Image DrawGlowFrame() { return CardOutlineGlow(kWhite, Rgb(0xB0B0B0)); }

// Two shadows: a tight one where the card nearly touches, and a wide, soft
// one falling a little below, as under a card held above the table.
engine::Image DrawCardShadow() {
  const int pad = kCardGlowPad;
  engine::Image img(kCardWidth + 2 * pad, kCardHeight + 2 * pad);
  Canvas c(img);
  const Affine at = Affine::Translate(static_cast<float>(pad), static_cast<float>(pad));
  const Path inset = Path().AddRoundedRect(4, 4, kCardWidth - 8.0f, kCardHeight - 8.0f, kCardWidth * 0.07f);
  // Unlike the glow frames, the card's own area is not cleared here, so this picture belongs
  // beneath the card.
  c.Shadow(inset, WithAlpha(kBlack, 0.7f), 8, {0, 12}, at);
  c.Shadow(CardShape(kCardWidth, kCardHeight), WithAlpha(kBlack, 0.3f), 3, {0, 2}, at);
  return img;
}

engine::Image DrawEmptySlot(int suit) {
  engine::Image img = SlotBase();
  // A suit outside 0 to 3 gives the plain slot, without an emblem.
  if (suit >= 0 && suit < 4) {
    Canvas(img).Fill(SuitPath(static_cast<Suit>(suit)), WithAlpha(kWhite, 0.22f),
                     Place(kCardWidth * 0.5f, kCardHeight * 0.5f, kCardWidth * 0.42f));
  }
  return img;
}

engine::Image DrawFoundationSlot() {
  engine::Image img = SlotBase();
  Canvas c(img);
  const float w = kCardWidth, h = kCardHeight;
  DrawTextCentred(c, "A", Typeface::SansBold, w * 0.36f, WithAlpha(kWhite, 0.24f), w * 0.5f, h * 0.44f);
  for (int s = 0; s < 4; ++s) {
    // The centres fall at 0.29, 0.43, 0.57 and 0.71 of the width, even about the middle.
    c.Fill(SuitPath(static_cast<Suit>(s)), WithAlpha(kWhite, 0.18f),
           Place(w * (0.29f + 0.14f * s), h * 0.7f, w * 0.1f));
  }
  return img;
}

}  // namespace freecell::content
