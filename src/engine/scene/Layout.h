#pragma once
// Layout groups place a node's active children once a frame, before drawing
// (and when Scene::UpdateLayout is called). Children carrying a
// LayoutIgnore component are left where they are (markers, effects).
//
// A card's stacked child is a one-cell grid whose top padding is the card
// spacing:
//   auto& grid = card->Add<GridLayout>();
//   grid.SetCellSize({126, 176});
//   grid.SetChildAlignment(ChildAlignment::UpperCenter);
//   grid.SetPaddingTop(60);   // tween it with tweens.To(...) to animate

#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace freecell::engine {

class Node;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Marks a child the layout group of its parent leaves alone.
class LayoutIgnore final : public Component {};

class LayoutGroup : public Component {
 public:
  const Padding& GetPadding() const { return padding_; }
  void SetPadding(Padding padding) { padding_ = padding; }
  float PaddingTop() const { return padding_.top; }
  void SetPaddingTop(float top) { padding_.top = top; }
  ChildAlignment GetChildAlignment() const { return alignment_; }
  void SetChildAlignment(ChildAlignment alignment) { alignment_ = alignment; }

  // Lays the children out now.
  void Arrange() { ArrangeChildren(); }

 protected:
  std::vector<Node*> LaidOutChildren() const;
  // The rectangle inside the padding, in the node's space.
  Rect Inner() const;
  // Places `child` so that its rectangle is `rect` (the parent's space).
  static void Place(Node& child, const Rect& rect);
  float HorizontalShare() const;  // 0 left, 0.5 centre, 1 right
  float VerticalShare() const;    // 0 bottom, 0.5 middle, 1 top

  Padding padding_;
  ChildAlignment alignment_ = ChildAlignment::UpperLeft;
};

// Children top to bottom.
class VerticalLayout final : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Size the children to the group's width / share the height among them.
  void SetControlChildSize(bool width, bool height) {
    controlWidth_ = width;
    controlHeight_ = height;
  }
  // Spread the children over the whole height (each gets an equal slot).
  void SetForceExpandHeight(bool expand) { expandHeight_ = expand; }
  bool ForceExpandHeight() const { return expandHeight_; }

 protected:
  void ArrangeChildren() override;

 private:
  float spacing_ = 0;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandHeight_ = false;
};

// Children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumns, FixedRows };

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
  void SetConstraint(Constraint constraint, int count = 1) {
    constraint_ = constraint;
    count_ = count < 1 ? 1 : count;
  }

 protected:
  void ArrangeChildren() override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{};
  Constraint constraint_ = Constraint::Flexible;
  int count_ = 1;
};

}  // namespace freecell::engine
