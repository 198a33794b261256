#pragma once
// Repeatable noise for textures (felt fibres, wood grain): the same inputs
// give the same picture on every machine, so cached content stays valid.

#include <cstdint>

namespace freecell::content {

// A hash of integer coordinates to 0..1.
float HashNoise(int x, int y, std::uint32_t seed);
// Smoothly interpolated value noise, about one feature per unit.
float ValueNoise(float x, float y, std::uint32_t seed);
// Octaves of value noise, 0..1.
float FractalNoise(float x, float y, int octaves, std::uint32_t seed);

}  // namespace freecell::content
