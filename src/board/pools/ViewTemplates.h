#pragma once
// The node trees the pools copy: a card (shadow, face, its stacked card), a
// column (glow, label, where its first card lies, hit box) and a
// next-card-home marker. Sized for the designed portrait card; the screen
// resizes them to the card size of the shown layout.
#include <memory>

#include "base/Geometry.h"

namespace freecell::engine {
class Node;
}

namespace freecell::board {

struct BoardContext;

inline constexpr Vec2 kDesignCard{126, 176};

std::unique_ptr<engine::Node> MakeCardTemplate(BoardContext& context);
std::unique_ptr<engine::Node> MakePileTemplate(BoardContext& context);
std::unique_ptr<engine::Node> MakeMarkerTemplate(BoardContext& context);

}  // namespace freecell::board
