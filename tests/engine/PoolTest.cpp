/*
 * Checks an object pool that hands out prewarmed nodes and takes them back under an inactive
 * holder. The fixture registers one template with three instances, and the tests follow them
 * through Take and Give by counts, parents and active state.
 */
#include "engine/scene/Pool.h"

#include "LoopFixture.h"
#include "testing/LogCapture.h"

namespace freecell::engine {
namespace {

class Marker : public Component {};

class PoolTest : public LoopTest {
 protected:
  // Root comes from the base fixture, which is complete by now. Register runs the factory three
  // times up front, so each test starts with 3 free instances.
  PoolTest() : pool_(Root().CreateChild("Pool")) {
    card_ = pool_.Register("CardView", [] {
      auto node = std::make_unique<Node>("Card");
      node->Add<Marker>();
      return node;
    }, 3);
    anchor_ = Root().CreateChild("Column");
  }
  Pool pool_;
  PoolTemplate card_;
  Node* anchor_;
};

TEST_F(PoolTest, PrewarmedInstancesWaitInactiveUnderTheHolder) {
  EXPECT_EQ(pool_.FreeCount(card_), 3u);
  EXPECT_EQ(pool_.Holder()->ChildCount(), 3u);
  EXPECT_FALSE(pool_.Holder()->Child(0)->ActiveInTree());
}

TEST_F(PoolTest, TakeAttachesUnderTheAnchorAtTheOriginAndGiveTakesItBack) {
  Node* card = pool_.Take(card_, anchor_);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Parent(), anchor_);
  EXPECT_EQ(card->Position(), (Vec2{0, 0}));
  EXPECT_TRUE(card->ActiveInTree());
  EXPECT_NE(card->Get<Marker>(), nullptr);
  EXPECT_EQ(pool_.InUseCount(card_), 1u);

  card->SetPosition({50, 50});
  pool_.Give(card);
  EXPECT_EQ(card->Parent(), pool_.Holder());
  EXPECT_FALSE(card->ActiveInTree());
  EXPECT_EQ(pool_.FreeCount(card_), 3u);
  pool_.Give(card);  // twice is harmless
  EXPECT_EQ(pool_.FreeCount(card_), 3u);

  // Two other instances are free as well, so this needs the one given back last to go out first.
  // Its position of (50, 50) must not survive the round trip.
  EXPECT_EQ(pool_.Take(card_, anchor_), card);  // the same instance comes back
  EXPECT_EQ(card->Position(), (Vec2{0, 0}));
}

TEST_F(PoolTest, RunningOutDuringPlayIsReported) {
  // Marks the end of prewarming; instances made after this call are counted separately.
  pool_.MarkPlaying();
  LogCapture log;
  for (int i = 0; i < 4; ++i) pool_.Take(card_, anchor_);
  EXPECT_EQ(pool_.CreatedWhilePlaying(), 1u);
  // Three prewarmed plus one made for the fourth Take.
  EXPECT_EQ(pool_.CreatedCount(card_), 4u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ran out"));
}

TEST_F(PoolTest, NodesFromElsewhereAreRefused) {
  LogCapture log;
  Node* stranger = Root().CreateChild("Stranger");
  pool_.Give(stranger);
  EXPECT_EQ(stranger->Parent(), &Root());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not made by this pool"));
}

}  // namespace
}  // namespace freecell::engine
