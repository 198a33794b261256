#include "content/art/ThemeIconArt.h"

#include <cmath>

#include "content/art/BackgroundArt.h"
#include "content/art/CardFaceArt.h"
#include "content/raster/Canvas.h"
#include "content/raster/Resample.h"

namespace freecell::content {

engine::Image DrawCardFaceIcon(int themeId, int size) {
  engine::Image icon(size, size);
  Canvas c(icon);
  const float s = static_cast<float>(size);
  const int cw = static_cast<int>(s * 0.52f);
  const int ch = static_cast<int>(std::lround(cw * 1.4f));
  // The ace of spades behind, the king of hearts in front: both suit
  // colours and a court card show what the theme looks like.
  const struct {
    int numberId;
    float x, y;
  } cards[] = {{0, s * 0.1f, s * 0.06f}, {50, s * 0.38f, s * 0.2f}};
  for (const auto& card : cards) {
    c.Shadow(CardShape(static_cast<float>(cw), static_cast<float>(ch)), WithAlpha(Rgb(0x000000), 0.35f),
             s * 0.02f, {card.x, card.y + s * 0.012f});
    c.DrawImage(DrawCardFace(themeId, card.numberId, cw), static_cast<int>(card.x), static_cast<int>(card.y));
  }
  return icon;
}

engine::Image DrawBackgroundIcon(int backgroundId, int size) {
  // Drawn at twice the size and averaged down, so fine texture stays calm.
  engine::Image icon = Resize(DrawBackground(backgroundId, size * 2), size, size);
  engine::Image out(size, size);
  Canvas c(out);
  const float s = static_cast<float>(size);
  Path tile;
  tile.AddRoundedRect(0, 0, s, s, s * 0.12f);
  c.SetClip(tile);
  c.DrawImage(icon, 0, 0);
  c.ClearClip();
  Path rim;
  rim.AddRoundedRect(s * 0.01f, s * 0.01f, s * 0.98f, s * 0.98f, s * 0.11f);
  c.Stroke(rim, WithAlpha(Rgb(0xFFFFFF), 0.45f), s * 0.012f);
  return out;
}

}  // namespace freecell::content
