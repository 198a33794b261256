// Renders the engine gallery headless: the scene builds, its button and
// draggable card answer the pointer, and its screenshots are written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Gallery.h"
#include "Screenshots.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "ui/TextField.h"
#include "ui/ScrollArea.h"
#include "ui/Tabs.h"
#include "ui/Toggle.h"

namespace freecell::engine {
namespace {

// Drives the gallery through a headless harness, each interactive test with its own harness and
// gallery, so no scene state passes between them. Both build the scene and run a frame before the
// first tap, then act on it with simulated input and read the outcome from the gallery's nodes and
// widgets. The screenshot test instead calls the writer and loads its files back from disk.
TEST(GalleryTest, ButtonBurstsAndTheCardFollowsADrag) {
  HeadlessHarness h;
  gallery::Gallery g(h.GetEngine());
  g.Build();
  h.Frame();

  h.Tap(&g.Button()->GetNode());
  EXPECT_EQ(g.Clicks(), 1);
  EXPECT_GT(g.Burst()->AliveCount(), 0u);

  Node* card = g.Card();
  const Vec2 start = card->WorldPosition();
  h.Press(card);
  const Vec2 target = h.LayoutToPixel({0, 0});
  h.GetEngine().GetInput().PushPointerMove(target);
  h.Frame();
  // It trails the pointer (fixed steps), then catches up.
  const float early = Distance(card->WorldPosition(), start);
  EXPECT_GT(early, 0.0f);
  // Half a second gives the trailing card time to arrive; the check below still allows a remaining
  // distance of just under 0.05 world units.
  h.Advance(0.5f);
  // Grabbed at its centre (its pivot), so the centre ends under the pointer.
  EXPECT_LT(Distance(card->WorldPosition(), h.GetScene().Screen().PixelToWorld(target)), 0.05f);
  h.Release();
}

TEST(GalleryTest, TheWidgetsTabShowsTheKitAndItAnswers) {
  HeadlessHarness h;
  gallery::Gallery g(h.GetEngine());
  g.Build();
  h.Frame();
  EXPECT_FALSE(g.WidgetsPage()->ActiveSelf());
  h.Tap(&g.PageTabs()->Tab(1).GetNode());
  ASSERT_TRUE(g.WidgetsPage()->ActiveSelf());
  EXPECT_FALSE(g.Card()->ActiveInTree());

  h.Tap(&g.Widgets().Switch()->GetNode());
  EXPECT_TRUE(g.Widgets().Follower()->IsOn()) << "the second toggle follows the first";
  // The scroll is aimed in the canvas's local space, so the list's world position is converted
  // first.
  const Vec2 list = h.Canvas()->WorldToLocal(g.Widgets().List()->GetNode().WorldPosition());
  h.Scroll(list, {0, -1});
  EXPECT_GT(g.Widgets().List()->Offset(), 0.0f);
  h.Tap(&g.Widgets().Field()->GetNode());
  // The expected text counts on the field already holding 1, with the typed digits going after it.
  h.TypeText("37");
  EXPECT_EQ(g.Widgets().Field()->Text(), "137");
}

TEST(GalleryTest, ScreenshotsAreWritten) {
  // The process id keeps test processes running at the same time out of each other's folders.
  const auto folder = std::filesystem::temp_directory_path() / ("freecell_gallery_" + std::to_string(::getpid()));
  const auto files = gallery::WriteScreenshots(folder, 540, 960);
  ASSERT_EQ(files.size(), 6u);
  for (const auto& file : files) {
    const auto image = LoadPng(file);
    ASSERT_TRUE(image.has_value()) << file;
    EXPECT_GT(image->Width(), 500);
  }
  const auto landscape = LoadPng((folder / "gallery_landscape.png").string());
  EXPECT_EQ(landscape->Width(), 960);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace freecell::engine
