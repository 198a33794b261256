#pragma once
// The gallery rendered headless at a few moments: right after start, mid
// animation with a burst, after dragging the card, in landscape, and the
// widgets page in both orientations.

#include <filesystem>
#include <string>
#include <vector>

namespace freecell::gallery {

// Writes the PNGs into `folder` (made if missing); returns their paths,
// empty when nothing could be rendered. `width` x `height` is the portrait
// window; landscape swaps them.
std::vector<std::string> WriteScreenshots(const std::filesystem::path& folder, int width = 1080, int height = 1920);

}  // namespace freecell::gallery
