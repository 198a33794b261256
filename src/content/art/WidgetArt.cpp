/*
 * Paints the small pictures that bars, toggles, badges and input fields are built from. Each
 * public picture starts as a fresh image wrapped in a Canvas, and paths are layered on it from
 * back to front, so the order of the calls decides what covers what. The round pieces share
 * DrawDisc and differ just in the numbers of a Disc.
 */
#include "content/art/WidgetArt.h"

#include "content/raster/Canvas.h"

namespace freecell::content {
namespace {

const Color kBlack = Rgb(0x000000);
const Color kWhite = Rgb(0xFFFFFF);
constexpr int kPillWidth = 120;
constexpr int kPillHeight = 56;
constexpr int kDiscPicture = 96;

// A round, softly shadowed disc shaded from top to bottom, with a rim.
struct Disc {
  float centreY, radius;
  float shadowAlpha, shadowBlur, shadowDrop;
  Color top, bottom, rim;
  float rimWidth;
};

engine::Image DrawDisc(const Disc& d) {
  engine::Image img(kDiscPicture, kDiscPicture);
  Canvas c(img);
  Path disc;
  disc.AddCircle(kDiscPicture / 2.0f, d.centreY, d.radius);
  // The shadow goes down first; drawn later it would darken the face it should lie beneath.
  c.Shadow(disc, WithAlpha(kBlack, d.shadowAlpha), d.shadowBlur, {0, d.shadowDrop});
  c.Fill(disc, Paint::Vertical(d.centreY - d.radius, d.centreY + d.radius, d.top, d.bottom));
  c.Stroke(disc, d.rim, d.rimWidth);
  return img;
}

}  // namespace

engine::Image DrawBarTrack() {
  engine::Image img(kPillWidth, kPillHeight);
  Canvas c(img);
  Path groove;
  // The radius is half the inset height, 28 - 2 = 26 for a box 52 high, so the ends are full half
  // circles.
  groove.AddRoundedRect(2, 2, kPillWidth - 4.0f, kPillHeight - 4.0f, kPillHeight / 2.0f - 2);
  c.Fill(groove, Paint::Vertical(2, kPillHeight - 2.0f, Rgb(0x1E2432), Rgb(0x384259)));
  c.Stroke(groove, WithAlpha(kBlack, 0.45f), 3);
  return img;
}

engine::Image DrawBarFill() {
  engine::Image img(kPillWidth, kPillHeight);
  Canvas c(img);
  Path fill;
  fill.AddRoundedRect(5, 5, kPillWidth - 10.0f, kPillHeight - 10.0f, kPillHeight / 2.0f - 5);
  c.Fill(fill, Paint::Vertical(5, kPillHeight - 5.0f, Rgb(0xFFE27A), Rgb(0xF29A22)));
  Path gloss;
  gloss.AddRoundedRect(14, 9, kPillWidth - 28.0f, 12, 6);
  c.Fill(gloss, WithAlpha(kWhite, 0.35f));
  return img;
}

engine::Image DrawToggleKnob() {
  return DrawDisc({46, 36, 0.45f, 6, 4, Rgb(0xFFFFFF), Rgb(0xD9DEE8), Rgb(0xB7BFCD), 2});
}

engine::Image DrawBadge() { return DrawDisc({48, 40, 0.4f, 5, 3, Rgb(0xF2545B), Rgb(0xC1202C), kWhite, 5}); }

engine::Image DrawField() {
  engine::Image img(120, 120);
  Canvas c(img);
  Path box;
  box.AddRoundedRect(4, 4, 112, 112, 26);
  c.Fill(box, Rgb(0xFFFFFF));
  // A soft inner shadow along the top edge reads as a hollow to type into.
  c.SetClip(box);
  c.Shadow(Path().AddRoundedRect(4, -6, 112, 22, 20), WithAlpha(kBlack, 0.18f), 6);
  // Cleared before the border, which would otherwise be masked by the box as well.
  c.ClearClip();
  c.Stroke(box, Rgb(0x9AA6BA), 4);
  return img;
}

}  // namespace freecell::content
