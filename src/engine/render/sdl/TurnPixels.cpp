#include "engine/render/sdl/TurnPixels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace freecell::engine::sdl {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kOne = 65536.0;  // fixed point: 16 bits of fraction

// The x in [0, count) for which lo <= start + x * step < hi, as [first, end).
std::pair<int, int> SpanInside(double start, double step, double lo, double hi, int count) {
  double first = 0, end = count;
  if (std::abs(step) < 1e-9) {
    if (start < lo || start >= hi) return {0, 0};
  } else if (step > 0) {
    first = std::ceil((lo - start) / step);
    end = std::ceil((hi - start) / step);
  } else {
    first = std::floor((hi - start) / step) + 1;
    end = std::floor((lo - start) / step) + 1;
  }
  const int a = static_cast<int>(std::clamp(first, 0.0, static_cast<double>(count)));
  const int b = static_cast<int>(std::clamp(end, 0.0, static_cast<double>(count)));
  return {a, std::max(a, b)};
}

bool InPadding(std::int64_t fixed, int size) {
  const std::int64_t texel = fixed >> 16;
  return texel >= -1 && texel <= size;
}

}  // namespace

TurnBox BoxAround(float w, float h, double angle) {
  const double radians = angle * kPi / 180.0;
  const double cs = std::abs(std::cos(radians)), sn = std::abs(std::sin(radians));
  // A quarter turn's cosine is not quite 0: a hair over a whole pixel is that pixel.
  constexpr double kHair = 1e-6;
  return {static_cast<int>(std::ceil(w * cs + h * sn - kHair)), static_cast<int>(std::ceil(w * sn + h * cs - kHair))};
}

void CutPadded(const std::uint32_t* page, int pageWidth, int x, int y, int w, int h,
               std::vector<std::uint32_t>& padded) {
  const int pitch = w + 2;
  padded.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h + 2));
  for (int row = -1; row <= h; ++row) {
    const int from = std::clamp(row, 0, h - 1);
    const std::uint32_t* in = page + static_cast<std::size_t>(y + from) * static_cast<std::size_t>(pageWidth) + x;
    std::uint32_t* out = padded.data() + static_cast<std::size_t>(row + 1) * static_cast<std::size_t>(pitch);
    out[0] = in[0];
    std::copy(in, in + w, out + 1);
    out[w + 1] = in[w - 1];
  }
}

void TurnPadded(const std::vector<std::uint32_t>& padded, int w, int h, float targetW, float targetH, double angle,
                std::uint32_t* out, int outPitch, TurnBox box) {
  const int pitch = w + 2;
  const std::uint32_t* origin = padded.data() + pitch + 1;
  const double radians = angle * kPi / 180.0;
  const double cs = std::cos(radians), sn = std::sin(radians);
  const double sx = w / static_cast<double>(targetW), sy = h / static_cast<double>(targetH);
  // Texels per step along a row of the box (y down, the angle clockwise).
  const double du = cs * sx, dv = -sn * sy;
  const auto stepU = static_cast<std::int64_t>(std::llround(du * kOne));
  const auto stepV = static_cast<std::int64_t>(std::llround(dv * kOne));
  const double dx0 = 0.5 - box.w / 2.0;
  for (int y = 0; y < box.h; ++y) {
    std::uint32_t* row = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(outPitch);
    const double dy = y + 0.5 - box.h / 2.0;
    // Back into the upright picture, in texels, at x = 0.
    const double u0 = (dx0 * cs + dy * sn + targetW / 2.0) * sx;
    const double v0 = (-dx0 * sn + dy * cs + targetH / 2.0) * sy;
    const auto [ua, ub] = SpanInside(u0, du, 0.0, w, box.w);
    const auto [va, vb] = SpanInside(v0, dv, 0.0, h, box.w);
    const int first = std::max(ua, va);
    int end = std::max(first, std::min(ub, vb));
    std::int64_t u = std::llround((u0 + first * du) * kOne), v = std::llround((v0 + first * dv) * kOne);
    // Rounding keeps every step within a hundredth of a texel of the part,
    // well inside its border; a row that would leave it is left out.
    if (end > first) {
      const std::int64_t steps = end - 1 - first;
      if (!InPadding(u, w) || !InPadding(v, h) || !InPadding(u + steps * stepU, w) ||
          !InPadding(v + steps * stepV, h)) {
        end = first;
      }
    }
    std::fill(row, row + first, 0u);
    for (int x = first; x < end; ++x, u += stepU, v += stepV) {
      row[x] = origin[(v >> 16) * pitch + (u >> 16)];
    }
    std::fill(row + end, row + box.w, 0u);
  }
}

}  // namespace freecell::engine::sdl
