#pragma once
// A text on a node of its own: the kit's captions, titles and numbers.

#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/scene/TextView.h"

namespace freecell::engine {
class Node;
}

namespace freecell::ui {

struct LabelStyle {
  float FontSize = 44.0f;
  freecell::Color Color = freecell::Color::Black();
  bool Bold = false;
  engine::TextAlign Align = engine::TextAlign::Center;
};

// A child of `parent` of `size` at `position` (layout units).
engine::TextView& AddLabel(engine::Node* parent, const std::string& name, const std::string& text,
                           const LabelStyle& style, Vec2 position = {}, Vec2 size = {0, 0});
// The same, stretched over the parent (captions).
engine::TextView& AddCaption(engine::Node* parent, const std::string& text, const LabelStyle& style);

}  // namespace freecell::ui
