/*
 * Checks where layout components put child nodes, by comparing world rectangles after a layout
 * pass. A test builds a small tree under the scene root, sets up a vertical or grid layout, and
 * then calls UpdateLayout or runs a frame. Rectangles are read only after that pass, because
 * positions change there and not when a setter is called. Rectangles are x, y, width, height from
 * the lower-left corner with y pointing up, so a stack grows towards smaller y.
 */
#include "engine/scene/Layout.h"

#include "LoopFixture.h"

namespace freecell::engine {
namespace {

class LayoutTest : public LoopTest {
 protected:
  // A 400 x 1000 group centred on the origin: top edge at y = 500.
  Node* MakeGroup() {
    // Takes the default position, anchor and pivot, which centre it on the root, so its left edge
    // is at x = -200 and its right edge at 200.
    Node* group = Root().CreateChild("Group");
    group->SetSize({400, 1000});
    return group;
  }
  Node* AddChild(Node* parent, Vec2 size) {
    Node* child = parent->CreateChild("Child" + std::to_string(parent->ChildCount()));
    child->SetSize(size);
    return child;
  }
  // The child's rectangle in world units (the root is unscaled).
  static Rect Box(const Node* node) { return node->WorldBounds(); }
};

// The hidden child takes neither a slot nor a gap. The left padding of 10 gives x = -200 + 10 =
// -190. The top padding of 20 puts a's top at 480 and its bottom at 430; b ends at 430 - 22 - 80 =
// 328, and c at 328 - 22 - 40 = 266.
TEST_F(LayoutTest, VerticalStacksFromTheTopWithSpacingAndPadding) {
  Node* group = MakeGroup();
  auto& layout = group->Add<VerticalLayout>();
  layout.SetPadding({10, 0, 20, 0});
  layout.SetSpacing(22);
  Node* a = AddChild(group, {100, 50});
  Node* b = AddChild(group, {120, 80});
  Node* hidden = AddChild(group, {10, 10});
  hidden->SetActive(false);
  Node* c = AddChild(group, {60, 40});
  loop_.GetScene().UpdateLayout();
  EXPECT_EQ(Box(a), (Rect{-190, 430, 100, 50}));
  EXPECT_EQ(Box(b), (Rect{-190, 328, 120, 80}));
  EXPECT_EQ(Box(c), (Rect{-190, 266, 60, 40}));
}

struct AlignmentCase {
  ChildAlignment alignment;
  Rect expected;  // the one child's box
};

class VerticalAlignmentTest : public LayoutTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(VerticalAlignmentTest, SingleChildFollowsTheAlignment) {
  Node* group = MakeGroup();
  group->Add<VerticalLayout>().SetChildAlignment(GetParam().alignment);
  Node* child = AddChild(group, {100, 50});
  loop_.GetScene().UpdateLayout();
  EXPECT_EQ(Box(child), GetParam().expected);
}

// The group spans -200..200 by -500..500. A right-aligned child of width 100 starts at 200 - 100 =
// 100, an upper one has its bottom at 500 - 50 = 450, and a lower one rests on -500.
INSTANTIATE_TEST_SUITE_P(Alignments, VerticalAlignmentTest,
                         ::testing::Values(AlignmentCase{ChildAlignment::UpperLeft, {-200, 450, 100, 50}},
                                           AlignmentCase{ChildAlignment::UpperRight, {100, 450, 100, 50}},
                                           AlignmentCase{ChildAlignment::MiddleCenter, {-50, -25, 100, 50}},
                                           AlignmentCase{ChildAlignment::LowerCenter, {-50, -500, 100, 50}}));

TEST_F(LayoutTest, ForceExpandSpreadsChildrenOverTheHeight) {
  Node* group = MakeGroup();
  auto& layout = group->Add<VerticalLayout>();
  layout.SetForceExpandHeight(true);
  // Width is controlled and height is not, so the children widen from 100 to 400 but stay 100 high
  // inside their 500-unit slots. The second slot starts at y = 0, which puts b's bottom at -100.
  layout.SetControlChildSize(true, false);
  Node* a = AddChild(group, {100, 100});
  Node* b = AddChild(group, {100, 100});
  loop_.GetScene().UpdateLayout();
  // Two equal 500-unit slots; each child sits at the top of its own and
  // takes the group's width.
  EXPECT_EQ(Box(a), (Rect{-200, 400, 400, 100}));
  EXPECT_EQ(Box(b), (Rect{-200, -100, 400, 100}));
}

TEST_F(LayoutTest, CardStackedChildSitsTheTopPaddingBelowItsParent) {
  // Each card lays out the card on it: a one-cell grid with a top padding.
  const Vec2 cardSize{126, 176};
  Node* column = Root().CreateChild("Column");
  column->SetSize(cardSize);
  Node* previous = column;
  std::vector<Node*> cards;
  for (int i = 0; i < 3; ++i) {
    // The grid goes on the parent, not on the new card, so cards[0] holds the grid that places
    // cards[1]. The column's own grid has no top padding, which leaves the first card level with
    // the column.
    auto& grid = previous->Add<GridLayout>();
    grid.SetCellSize(cardSize);
    grid.SetChildAlignment(ChildAlignment::UpperCenter);
    grid.SetPaddingTop(i == 0 ? 0 : 60);
    Node* card = previous->CreateChild("Card" + std::to_string(i));
    cards.push_back(card);
    previous = card;
  }
  // The last card carries a marker the layout must leave alone.
  Node* marker = cards.back()->CreateChild("Marker");
  marker->Add<LayoutIgnore>();
  marker->SetPosition({0, 300});
  cards.back()->Add<GridLayout>().SetCellSize(cardSize);

  loop_.GetScene().UpdateLayout();
  const float top = column->WorldBounds().Max().y;
  EXPECT_FLOAT_EQ(Box(cards[0]).Max().y, top);
  EXPECT_FLOAT_EQ(Box(cards[1]).Max().y, top - 60);
  EXPECT_FLOAT_EQ(Box(cards[2]).Max().y, top - 120);
  EXPECT_FLOAT_EQ(Box(cards[2]).width, 126.0f);
  EXPECT_FLOAT_EQ(Box(cards[2]).Center().x, 0.0f);
  EXPECT_EQ(marker->Position(), (Vec2{0, 300}));

  // Changing one card's padding moves every card on it.
  cards[0]->Get<GridLayout>()->SetPaddingTop(44);
  loop_.GetScene().UpdateLayout();
  // Only the step from card 0 to card 1 shrank: 44 + 60 = 104.
  EXPECT_FLOAT_EQ(Box(cards[2]).Max().y, top - 104);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
  Node* group = MakeGroup();
  auto& grid = group->Add<GridLayout>();
  grid.SetCellSize({100, 100});
  grid.SetSpacing({50, 10});
  std::vector<Node*> items;
  for (int i = 0; i < 5; ++i) items.push_back(AddChild(group, {1, 1}));
  loop_.GetScene().UpdateLayout();
  // 400 wide fits (400 + 50) / 150 = 3 columns.
  EXPECT_EQ(Box(items[0]), (Rect{-200, 400, 100, 100}));
  EXPECT_EQ(Box(items[2]), (Rect{100, 400, 100, 100}));
  // Item 3 opens the second row, one cell and one gap down: its top is 500 - 110 = 390 and its
  // bottom 290. The 1 x 1 size the children came with gives way to the cell size.
  EXPECT_EQ(Box(items[3]), (Rect{-200, 290, 100, 100}));
  grid.SetConstraint(GridLayout::Constraint::FixedColumns, 2);
  loop_.GetScene().UpdateLayout();
  // With two columns item 4 is the first of the third row, so its bottom is 500 - 2 * 110 - 100 =
  // 180.
  EXPECT_EQ(Box(items[4]), (Rect{-200, 180, 100, 100}));
}

TEST_F(LayoutTest, LayoutRunsEveryFrameBeforeDrawing) {
  Node* group = MakeGroup();
  group->Add<VerticalLayout>();
  Node* a = AddChild(group, {100, 50});
  Step(0.01f);
  EXPECT_FLOAT_EQ(Box(a).Max().y, 500.0f);
  // The new first child takes the top 50 units and pushes a's top from 500 to 450, with no
  // explicit layout call.
  AddChild(group, {100, 50})->SetAsFirstSibling();
  Step(0.01f);
  EXPECT_FLOAT_EQ(Box(a).Max().y, 450.0f);
}

}  // namespace
}  // namespace freecell::engine
