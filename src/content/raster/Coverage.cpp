/*
 * Turns closed contours into a coverage mask and softens such masks. For each edge, AccumulateLine
 * stores only how coverage changes from column to column; once the contours are in, Rasterize sums
 * along each row to get the coverage itself. The buffer means nothing before that sum, and only a
 * closed outline brings it back to zero past its right side. Blur then works in place on a
 * finished mask.
 */
#include "content/raster/Coverage.h"

#include <algorithm>
#include <cmath>

namespace freecell::content {
namespace {

// Adds the signed area a line from p0 to p1 sweeps to the accumulation rows.
void AccumulateLine(std::vector<float>& acc, int w, int h, Vec2 p0, Vec2 p1) {
  if (p0.y == p1.y) return;
  float dir = 1;
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1;
  }
  const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  float x = p0.x;
  // Skips the part above the mask by sliding x along the slope to y = 0.
  if (p0.y < 0) x -= p0.y * dxdy;
  const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
  const int yEnd = std::min(h, static_cast<int>(std::ceil(p1.y)));
  // Two spare columns: an edge clamped to x = w still writes row[w + 1].
  const int stride = w + 2;
  for (int y = yStart; y < yEnd; ++y) {
    float* row = &acc[static_cast<std::size_t>(y) * stride];
    const float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
    const float xnext = x + dxdy * dy;
    const float d = dy * dir;
    // Clamping keeps the covered area right: what lies left of the mask
    // counts fully from column 0 on, what lies right of it never shows.
    float xa = std::clamp(std::min(x, xnext), 0.0f, static_cast<float>(w));
    float xb = std::clamp(std::max(x, xnext), 0.0f, static_cast<float>(w));
    const float xaFloor = std::floor(xa);
    const int xai = static_cast<int>(xaFloor);
    const float xbCeil = std::ceil(xb);
    const int xbi = static_cast<int>(xbCeil);
    // Within one column the change splits between it and the next. A full-height edge at x = 2.25
    // adds 0.75 to row[2] and 0.25 to row[3], which sum to 0.75, then 1.
    if (xbi <= xai + 1) {
      const float xmf = 0.5f * (xa + xb) - xaFloor;
      row[xai] += d - d * xmf;
      row[xai + 1] += d * xmf;
    } else {
      // xb exceeds xa here, so s is finite. From 0.5 to 2.5 with d = 1, the row gains 0.0625,
      // 0.4375, 0.4375, 0.0625.
      const float s = 1.0f / (xb - xa);
      const float xaf = xa - xaFloor;
      const float a0 = 0.5f * s * (1 - xaf) * (1 - xaf);
      const float xbf = xb - xbCeil + 1;
      const float am = 0.5f * s * xbf * xbf;
      row[xai] += d * a0;
      if (xbi == xai + 2) {
        row[xai + 1] += d * (1 - a0 - am);
      } else {
        const float a1 = s * (1.5f - xaf);
        row[xai + 1] += d * (a1 - a0);
        for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += d * s;
        const float a2 = a1 + (xbi - xai - 3) * s;
        row[xbi - 1] += d * (1 - a2 - am);
      }
      row[xbi] += d * am;
    }
    x = xnext;
  }
}

// Slides a window of 2r + 1 values, taking in one and dropping one per step. Results wait in tmp,
// which needs room for len values, because the window still reads old ones behind it. Outside
// counts as zero: 0, 3, 0 with r = 1 becomes 1, 1, 1.
void BoxPass(std::vector<float>& data, std::vector<float>& tmp, int w, int h, int r, bool horizontal) {
  const int len = horizontal ? w : h;
  const int lines = horizontal ? h : w;
  const float inv = 1.0f / (2 * r + 1);
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> float& {
      return horizontal ? data[static_cast<std::size_t>(line) * w + i]
                        : data[static_cast<std::size_t>(i) * w + line];
    };
    auto get = [&](int i) { return (i < 0 || i >= len) ? 0.0f : at(i); };
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += get(i);
    for (int i = 0; i < len; ++i) {
      tmp[i] = sum * inv;
      sum += get(i + r + 1) - get(i - r);
    }
    for (int i = 0; i < len; ++i) at(i) = tmp[i];
  }
}

}  // namespace

Mask Rasterize(const std::vector<Contour>& contours, int limitW, int limitH, int margin) {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Contour& c : contours) {
    for (Vec2 p : c.points) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  Mask mask;
  if (minX > maxX) return mask;
  mask.x0 = std::max(0, static_cast<int>(std::floor(minX)) - margin);
  mask.y0 = std::max(0, static_cast<int>(std::floor(minY)) - margin);
  const int x1 = std::min(limitW, static_cast<int>(std::ceil(maxX)) + 1 + margin);
  const int y1 = std::min(limitH, static_cast<int>(std::ceil(maxY)) + 1 + margin);
  mask.width = x1 - mask.x0;
  mask.height = y1 - mask.y0;
  // Sizes of zero or less mean nothing lies within the limits; a fresh mask hides them.
  if (mask.Empty()) return {};

  const int w = mask.width, h = mask.height;
  std::vector<float> acc(static_cast<std::size_t>(w + 2) * h, 0.0f);
  const Vec2 origin{static_cast<float>(mask.x0), static_cast<float>(mask.y0)};
  for (const Contour& c : contours) {
    const std::size_t n = c.points.size();
    if (n < 2) continue;
    for (std::size_t i = 0; i < n; ++i) {
      AccumulateLine(acc, w, h, c.points[i] - origin, c.points[(i + 1) % n] - origin);
    }
  }
  mask.alpha.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    float sum = 0;
    const float* row = &acc[static_cast<std::size_t>(y) * (w + 2)];
    float* out = &mask.alpha[static_cast<std::size_t>(y) * w];
    for (int x = 0; x < w; ++x) {
      sum += row[x];
      // fabs makes either winding direction fill; opposite windings have already cancelled in the
      // sum.
      out[x] = std::min(1.0f, std::fabs(sum));
    }
  }
  return mask;
}

// Radius 8 gives r = 5, so coverage spreads up to 15 pixels; without that much margin the soft
// edge is cut off.
void Blur(Mask& mask, float radius) {
  if (mask.Empty() || radius < 0.5f) return;
  // Three passes of a box of half-width r give a Gaussian of sigma ~ r.
  const int r = std::max(1, static_cast<int>(std::lround(radius / 1.6f)));
  std::vector<float> tmp(static_cast<std::size_t>(std::max(mask.width, mask.height)));
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(mask.alpha, tmp, mask.width, mask.height, r, true);
    BoxPass(mask.alpha, tmp, mask.width, mask.height, r, false);
  }
}

}  // namespace freecell::content
