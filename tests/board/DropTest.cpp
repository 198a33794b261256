// Where a dropped card is offered first: the place under the pointer, then
// the places the card overlaps, nearest first.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/views/DropTargets.h"

namespace freecell::board::testing {
namespace {

constexpr int kSpades = 0, kClubs = 1, kHearts = 2;
using W = BoardWorld;

HitBox Box(HitTag tag, int id, Rect box, Vec2 position) { return {tag, id, box, position}; }

struct OrderCase {
  const char* what;
  Rect probe;
  Vec2 pointer;
  std::vector<int> expected;  // ids in the order offered
};

TEST(DropOrderTest, ThePlaceUnderThePointerComesFirstThenTheNearestOverlapped) {
  // A foundation (id 1) above an empty column (id 2) and a free cell (id 3) to the right.
  const std::vector<HitBox> boxes = {
      Box(HitTag::Foundation, 1, {0, 10, 4, 5}, {2, 12.5f}),
      Box(HitTag::Pile, 2, {0, 0, 4, 9}, {2, 9}),
      Box(HitTag::Slot, 3, {5, 10, 4, 5}, {7, 12.5f}),
  };
  const OrderCase cases[] = {
      {"held by its top edge over the foundation", {0, 6, 4, 5}, {2, 10.5f}, {1, 2}},
      {"the pointer over nothing: nearest overlapped first", {0, 6, 4, 5}, {4.5f, 10.5f}, {2, 1}},
      {"the pointer over a place the card does not reach", {0, 0, 4, 5}, {7, 12}, {3, 2}},
      {"over nothing at all", {20, 20, 4, 5}, {22, 22}, {}},
  };
  for (const OrderCase& c : cases) {
    std::vector<int> ids;
    for (const HitBox& h : DropOrder(boxes, c.probe, c.pointer)) ids.push_back(h.id);
    EXPECT_EQ(ids, c.expected) << c.what;
  }
}

TEST(BoardDropTest, ACardHeldByItsTopEdgeGoesToTheFoundationUnderThePointer) {
  BoardWorld w;
  // Column 0, right below foundation 0, is empty; the ace of hearts lies in column 3.
  w.DealDeck(W::Columns({{}, {W::Number(13, kSpades)}, {W::Number(13, kClubs)}, {W::Number(1, kHearts)}}));
  const int ace = 2;
  CardView* card = w.View(ace);
  const Rect face = card->GetNode().WorldBounds();
  const Vec2 grip{face.Center().x, face.MaxY() - face.height * 0.04f};  // just under the top edge
  const Rect foundation = w.Screen().GetFoundationView(0)->GetNode().WorldBounds();
  const Vec2 to{foundation.Center().x, foundation.y + foundation.height * 0.1f};  // its bottom strip
  w.h.PressPixel(w.Pixel(grip));
  for (int i = 1; i <= W::kDragFrames; ++i) {
    w.h.GetEngine().GetInput().PushPointerMove(w.Pixel(grip + (to - grip) * (static_cast<float>(i) / W::kDragFrames)));
    w.h.Frame();
  }
  w.h.Advance(W::kHoldSeconds);
  w.h.ReleasePixel(w.Pixel(to));
  w.h.Advance(W::kLandSeconds);
  EXPECT_EQ(w.Deck().FindCard(ace)->Location, CardLocation::InFoundation) << "not into the empty column below";
  w.ExpectViewsMatchModel("after the drop");
}

}  // namespace
}  // namespace freecell::board::testing
