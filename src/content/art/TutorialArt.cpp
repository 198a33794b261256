/*
 * Paints the how-to-play pictures by composing card faces, empty slots, arrows and captions on a
 * green table. DrawTutorialPage creates the image and hands it to a Board, whose constructor
 * paints the table; one page function then places everything through Board's helpers. Board draws
 * straight into that image, so it is finished as soon as the page function returns. Call order is
 * the only layering: later drawing covers earlier, so an arrow or badge must follow the cards it
 * overlaps.
 */
#include "content/art/TutorialArt.h"

#include <cmath>
#include <vector>

#include "content/art/CardFaceArt.h"
#include "content/art/SuitShapes.h"
#include "content/raster/Canvas.h"
#include "content/raster/Text.h"

namespace freecell::content {
namespace {

const Color kBlack = Rgb(0x000000);
const Color kWhite = Rgb(0xFFFFFF);
const Color kArrow = Rgb(0xFFD23C);
const Color kGood = Rgb(0x3CC463);
const Color kBad = Rgb(0xE5484D);

// The inverse of RankOf and SuitOf. Ranks count from 0, so a number card's rank is one less than
// its printed value: Card(9, Suit::Diamonds) is 9 * 4 + 3 = 39, the ten of diamonds.
int Card(int rank, Suit suit) { return rank * 4 + static_cast<int>(suit); }

class Board {
 public:
  explicit Board(engine::Image& image) : c_(image) {
    const float w = kTutorialWidth, h = kTutorialHeight;
    Path table;
    table.AddRoundedRect(0, 0, w, h, 36);
    c_.Fill(table, Paint::Radial({w * 0.5f, h * 0.4f}, w * 0.7f, {{0, Rgb(0x2E9A58)}, {1, Rgb(0x125E34)}}));
    // Inset by half the 6-pixel line, so the border's outer edge meets the table's edge instead of
    // running past the image.
    c_.Stroke(Path().AddRoundedRect(3, 3, w - 6, h - 6, 34), WithAlpha(kBlack, 0.25f), 6);
  }

  Canvas& canvas() { return c_; }

  // Opacity fades the picture alone; the shadow keeps its strength. The picture lands on whole
  // pixels while the shadow accepts fractions, so whole-number positions keep the two aligned.
  void PutCard(int numberId, float x, float y, float width, float opacity = 1) {
    const float h = std::round(width * 1.4f);
    c_.Shadow(CardShape(width, h), WithAlpha(kBlack, 0.35f), width * 0.05f, {x, y + width * 0.03f});
    c_.DrawImage(DrawCardFace(0, numberId, static_cast<int>(width)), static_cast<int>(x),
                 static_cast<int>(y), opacity);
  }

  // A negative suit gives a plain free cell; 0 to 3 adds that suit's faint symbol, marking a
  // foundation.
  void Slot(float x, float y, float width, int suit = -1) {
    const float h = std::round(width * 1.4f);
    Path p;
    p.AddRoundedRect(x, y, width, h, width * 0.08f);
    c_.Fill(p, WithAlpha(kBlack, 0.16f));
    c_.Stroke(p, WithAlpha(kWhite, 0.45f), 2.5f);
    if (suit >= 0) c_.Fill(SuitPath(static_cast<Suit>(suit)), WithAlpha(kWhite, 0.25f), Place(x + width / 2, y + h / 2, width * 0.42f));
  }

  void Glow(float x, float y, float width, float height, Color color) {
    Path p;
    p.AddRoundedRect(x, y, width, height, 14);
    // Blurs just a band along the edge, because the shadow of the whole rectangle would tint the
    // cards inside it.
    c_.Shadow(StrokeOutline(p, 8), WithAlpha(color, 0.9f), 8);
    c_.Stroke(p, color, 4);
  }

  // A bold curved arrow from `from` to `to`, bulging sideways by `bend`.
  void Arrow(Vec2 from, Vec2 to, float bend) {
    // The two ends must differ, since the length is a divisor below.
    const Vec2 d = to - from;
    const float len = d.Length();
    // The direction turned by a quarter. With y down, a positive bend bulges to the right of
    // travel and a negative one to the left: from (470, 300) to (230, 290) with -90, the control
    // point is near (346, 385), below the line.
    const Vec2 n{-d.y / len, d.x / len};
    const Vec2 ctrl = from + d * 0.5f + n * bend;
    // Stop the shaft short of the tip so the head covers its end.
    const Vec2 tangent = to - ctrl;
    const float tl = tangent.Length();
    const Vec2 u{tangent.x / tl, tangent.y / tl};
    // A quadratic curve arrives along the line from its control point, so pulling its end back
    // along u keeps shaft and head in line. At 26 pixels from the tip the head is about 30 wide,
    // enough to hide the shaft's end.
    const Vec2 shaftEnd = to - u * 26;
    Path shaft;
    shaft.MoveTo(from).QuadTo(ctrl, shaftEnd);
    const Vec2 side{-u.y, u.x};
    Path head;
    head.AddPolygon({to, to - u * 38 + side * 22, to - u * 38 - side * 22});
    head = head.Oriented();
    // Both dark strokes precede the yellow ones; otherwise the head's rim would cut across the
    // yellow shaft. 18 under 11 leaves 3.5 pixels of rim on each side.
    c_.Stroke(shaft, WithAlpha(kBlack, 0.45f), 18);
    c_.Stroke(head, WithAlpha(kBlack, 0.45f), 8);
    c_.Stroke(shaft, kArrow, 11);
    c_.Fill(head, kArrow);
  }

  void Badge(float cx, float cy, bool good) {
    Path disc;
    disc.AddCircle(cx, cy, 30);
    c_.Shadow(disc, WithAlpha(kBlack, 0.4f), 5, {0, 3});
    c_.Fill(disc, good ? kGood : kBad);
    c_.Stroke(disc, kWhite, 4);
    Path mark;
    if (good) {
      mark.MoveTo({cx - 14, cy + 1}).LineTo({cx - 4, cy + 12}).LineTo({cx + 15, cy - 11});
    } else {
      mark.MoveTo({cx - 12, cy - 12}).LineTo({cx + 12, cy + 12});
      mark.MoveTo({cx + 12, cy - 12}).LineTo({cx - 12, cy + 12});
    }
    c_.Stroke(mark, kWhite, 8);
  }

  // Two rings where a finger touches the card.
  void TapRing(float cx, float cy) {
    for (const auto& [r, a] : {std::pair{13.0f, 0.95f}, std::pair{25.0f, 0.55f}}) {
      Path ring;
      ring.AddCircle(cx, cy, r);
      c_.Stroke(ring, WithAlpha(kBlack, 0.35f * a), 9);
      c_.Stroke(ring, WithAlpha(kArrow, a), 5);
    }
  }

  void Caption(const char* text, float cx, float top, float size = 24) {
    engine::Image ink = TextInk(text, Typeface::SansBold, size, kWhite);
    const Mask m = MaskOf(ink, static_cast<int>(cx - ink.Width() / 2.0f), static_cast<int>(top));
    // The grown copy goes first, leaving a dark edge around the white letters.
    c_.FillMask(Grown(m, 3), WithAlpha(kBlack, 0.45f));
    c_.FillMask(m, kWhite);
  }

 private:
  Canvas c_;
};

void Layout(Board& b) {
  // Centres the eight columns: (960 - 784 - 88) / 2 leaves a margin of 44 on both sides.
  const float cw = 88, pitch = 112, x0 = (kTutorialWidth - 7 * pitch - cw) / 2;
  b.Caption("FOUNDATIONS", x0 + 1.5f * pitch + cw / 2, 26, 20);
  b.Caption("FREE CELLS", x0 + 5.5f * pitch + cw / 2, 26, 20);
  for (int i = 0; i < 4; ++i) b.Slot(x0 + i * pitch, 60, cw, i);
  for (int i = 4; i < 8; ++i) b.Slot(x0 + i * pitch, 60, cw);
  // Eight columns, the last card of each on top.
  const int deal[8][5] = {{51, 22, 9, 38, 16},  {44, 3, 29, 12, 33}, {6, 47, 19, 26, 41},
                          {30, 14, 49, 1, 24},  {11, 36, 5, 42, 20}, {27, 45, 17, 8, 34},
                          {39, 2, 31, 46, 13},  {23, 50, 7, 35, 28}};
  // The 40 ids are all different, so no card shows twice; keep that when editing the deal.
  for (int col = 0; col < 8; ++col)
    for (int k = 0; k < 5; ++k) b.PutCard(deal[col][k], x0 + col * pitch, 210 + k * 52.0f, cw);
}

void AlternateColours(Board& b) {
  const float cw = 140;
  b.PutCard(Card(11, Suit::Clubs), 120, 40, cw);
  b.PutCard(Card(9, Suit::Diamonds), 120, 110, cw);
  b.PutCard(Card(8, Suit::Spades), 120, 180, cw);
  // Red eight onto the black nine: allowed.
  b.PutCard(Card(7, Suit::Hearts), 440, 250, cw);
  b.Arrow({470, 300}, {230, 290}, -90);
  b.Badge(590, 240, true);
  // Black eight onto the black nine: refused.
  b.PutCard(Card(7, Suit::Clubs), 700, 250, cw, 0.75f);
  b.Badge(850, 240, false);
  b.Caption("RED ON BLACK, BLACK ON RED, ONE RANK LOWER", kTutorialWidth / 2.0f, 540, 24);
}

void FreeCells(Board& b) {
  const float cw = 110, pitch = 130, x0 = 420;
  b.Caption("FREE CELLS", x0 + 1.5f * pitch + cw / 2, 20, 22);
  b.PutCard(Card(4, Suit::Diamonds), x0, 56, cw);
  for (int i = 1; i < 4; ++i) b.Slot(x0 + i * pitch, 56, cw);
  b.Glow(x0 + pitch - 8, 48, cw + 16, cw * 1.4f + 16, kArrow);
  b.PutCard(Card(12, Suit::Spades), 120, 150, cw);
  b.PutCard(Card(3, Suit::Hearts), 120, 210, cw);
  b.PutCard(Card(9, Suit::Clubs), 120, 270, cw);
  // The tip stops at 1.45 card widths, just under the slot's bottom edge at 1.4.
  b.Arrow({240, 330}, {x0 + pitch + cw / 2, 56 + cw * 1.45f}, -70);
  b.Caption("ANY ONE CARD CAN WAIT IN A FREE CELL", kTutorialWidth / 2.0f, 540, 24);
}

void Runs(Board& b) {
  const float cw = 104, pitch = 122, x0 = 440;
  b.PutCard(Card(5, Suit::Spades), x0, 36, cw);
  b.PutCard(Card(3, Suit::Clubs), x0 + pitch, 36, cw);
  b.Slot(x0 + 2 * pitch, 36, cw);
  b.Slot(x0 + 3 * pitch, 36, cw);
  // One frame spans both empty cells. They set the limit shown: two cells plus one makes three
  // cards, so cells, run and caption must change together.
  b.Glow(x0 + 2 * pitch - 10, 26, pitch + cw + 20, cw * 1.4f + 20, kGood);
  // A three-card run moves together onto the red ten.
  b.PutCard(Card(9, Suit::Diamonds), 110, 190, cw);
  const float runX = 560, runY = 200, fan = 42;
  b.PutCard(Card(12, Suit::Hearts), runX, runY, cw);
  b.PutCard(Card(8, Suit::Clubs), runX, runY + fan, cw);
  b.PutCard(Card(7, Suit::Hearts), runX, runY + 2 * fan, cw);
  b.PutCard(Card(6, Suit::Spades), runX, runY + 3 * fan, cw);
  // Starts one fan step down, leaving out the king, which stays behind.
  b.Glow(runX - 10, runY + fan - 10, cw + 20, 2 * fan + cw * 1.4f + 20, kArrow);
  b.Arrow({runX - 14, runY + fan + 60}, {110 + cw + 10, 190 + 110}, -40);
  b.Caption("2 EMPTY FREE CELLS: MOVE UP TO 3 CARDS AT ONCE", kTutorialWidth / 2.0f, 500, 22);
  b.Caption("EACH EMPTY COLUMN DOUBLES THE LIMIT", kTutorialWidth / 2.0f, 545, 22);
}

// Tap sends a card to its best place; drag puts it where the player wants.
void TapAndDrag(Board& b) {
  const float cw = 104, pitch = 122;
  // Left: a tapped ace flies to its foundation.
  b.Caption("TAP", 250, 20, 26);
  b.Slot(80, 64, cw, static_cast<int>(Suit::Spades));
  b.Slot(80 + pitch, 64, cw, static_cast<int>(Suit::Hearts));
  b.PutCard(Card(9, Suit::Hearts), 330, 200, cw);
  b.PutCard(Card(4, Suit::Clubs), 330, 250, cw);
  b.PutCard(Card(0, Suit::Spades), 330, 300, cw);
  b.TapRing(330 + cw * 0.5f, 300 + cw * 1.12f);
  b.Arrow({330 - 8, 330}, {80 + cw / 2, 64 + cw * 1.45f}, -40);
  // Right: the seven of diamonds lifted off the jack and carried onto the eight of clubs.
  b.Caption("DRAG", 720, 20, 26);
  b.PutCard(Card(7, Suit::Clubs), 560, 64, cw);
  b.PutCard(Card(10, Suit::Diamonds), 800, 64, cw);
  // The same seven is drawn twice: faint where it was lifted, solid where it is being carried.
  b.PutCard(Card(6, Suit::Diamonds), 800, 114, cw, 0.3f);
  b.PutCard(Card(6, Suit::Diamonds), 700, 250, cw);
  b.TapRing(700 + cw * 0.5f, 250 + cw * 1.12f);
  b.Arrow({692, 280}, {560 + cw / 2, 64 + cw * 1.45f + 8}, 40);
  b.Caption("TAP A CARD TO SEND IT HOME, OR DRAG IT", kTutorialWidth / 2.0f, 500, 22);
  b.Caption("ANYWHERE IT FITS", kTutorialWidth / 2.0f, 545, 22);
}

}  // namespace

engine::Image DrawTutorialPage(int page) {
  engine::Image image(kTutorialWidth, kTutorialHeight);
  Board board(image);
  switch (page) {
    case 1: AlternateColours(board); break;
    case 2: FreeCells(board); break;
    case 3: Runs(board); break;
    case 4: TapAndDrag(board); break;
    // Page 0 and any unknown number show the layout page.
    default: Layout(board); break;
  }
  return image;
}

}  // namespace freecell::content
