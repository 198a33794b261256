/*
 * Paints the square table backgrounds. DrawBackground picks a painter by id: the felts and the
 * wood compute a colour for each pixel and write it with Put, while the gradient and the dusk sky
 * layer fills on a Canvas. Variation comes from noise with fixed seeds, so an id keeps its pattern
 * from run to run. The painters take the width for both directions, so the image must be square.
 */
#include "content/art/BackgroundArt.h"

#include <algorithm>
#include <cmath>

#include "content/raster/Canvas.h"
#include "content/raster/Noise.h"
#include "content/raster/Paint.h"

namespace freecell::content {
namespace {

// The added 0.5 rounds to nearest when the cast cuts the fraction: 99.6 becomes 100, and the top
// value 255.5 still gives 255.
std::uint8_t Clamp8(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Writes four bytes per pixel, row by row, with no bounds check, so x and y must lie inside the
// image.
void Put(engine::Image& img, int x, int y, float r, float g, float b) {
  std::uint8_t* p = &img.Bytes()[(static_cast<std::size_t>(y) * img.Width() + x) * 4];
  p[0] = Clamp8(r);
  p[1] = Clamp8(g);
  p[2] = Clamp8(b);
  p[3] = 255;
}

// Baize: a lit centre falling off to the rim, cloudy dye and fine fibres.
void Felt(engine::Image& img, Color centre, Color rim, std::uint32_t seed) {
  const int n = img.Width();
  const float inv = 1.0f / n;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float dx = x * inv - 0.5f, dy = y * inv - 0.45f;
      const float t = std::min(1.0f, std::sqrt(dx * dx + dy * dy) * 1.55f);
      // Smoothstep softens both ends of the falloff: at distance 0.5 from the lit point t is 0.775
      // and v about 0.87, and from about 0.65 on the rim colour holds.
      const float v = t * t * (3 - 2 * t);
      const float cloud = (FractalNoise(x * inv * 6, y * inv * 6, 3, seed) - 0.5f) * 0.10f;
      // Unlike the clouds, fibres follow whole pixels and not the image size; x / 2 gives two
      // neighbours the same value, for wider threads.
      const float fibre = (HashNoise(x, y, seed) - 0.5f) * 0.09f +
                          (HashNoise(x / 2, y, seed + 7) - 0.5f) * 0.05f;
      const float k = 1 + cloud + fibre;
      Put(img, x, y, (centre.r + (rim.r - centre.r) * v) * k, (centre.g + (rim.g - centre.g) * v) * k,
          (centre.b + (rim.b - centre.b) * v) * k);
    }
  }
}

void Wood(engine::Image& img) {
  const int n = img.Width();
  const float inv = 1.0f / n;
  const int planks = 5;
  const Color light = Rgb(0xA8703E), dark = Rgb(0x6E4322);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int plank = x * planks / n;
      // Position across the plank, from 0 to 1. With n = 1280 a plank is 256 pixels wide, so x =
      // 300 falls in plank 1 at 44 / 256, about 0.17.
      const float px = (x - plank * n / static_cast<float>(planks)) / (n / static_cast<float>(planks));
      const std::uint32_t seed = 40 + plank * 13;
      const float warp = FractalNoise(px * 2, y * inv * 1.5f, 3, seed) * 6;
      const float grain = 0.5f + 0.5f * std::sin((px * 9 + warp) * 2 * kPi);
      const float fine = HashNoise(x, y / 3, seed) * 0.06f;
      float tone = 0.35f + 0.45f * grain * grain + fine + (plank % 2) * 0.06f;
      // Seams between planks, and a soft light from above.
      const float seam = std::min(px, 1 - px) * n / planks;
      // `seam` is in pixels, so joints keep their width at any image size. The tone drops to 45%
      // at the very edge and is 72.5% at 1.5 pixels.
      if (seam < 3) tone *= 0.45f + 0.55f * seam / 3;
      const float dy = y * inv - 0.4f, dx = x * inv - 0.5f;
      const float light01 = 1.08f - 0.5f * std::min(1.0f, dx * dx + dy * dy);
      const Color c = Mix(dark, light, std::clamp(tone, 0.0f, 1.0f));
      Put(img, x, y, c.r * light01, c.g * light01, c.b * light01);
    }
  }
}

void Gradient(engine::Image& img) {
  Canvas canvas(img);
  const float n = static_cast<float>(img.Width());
  canvas.FillAll(Paint::Linear({0, 0}, {n, n},
                               {{0, Rgb(0x1E3C72)}, {0.55f, Rgb(0x2A5298)}, {1, Rgb(0x5B3E96)}}));
  // Soft discs of light, as out-of-focus highlights.
  for (int i = 0; i < 14; ++i) {
    // The second argument differs for x, y, radius and opacity, so that one disc's values are
    // drawn separately.
    const float x = HashNoise(i, 1, 77) * n, y = HashNoise(i, 2, 77) * n;
    const float r = n * (0.04f + 0.09f * HashNoise(i, 3, 77));
    Path disc;
    disc.AddCircle(x, y, r);
    canvas.Shadow(disc, WithAlpha(Rgb(0xFFFFFF), 0.05f + 0.05f * HashNoise(i, 4, 77)), r * 0.3f);
  }
}

void Dark(engine::Image& img) {
  Felt(img, Rgb(0x2B313C), Rgb(0x12151B), 91);
}

void Dusk(engine::Image& img) {
  Canvas canvas(img);
  const float n = static_cast<float>(img.Width());
  canvas.FillAll(Paint::Vertical(0, n, Rgb(0x1A1038), Rgb(0xB0507A)));
  canvas.FillAll(Paint::Linear({0, n * 0.45f}, {0, n},
                               {{0, WithAlpha(Rgb(0x3A1C5C), 0)}, {0.8f, WithAlpha(Rgb(0xF09060), 0.55f)}, {1, WithAlpha(Rgb(0xF6B070), 0.7f)}}));
  Path stars;
  for (int i = 0; i < 160; ++i) {
    // The 0.6 keeps the stars in the upper sky, above the hills with their base lines at 0.8 and
    // 0.86 of the height.
    const float x = HashNoise(i, 5, 11) * n, y = HashNoise(i, 6, 11) * n * 0.6f;
    stars.AddCircle(x, y, n * (0.0008f + 0.0016f * HashNoise(i, 7, 11)));
  }
  canvas.Fill(stars, WithAlpha(Rgb(0xFFF4E8), 0.75f));
  // Two ranges of hills, the nearer one darker.
  for (int layer = 0; layer < 2; ++layer) {
    Path hills;
    hills.MoveTo({0, n});
    const float base = n * (layer ? 0.86f : 0.8f);
    for (int i = 0; i <= 64; ++i) {
      const float x = n * i / 64.0f;
      const float y = base - n * 0.06f * FractalNoise(i / 9.0f, 0.5f, 3, 200 + layer);
      hills.LineTo({x, y});
    }
    // Goes down to the bottom right corner and closes along the lower edge, turning the ridge line
    // into an area to fill.
    hills.LineTo({n, n});
    hills.Close();
    canvas.Fill(hills.Oriented(), layer ? Rgb(0x1E0F2E) : Rgb(0x3A1F4E));
  }
}

}  // namespace

engine::Image DrawBackground(int id, int size) {
  engine::Image img(size, size, {0, 0, 0, 255});
  switch (id) {
    case 1: Felt(img, Rgb(0x2C6FB8), Rgb(0x123C6E), 21); break;
    case 2: Felt(img, Rgb(0xA8303C), Rgb(0x5C1219), 31); break;
    case 3: Dark(img); break;
    case 4: Wood(img); break;
    case 5: Gradient(img); break;
    case 6: Felt(img, Rgb(0x167A78), Rgb(0x07403F), 61); break;
    case 7: Dusk(img); break;
    default: Felt(img, Rgb(0x2E9A58), Rgb(0x0F5A30), 11); break;
  }
  return img;
}

}  // namespace freecell::content
