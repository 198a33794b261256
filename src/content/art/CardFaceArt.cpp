#include "content/art/CardFaceArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/CardStyle.h"
#include "content/art/CourtArt.h"
#include "content/raster/Canvas.h"
#include "content/raster/Resample.h"
#include "content/raster/Text.h"

namespace freecell::content {
namespace {

// Where a pip sits in the pip area: column -1, 0, 1 and row 0 (top) .. 1 (bottom).
struct PipSpot {
  float col, row;
};

const std::vector<PipSpot>& PipLayout(int count) {
  static const std::vector<PipSpot> layouts[11] = {
      {},
      {{0, 0.5f}},
      {{0, 0}, {0, 1}},
      {{0, 0}, {0, 0.5f}, {0, 1}},
      {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.5f}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {0, 0.75f}, {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {-1, 1 / 3.0f}, {1, 1 / 3.0f}, {0, 0.5f}, {-1, 2 / 3.0f}, {1, 2 / 3.0f},
       {-1, 1}, {1, 1}},
      {{-1, 0}, {1, 0}, {0, 1 / 6.0f}, {-1, 1 / 3.0f}, {1, 1 / 3.0f}, {-1, 2 / 3.0f},
       {1, 2 / 3.0f}, {0, 5 / 6.0f}, {-1, 1}, {1, 1}},
  };
  return layouts[std::clamp(count, 0, 10)];
}

void DrawPip(Canvas& canvas, Suit suit, Color ink, float cx, float cy, float size, bool flipped) {
  canvas.Fill(SuitPath(suit), ink, Place(cx, cy, size, flipped ? kPi : 0));
}

void DrawBody(Canvas& canvas, const CardStyle& style, float w, float h) {
  canvas.Fill(CardShape(w, h), Paint::Vertical(0, h, style.bodyTop, style.bodyBottom));
  // A hairline just inside the edge keeps light cards apart on light felt.
  const float line = std::max(1.0f, w / 150.0f);
  Path edge;
  edge.AddRoundedRect(line * 0.5f, line * 0.5f, w - line, h - line, w * 0.08f - line * 0.5f);
  canvas.Stroke(edge, style.outline, line);
}

// The classic corner index (rank over suit), drawn on its own tile so the
// bottom-right copy is the same picture turned half a turn.
engine::Image ClassicIndexTile(const CardStyle& style, int rank, Suit suit, float w) {
  engine::Image tile(static_cast<int>(w * 0.25f), static_cast<int>(w * 0.36f));
  Canvas canvas(tile);
  const Color ink = style.Ink(suit);
  const float cx = w * 0.125f;
  const float cap = w * 0.15f;
  const float top = w * 0.06f;
  engine::Image label = TextInk(RankLabel(rank), style.rankFace, cap, ink);
  if (label.Width() > w * 0.21f) {  // "10" is narrowed to stay clear of the corner
    label = Resize(label, static_cast<int>(w * 0.21f), label.Height());
  }
  canvas.DrawImage(label, static_cast<int>(std::lround(cx - label.Width() * 0.5f)),
                   static_cast<int>(std::lround(top)));
  const float pipSize = w * 0.115f;
  DrawPip(canvas, suit, ink, cx, top + cap + w * 0.035f + pipSize * 0.5f, pipSize, false);
  return tile;
}

void DrawPips(Canvas& canvas, const CardStyle& style, int rank, Suit suit, float w, float h) {
  const Color ink = style.Ink(suit);
  if (rank == 0) {
    const float size = w * (suit == Suit::Spades ? 0.5f : 0.4f);
    if (suit == Suit::Spades) {
      // The ace of spades carries the maker's flourish: a ringed, larger pip.
      Path ring;
      ring.AddCircle(w * 0.5f, h * 0.5f, w * 0.34f);
      canvas.Stroke(ring, WithAlpha(ink, 0.35f), w * 0.008f);
      Path ring2;
      ring2.AddCircle(w * 0.5f, h * 0.5f, w * 0.36f);
      canvas.Stroke(ring2, WithAlpha(ink, 0.2f), w * 0.004f);
    }
    DrawPip(canvas, suit, ink, w * 0.5f, h * 0.5f, size, false);
    return;
  }
  const float size = w * 0.165f;
  const float top = h * 0.215f, bottom = h * 0.785f;
  for (const PipSpot& spot : PipLayout(rank + 1)) {
    const float x = w * 0.5f + spot.col * w * 0.19f;
    const float y = top + (bottom - top) * spot.row;
    DrawPip(canvas, suit, ink, x, y, size, spot.row > 0.5f);
  }
}

// The court panel: a frame with the index corners cut away, point
// symmetric so the card reads the same both ways up.
Path CourtPanel(float w, float h, float inset) {
  const float x0 = w * 0.07f + inset, x1 = w * 0.93f - inset;
  const float y0 = h * 0.05f + inset, y1 = h * 0.95f - inset;
  const float nx = w * 0.26f + inset, ny = h * 0.265f + inset;
  const float mx = w - nx, my = h - ny;
  Path p;
  p.AddPolygon({{nx, y0}, {x1, y0}, {x1, my}, {mx, my}, {mx, y1}, {x0, y1}, {x0, ny}, {nx, ny}});
  return p;
}

void DrawCourt(Canvas& canvas, const CardStyle& style, int rank, Suit suit, float w, float h,
               bool notched) {
  const CourtDress& dress = style.Dress(suit);
  const float line = w * 0.012f;
  // The centre sits on a whole or half pixel, so the lower half is exactly
  // the upper half's pixels turned round.
  const float cx = w * 0.5f;
  float cy = h * 0.5f, halfW = w * 0.43f, halfH = h * 0.45f, figure = halfW * 1.1f;
  Path panel;
  if (notched) {
    panel = CourtPanel(w, h, 0);
  } else {
    const float top = h * 0.27f, bottom = h * 0.95f;
    cy = std::round(top + bottom) * 0.5f;
    halfW = w * 0.42f;
    halfH = (bottom - top) * 0.5f;
    figure = halfW * 1.1f * (bottom - top) / (h * 0.9f);
    panel.AddRoundedRect(cx - halfW, cy - halfH, 2 * halfW, 2 * halfH, w * 0.04f);
  }
  canvas.Fill(panel, Paint::Linear({0, cy - halfH}, {0, cy + halfH},
                                   {{0, dress.panelTop}, {0.5f, dress.panelBottom}, {1, dress.panelTop}}));
  // The upper half is drawn once on its own layer; the lower half is that
  // layer turned half a turn.
  const int ox = static_cast<int>(std::floor(cx - halfW)) - 1;
  const int oy = static_cast<int>(std::floor(cy - halfH)) - 1;
  const int layerW = static_cast<int>(std::lround(2 * (cx - ox)));
  const int layerH = static_cast<int>(std::ceil(cy - static_cast<float>(oy)));
  engine::Image layer(layerW, layerH);
  Canvas half(layer);
  DrawCourtHalf(half, style, suit, rank,
                Affine::Translate(cx - static_cast<float>(ox), cy - static_cast<float>(oy)) *
                    Affine::Scaling(figure));
  canvas.SetClip(panel);
  canvas.DrawImage(layer, ox, oy);
  canvas.DrawImage(Rotated180(layer), ox, static_cast<int>(std::lround(2 * cy)) - oy - layerH);
  Path divider;
  divider.MoveTo({cx - halfW, cy}).LineTo({cx + halfW, cy});
  canvas.Stroke(divider, WithAlpha(style.frame, 0.6f), line * 0.5f);
  canvas.ClearClip();
  canvas.Stroke(panel, style.frame, line);
  if (notched) canvas.Stroke(CourtPanel(w, h, line * 1.6f), WithAlpha(style.gold, 0.9f), line * 0.5f);
}

}  // namespace

Path CardShape(float width, float height) {
  Path p;
  p.AddRoundedRect(0, 0, width, height, width * 0.08f);
  return p;
}

engine::Image DrawCardFace(int themeId, int numberId, int width) {
  const int height = static_cast<int>(std::lround(width * 1.4f));
  engine::Image image(width, height);
  Canvas canvas(image);
  const CardStyle& style = StyleFor(themeId);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Suit suit = SuitOf(numberId);
  const int rank = RankOf(numberId);
  DrawBody(canvas, style, w, h);
  canvas.SetClip(CardShape(w, h));

  if (style.largeIndex) {
    // Big rank at the left and big suit at the right of the top strip: the
    // strip is all that shows of a card covered in a column.
    const Color ink = style.Ink(suit);
    const float cap = w * 0.24f;
    engine::Image label = TextInk(RankLabel(rank), style.rankFace, cap, ink);
    if (label.Width() > w * 0.5f) label = Resize(label, static_cast<int>(w * 0.5f), label.Height());
    canvas.DrawImage(label, static_cast<int>(w * 0.07f), static_cast<int>(h * 0.04f));
    DrawPip(canvas, suit, ink, w * 0.80f, h * 0.04f + cap * 0.5f, w * 0.23f, false);
    if (rank >= 10) {
      DrawCourt(canvas, style, rank, suit, w, h, false);
    } else {
      DrawPip(canvas, suit, ink, w * 0.5f, h * 0.62f, w * 0.5f, false);
    }
  } else {
    const engine::Image tile = ClassicIndexTile(style, rank, suit, w);
    canvas.DrawImage(tile, 0, 0);
    canvas.DrawImage(Rotated180(tile), width - tile.Width(), height - tile.Height());
    if (rank >= 10) {
      DrawCourt(canvas, style, rank, suit, w, h, true);
    } else {
      DrawPips(canvas, style, rank, suit, w, h);
    }
  }
  canvas.ClearClip();
  return image;
}

}  // namespace freecell::content
