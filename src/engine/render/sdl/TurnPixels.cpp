#include "engine/render/sdl/TurnPixels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace freecell::engine::sdl {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kOne = 65536.0;  // fixed point: 16 bits of fraction

// std::llround, inline: the library call was a good part of a row's cost.
std::int64_t Round(double x) {
  return x >= 0 ? static_cast<std::int64_t>(x + 0.5) : -static_cast<std::int64_t>(0.5 - x);
}

// The x in [0, count) for which lo <= start + x * step < hi, as [first, end);
// `perStep` is 1 / step (the rows of a box share it).
std::pair<int, int> SpanInside(double start, double step, double perStep, double lo, double hi, int count) {
  double first = 0, end = count;
  if (std::abs(step) < 1e-9) {
    if (start < lo || start >= hi) return {0, 0};
  } else if (step > 0) {
    first = std::ceil((lo - start) * perStep);
    end = std::ceil((hi - start) * perStep);
  } else {
    first = std::floor((hi - start) * perStep) + 1;
    end = std::floor((lo - start) * perStep) + 1;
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

TurnWalk::TurnWalk(int w, int h, float targetW, float targetH, double angle, TurnBox box, bool mirrored)
    : w_(w), h_(h), box_(box), targetW_(targetW), targetH_(targetH) {
  const double radians = angle * kPi / 180.0;
  cs_ = std::cos(radians);
  sn_ = std::sin(radians);
  sx_ = w / targetW_;
  sy_ = h / targetH_;
  // Mirrored, the part's u runs against the box's turned x.
  mirror_ = mirrored ? -1.0 : 1.0;
  // Texels per step along a row of the box (y down, the angle clockwise).
  du_ = mirror_ * cs_ * sx_;
  dv_ = -sn_ * sy_;
  perDu_ = std::abs(du_) < 1e-9 ? 0.0 : 1.0 / du_;
  perDv_ = std::abs(dv_) < 1e-9 ? 0.0 : 1.0 / dv_;
  stepU_ = Round(du_ * kOne);
  stepV_ = Round(dv_ * kOne);
}

TurnRow TurnWalk::Row(int y) const {
  const double dx0 = 0.5 - box_.w / 2.0;
  const double dy = y + 0.5 - box_.h / 2.0;
  // Back into the upright picture, in texels, at x = 0.
  const double u0 = (mirror_ * (dx0 * cs_ + dy * sn_) + targetW_ / 2.0) * sx_;
  const double v0 = (-dx0 * sn_ + dy * cs_ + targetH_ / 2.0) * sy_;
  const auto [ua, ub] = SpanInside(u0, du_, perDu_, 0.0, w_, box_.w);
  const auto [va, vb] = SpanInside(v0, dv_, perDv_, 0.0, h_, box_.w);
  TurnRow row;
  row.first = std::max(ua, va);
  row.end = std::max(row.first, std::min(ub, vb));
  row.u = Round((u0 + row.first * du_) * kOne);
  row.v = Round((v0 + row.first * dv_) * kOne);
  // Rounding keeps every step within a hundredth of a texel of the part,
  // well inside its border; a row that would leave it is left out.
  if (row.end > row.first) {
    const std::int64_t steps = row.end - 1 - row.first;
    if (!InPadding(row.u, w_) || !InPadding(row.v, h_) || !InPadding(row.u + steps * stepU_, w_) ||
        !InPadding(row.v + steps * stepV_, h_)) {
      row.end = row.first;
    }
  }
  return row;
}

void TurnPadded(const std::vector<std::uint32_t>& padded, int w, int h, float targetW, float targetH, double angle,
                std::uint32_t* out, int outPitch, TurnBox box, bool mirrored) {
  const int pitch = w + 2;
  const std::uint32_t* origin = padded.data() + pitch + 1;
  const TurnWalk walk(w, h, targetW, targetH, angle, box, mirrored);
  const std::int64_t stepU = walk.StepU(), stepV = walk.StepV();
  for (int y = 0; y < box.h; ++y) {
    std::uint32_t* row = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(outPitch);
    const TurnRow r = walk.Row(y);
    std::fill(row, row + r.first, 0u);
    std::int64_t u = r.u, v = r.v;
    for (int x = r.first; x < r.end; ++x, u += stepU, v += stepV) {
      row[x] = origin[(v >> 16) * pitch + (u >> 16)];
    }
    std::fill(row + r.end, row + box.w, 0u);
  }
}

}  // namespace freecell::engine::sdl
