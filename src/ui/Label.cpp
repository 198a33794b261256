/*
 * Creates text on a new child node and returns the view for the caller to keep or adjust. The two
 * public functions differ only in how they lay the node out, by position and size or stretched
 * over the parent; both then apply the style through the same helper.
 */
#include "ui/Label.h"

#include "engine/scene/Node.h"

namespace freecell::ui {

namespace {

engine::TextView& Style(engine::Node* node, const std::string& text, const LabelStyle& style) {
  auto& view = node->Add<engine::TextView>(text, style.FontSize, style.Color);
  view.SetBold(style.Bold);
  view.SetAlignment(style.Align);
  return view;
}

}  // namespace

engine::TextView& AddLabel(engine::Node* parent, const std::string& name, const std::string& text,
                           const LabelStyle& style, Vec2 position, Vec2 size) {
  engine::Node* node = parent->CreateChild(name);
  node->SetPosition(position);
  node->SetSizeDelta(size);
  return Style(node, text, style);
}

engine::TextView& AddCaption(engine::Node* parent, const std::string& text, const LabelStyle& style) {
  engine::Node* node = parent->CreateChild("Caption");
  node->Stretch();
  return Style(node, text, style);
}

}  // namespace freecell::ui
