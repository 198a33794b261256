#pragma once
// A text on a node of its own: the kit's captions, titles and numbers.

#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/TextView.h"

namespace freecell::engine {
class Node;
}

namespace freecell::ui {

struct LabelStyle {
  float FontSize = 44.0f;
  engine::Color Color = engine::Color::Black();
  bool Bold = false;
  engine::TextAlign Align = engine::TextAlign::Center;
};

// A child of `parent` of `size` at `position` (layout units).
engine::TextView& AddLabel(engine::Node* parent, const std::string& name, const std::string& text,
                           const LabelStyle& style, engine::Vec2 position = {}, engine::Vec2 size = {0, 0});
// The same, stretched over the parent (captions).
engine::TextView& AddCaption(engine::Node* parent, const std::string& text, const LabelStyle& style);

}  // namespace freecell::ui
