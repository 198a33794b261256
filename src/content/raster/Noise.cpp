/*
 * Hashes lattice points, blends the four around a position, and stacks such layers at rising
 * frequency and falling strength.
 */
#include "content/raster/Noise.h"

#include <cmath>

namespace freecell::content {

// Unsigned arithmetic wraps by definition, so negative coordinates are fine; 24 bits fit a float
// exactly.
float HashNoise(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
  // floor, not truncation, keeps tx in 0..1 for negative x: -0.25 gives cell -1 and tx 0.75.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = HashNoise(ix, iy, seed), b = HashNoise(ix + 1, iy, seed);
  const float c = HashNoise(ix, iy + 1, seed), d = HashNoise(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float FractalNoise(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0, amp = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + i * 101u) * amp;
    norm += amp;
    amp *= 0.5f;
    x *= 2.03f;
    y *= 2.03f;
  }
  // Dividing by the summed weights (1.75 for three octaves) keeps the range; octaves must be at
  // least 1.
  return sum / norm;
}

}  // namespace freecell::content
