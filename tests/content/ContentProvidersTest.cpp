/*
 * Runs the generated content through the engine's resource store, from a path to an atlas, sprite
 * or sound clip. The fixture registers a ContentCache with the store, which then answers loads by
 * path and hands out the same object when asked again. Background threads are off in the fixture,
 * so an asynchronous load moves on when Frame is called; two tests turn them on and poll until the
 * request is done. The last two tests do without the fixture and check the nine-slice conversion
 * and drawing on the worker.
 */
#include "content/ContentProviders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "content/art/CardFaceArt.h"
#include "content/art/UiArt.h"
#include "engine/render/Image.h"
#include "engine/time/FrameLoop.h"
#include "testing/LogCapture.h"

namespace freecell::content {
namespace {

namespace fs = std::filesystem;
using engine::ResourceKind;

// The engine's store with the content registered, over a cache folder of the
// test's own (removed afterwards) and a data folder with nothing in it.
class ContentProvidersTest : public ::testing::Test {
 protected:
  ContentProvidersTest()
      : root_(fs::temp_directory_path() /
              ("freecell-providers-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root_);
    // Built only after the folder is cleared, so that clearing cannot remove anything the cache
    // has made there.
    cache_.emplace(root_ / "cache");
    resources_.emplace(loop_.Delays(), root_ / "data");
    // Without a worker, an asynchronous load finishes inside Frame, at a moment the test picks.
    resources_->SetBackgroundThreads(false);
    RegisterContentProviders(*resources_, *cache_);
  }
  ~ContentProvidersTest() override {
    // The members would be destroyed in this order anyway, but only after this body, when
    // remove_all had already run. Resetting them here ends their use of the folder first.
    resources_.reset();
    cache_.reset();
    fs::remove_all(root_);
  }
  void Frame() {
    time_.Advance(1.0 / 60.0);
    loop_.RunFrame();
  }

  fs::path root_;
  engine::ManualTimeSource time_;
  // Built from time_, and the store is built from this loop's Delays(), so the three must stay
  // declared in this order.
  engine::FrameLoop loop_{time_};
  // Optional so that a test can destroy the cache while the store is still alive.
  std::optional<ContentCache> cache_;
  std::optional<engine::Resources> resources_;
};

// The smaller resources only: drawing every card face is slow under the
// sanitizers, and the catalogue's own tests cover what is drawn.
struct AtlasCase {
  const char* path;
  std::vector<std::string> names;
  int width, height;
};

TEST_F(ContentProvidersTest, AtlasesHoldTheirNamesAndAreMadeOnce) {
  const std::vector<AtlasCase> cases = {
      {"Atlast/CardBack", {"0", "1", "2", "3"}, 280, 392},
      {"Atlast/CardFaceIcon", {"theme_card_0", "theme_card_1", "theme_card_2", "theme_card_3"}, 240, 240},
  };
  for (const AtlasCase& c : cases) {
    const engine::AtlasPtr atlas = resources_->LoadAtlas(c.path);
    ASSERT_TRUE(atlas) << c.path;
    EXPECT_EQ(atlas->Name(), c.path);
    // The count catches extra pictures, which looking up the expected names would not show.
    EXPECT_EQ(atlas->Count(), c.names.size()) << c.path;
    for (const std::string& name : c.names) {
      const engine::SpritePtr sprite = atlas->Find(name);
      ASSERT_TRUE(sprite) << c.path << " " << name;
      EXPECT_EQ(sprite->Size(), (Vec2{static_cast<float>(c.width), static_cast<float>(c.height)}));
    }
    EXPECT_EQ(resources_->LoadAtlas(c.path), atlas) << c.path;  // the store's cache
  }
  cache_->Flush();
  EXPECT_TRUE(cache_->IsCached("Atlast/CardBack"));  // and on disk for the next start
}

TEST_F(ContentProvidersTest, PicturesAreNamedByTheirIdAndLoadInTheBackgroundOnTheNextFrame) {
  const engine::SpritePtr icon = resources_->LoadSprite("IconBG/theme_background_2");
  ASSERT_TRUE(icon);
  // The sprite's name is the id alone, not the whole last part of the path.
  EXPECT_EQ(icon->Name(), "2");
  EXPECT_EQ(icon->Size(), (Vec2{240, 240}));

  engine::SpritePtr later;
  resources_->LoadAsync("IconBG/theme_background_3", ResourceKind::Picture,
                        [&](const engine::ResourceRequest& r) { later = r.Sprite(); });
  // Still empty, because the callback must wait for a frame and not run inside LoadAsync. It
  // writes to later by reference, so that frame has to run while later is in scope.
  EXPECT_FALSE(later);
  Frame();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->Name(), "3");
}

TEST_F(ContentProvidersTest, SoundsAreClipsNamedAfterTheirType) {
  EXPECT_EQ(SoundPath(TypeSound::no_move), "Sound/no_move");
  const engine::SoundClipPtr clip = resources_->LoadSound(SoundPath(TypeSound::tap));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "tap");
  ASSERT_GT(clip->Bytes().size(), 44u);
  EXPECT_EQ(std::string(clip->Bytes().begin(), clip->Bytes().begin() + 4), "RIFF");
  EXPECT_EQ(resources_->LoadSound("Sound/tap"), clip);
}

TEST_F(ContentProvidersTest, PathsOutsideTheCatalogueGiveNothingAndAreLogged) {
  LogCapture log;
  for (const char* path : {"Background/8", "IconBG/theme_background_05", "Atlast/CardFaceType4", "Atlast/CardBacks"}) {
    EXPECT_FALSE(resources_->LoadAtlas(path)) << path;
    EXPECT_FALSE(resources_->LoadSprite(path)) << path;
    EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << path;
  }
  for (const char* path : {"Sound/none", "Sound/nothing", "Sound/"}) {
    EXPECT_FALSE(resources_->LoadSound(path)) << path;
  }
  cache_->Flush();
  EXPECT_FALSE(fs::exists(cache_->Folder() / "Background" / "8"));
}

TEST_F(ContentProvidersTest, AskedForTheWrongKindGivesNothing) {
  LogCapture log;
  // Both paths are in the catalogue, so the kind asked for is the only thing wrong.
  EXPECT_FALSE(resources_->LoadAtlas("IconBG/theme_background_1"));  // a picture, not an atlas
  EXPECT_FALSE(resources_->LoadSprite("Atlast/CardFaceIcon"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a"));
}

TEST_F(ContentProvidersTest, OnceTheCacheIsGoneItsPathsLoadNothing) {
  // The providers stay registered in the store and have to notice for themselves that the cache is
  // gone.
  cache_.reset();
  LogCapture log;
  EXPECT_FALSE(resources_->LoadAtlas("Atlast/CardBack"));
  EXPECT_FALSE(resources_->LoadSound("Sound/tap"));
}

// The cache destroyed while the store's worker may be drawing into it: the
// load ends either way, and nothing touches the freed cache.
TEST_F(ContentProvidersTest, CacheDestroyedWhileTheWorkerLoadsIsSafe) {
  resources_->SetBackgroundThreads(true);
  const engine::ResourceRequest request = resources_->LoadAsync("IconBG/theme_background_4", ResourceKind::Picture);
  // This may fall before, during or after the drawing, so the test does not ask for a picture,
  // only that the request ends.
  cache_.reset();
  // With at least 1 ms a turn, the cap is reached after 100 seconds or more; a stuck load then
  // fails the test instead of hanging it.
  for (int frame = 0; frame < 100000 && !request.IsDone(); ++frame) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(request.IsDone());
}

TEST(ContentProvidedTest, PanelsAndButtonsBecomeNineSliceSprites) {
  ContentResource ui{"Atlast/Ui", true, {{"Panel", engine::Image(4, 4)}, {"ButtonPrimary", engine::Image(4, 4)},
                                         {"ButtonSecondary", engine::Image(4, 4)}, {"Coin", engine::Image(2, 2)}}};
  // std::get throws if the value is not a list of pictures, so this also checks that an atlas
  // resource becomes one.
  const engine::AtlasPtr atlas = engine::PackAtlas("Atlast/Ui", std::get<std::vector<engine::NamedImage>>(
                                                                    ToProvided(std::move(ui)).value));
  EXPECT_EQ(atlas->Find("Panel")->GetBorders().left, kPanelSlice);
  EXPECT_EQ(atlas->Find("ButtonPrimary")->GetBorders().top, kButtonSlice);
  EXPECT_EQ(atlas->Find("ButtonSecondary")->GetBorders().right, kButtonSlice);
  EXPECT_FALSE(atlas->Find("Coin")->GetBorders().Any());

  // With the atlas flag false, the one picture becomes a single NamedImage; with no picture the
  // result is Empty.
  const engine::ProvidedResource bg = ToProvided(ContentResource{"Background/3", false, {{"3", engine::Image(2, 2)}}});
  ASSERT_TRUE(std::holds_alternative<engine::NamedImage>(bg.value));
  EXPECT_EQ(std::get<engine::NamedImage>(bg.value).name, "3");
  EXPECT_TRUE(ToProvided(ContentResource{"Background/3", false, {}}).Empty());
}

// Card faces drawn on the store's worker, with the main thread rendering
// text all the while, come out exactly as drawn alone: the two share the
// font library only through the engine's lock.
TEST(ContentOnTheWorkerTest, CardFacesDrawnBesideMainThreadTextMatch) {
  // A card's number is rank times 4 plus suit: 37 is 9 * 4 + 1, the ten of clubs, and 51 is 12 * 4
  // + 3, the king of diamonds.
  const std::vector<int> cards = {0, 37, 51};  // ace, ten, king: ranks and a court
  std::vector<engine::Image> alone;
  for (int n : cards) alone.push_back(DrawCardFace(1, n, 140));

  engine::ManualTimeSource time;
  engine::FrameLoop loop{time};
  engine::Resources resources(loop.Delays(), fs::temp_directory_path() / "freecell-no-data-here");
  resources.SetBackgroundThreads(true);
  // Runs on the worker and reads cards by reference. That holds because cards is const and
  // declared before the store, so it outlives it.
  resources.RegisterProvider("Test/Faces", [&cards](const std::string&) {
    std::vector<engine::NamedImage> faces;
    for (int n : cards) faces.push_back({std::to_string(n), DrawCardFace(1, n, 140), {}});
    return engine::ProvidedResource::AtlasOf(std::move(faces));
  });
  const engine::ResourceRequest request = resources.LoadAsync("Test/Faces", ResourceKind::Atlas);
  // The cap only stops a hang; each frame renders text as a screen would.
  for (int frame = 0; frame < 100000 && !request.IsDone(); ++frame) {
    // The picture is thrown away; the call is here to use the font library while the worker draws
    // the ranks.
    engine::RenderTextImage(engine::DefaultFontPath(true), 40, "Score 1234", Color::White());
    time.Advance(1.0 / 60.0);
    loop.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(request.IsDone());
  ASSERT_TRUE(request.Atlas());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const engine::SpritePtr face = request.Atlas()->Find(std::to_string(cards[i]));
    ASSERT_TRUE(face);
    const Rect r = face->Region();
    const engine::Image& page = face->GetTexture().Pixels();
    bool same = alone[i].Width() == static_cast<int>(r.width) && alone[i].Height() == static_cast<int>(r.height);
    for (int y = 0; same && y < alone[i].Height(); ++y) {
      for (int x = 0; same && x < alone[i].Width(); ++x) {
        // The page holds all the packed faces, so pixel (x, y) of a face lies at (r.x + x, r.y +
        // y): in a region starting at column 200, column 5 is page column 205. If the sizes
        // differ, same is already false and no pixel is read.
        same = page.At(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y) == alone[i].At(x, y);
      }
    }
    EXPECT_TRUE(same) << "card " << cards[i];
  }
}

}  // namespace
}  // namespace freecell::content
