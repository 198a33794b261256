/*
 * Checks how resources are found, cached and loaded, both at once and in the background. Text
 * comes from a data folder on disk, while pictures and atlases come from provider functions
 * registered under a path prefix. The fixture writes one small data file and counts provider
 * calls, which lets a test tell a real load from a cached one. Background requests finish only
 * while frames run, so those tests step the loop before they look at results. The last test packs
 * an atlas directly, without the fixture.
 */
#include "engine/platform/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <thread>

#include "LoopFixture.h"
#include "testing/LogCapture.h"

namespace freecell::engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public LoopTest {
 protected:
  ResourcesTest() : folder_(fs::temp_directory_path() / ("freecell_resources_" + std::to_string(::getpid()))) {
    fs::create_directories(folder_ / "RandomDeal");
    std::ofstream(folder_ / "RandomDeal" / "Map_12.json") << "{\"deal\":12}";
    resources_ = std::make_unique<Resources>(loop_.Delays(), folder_);
    // Keeps loading off worker threads, so asynchronous tests finish after a known number of
    // frames. The worker test turns it back on.
    resources_->SetBackgroundThreads(false);
  }
  ~ResourcesTest() override {
    // Ends the resources before the folder they read from is deleted; the loop whose Delays they
    // were given belongs to the base fixture and goes later.
    resources_.reset();
    fs::remove_all(folder_);
  }

  // An atlas of `count` 4 x 6 pictures named "0", "1", ...; counts calls.
  ResourceProvider Faces(int count) {
    // Captures this to reach the counter, so the provider may not be called after the fixture is
    // gone.
    return [this, count](const std::string&) {
      ++providerCalls_;
      std::vector<NamedImage> pictures;
      for (int i = 0; i < count; ++i) {
        // The index doubles as the red value, which gives each picture its own colour as long as
        // count is at most 256.
        pictures.push_back({std::to_string(i), Image(4, 6, Color{static_cast<std::uint8_t>(i), 0, 0, 255}), {}});
      }
      return ProvidedResource::AtlasOf(std::move(pictures));
    };
  }

  fs::path folder_;
  std::unique_ptr<Resources> resources_;
  // Counts real loads only, since a request served from the cache never reaches the provider.
  int providerCalls_ = 0;
};

TEST_F(ResourcesTest, DataTextIsFoundWithOrWithoutTheDataPrefixAndExtension) {
  EXPECT_EQ(resources_->LoadText("Data/RandomDeal/Map_12"), "{\"deal\":12}");
  EXPECT_EQ(resources_->LoadText("RandomDeal/Map_12.json"), "{\"deal\":12}");
  LogCapture log;
  // A missing file gives an empty optional and an error naming the path, not an exception.
  EXPECT_FALSE(resources_->LoadText("Data/RandomDeal/Map_99").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Map_99"));
}

TEST_F(ResourcesTest, LongestPrefixProviderServesAndResultsAreCached) {
  resources_->RegisterProvider("Atlast/CardFaceType", Faces(52));
  // Also matches the card face paths and is registered later, but the longer prefix still wins.
  // Its empty atlas makes the choice visible: CardBack below has 0 sprites where the faces have
  // 52.
  resources_->RegisterProvider("Atlast/", [](const std::string&) { return ProvidedResource::AtlasOf({}); });
  AtlasPtr faces = resources_->LoadAtlas("Atlast/CardFaceType0");
  ASSERT_NE(faces, nullptr);
  EXPECT_EQ(faces->Count(), 52u);
  ASSERT_NE(faces->Find("51"), nullptr);
  EXPECT_EQ(faces->Find("51")->Size(), (Vec2{4, 6}));
  EXPECT_EQ(faces->Find("52"), nullptr);
  // The same pointer with the call count still at 1 shows that the second load came from the
  // cache.
  EXPECT_EQ(resources_->LoadAtlas("Atlast/CardFaceType0"), faces);
  EXPECT_EQ(providerCalls_, 1);
  resources_->LoadAtlas("Atlast/CardFaceType3");  // another theme: another load
  EXPECT_EQ(providerCalls_, 2);
  EXPECT_EQ(resources_->LoadAtlas("Atlast/CardBack")->Count(), 0u);
}

TEST_F(ResourcesTest, PictureProviderNamesTheSpriteAfterThePath) {
  resources_->RegisterProvider("Background/", [](const std::string&) {
    return ProvidedResource::Picture(Image(8, 8, Color::White()));
  });
  SpritePtr background = resources_->LoadSprite("Background/3");
  ASSERT_NE(background, nullptr);
  // A picture without a name of its own takes the last part of its path.
  EXPECT_EQ(background->Name(), "3");
  LogCapture log;
  EXPECT_EQ(resources_->LoadAtlas("Background/3"), nullptr);  // a picture is not an atlas
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a atlas"));
}

TEST_F(ResourcesTest, NamedPictureKeepsItsNameAndBorders) {
  resources_->RegisterProvider("IconBG/theme_background_", [](const std::string&) {
    return ProvidedResource::Picture(NamedImage{"5", Image(8, 8, Color::White()), {2, 2, 3, 3}});
  });
  SpritePtr icon = resources_->LoadSprite("IconBG/theme_background_5");
  ASSERT_NE(icon, nullptr);
  // The name given with the picture wins over the last path part, which would have been
  // "theme_background_5".
  EXPECT_EQ(icon->Name(), "5");
  EXPECT_EQ(icon->GetBorders().right, 3);
}

TEST_F(ResourcesTest, BackgroundLoadCompletesOnALaterFrameAndSharesOneLoad) {
  resources_->RegisterProvider("Atlast/CardFaceType", Faces(3));
  int completions = 0;
  // Adds 1 only if the request succeeded, so the total of 2 below needs both callbacks to run and
  // this one to report success.
  ResourceRequest first = resources_->LoadAsync("Atlast/CardFaceType1", ResourceKind::Atlas,
                                                [&](const ResourceRequest& r) { completions += r.Succeeded(); });
  ResourceRequest second = resources_->LoadAsync("Atlast/CardFaceType1", ResourceKind::Atlas,
                                                 [&](const ResourceRequest&) { ++completions; });
  EXPECT_FALSE(first.IsDone());
  // Even without worker threads nothing is loaded inside LoadAsync; the provider first runs during
  // the next frame.
  EXPECT_EQ(providerCalls_, 0);
  Step(0.01f);
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(second.IsDone());
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(providerCalls_, 1);
  EXPECT_EQ(first.Atlas(), second.Atlas());
  EXPECT_TRUE(resources_->IsCached("Atlast/CardFaceType1", ResourceKind::Atlas));

  // Already cached: still a later frame, never at once.
  bool done = false;
  resources_->LoadAsync("Atlast/CardFaceType1", ResourceKind::Atlas, [&](const ResourceRequest&) { done = true; });
  EXPECT_FALSE(done);
  Step(0.01f);
  EXPECT_TRUE(done);
}

TEST_F(ResourcesTest, WorkerThreadLoadsCompleteOnTheMainThread) {
  resources_->SetBackgroundThreads(true);
  resources_->RegisterProvider("Atlast/CardFaceType", Faces(52));
  const auto mainThread = std::this_thread::get_id();
  std::thread::id completedOn;
  ResourceRequest request = resources_->LoadAsync("Atlast/CardFaceType2", ResourceKind::Atlas,
                                                  [&](const ResourceRequest&) { completedOn = std::this_thread::get_id(); });
  // The manual clock moves without real time passing, so the sleep is what gives the worker a
  // chance to finish. The cap of 2000 frames turns a hang into a failure after about two seconds
  // or a little more.
  for (int frame = 0; frame < 2000 && !request.IsDone(); ++frame) {
    Step(0.001f);
    if (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(request.IsDone());
  // The id starts out as that of no thread, so this also fails if the callback never ran.
  EXPECT_EQ(completedOn, mainThread);
  EXPECT_EQ(request.Atlas()->Count(), 52u);
}

TEST(PackAtlasTest, EachSpriteShowsItsOwnPixels) {
  std::vector<NamedImage> pictures;
  for (int i = 0; i < 30; ++i) {
    // Widths run from 100 to 303 and the red value reaches at most 29 * 8 = 232, which fits a
    // byte. Different widths make a mixed-up region show.
    Image image(100 + i * 7, 140, Color{static_cast<std::uint8_t>(i * 8), 100, 200, 255});
    // Marks the first corner. Finding it at the region's origin, and the plain colour at the
    // opposite corner, proves that the region is neither shifted nor overwritten by a neighbour.
    image.Set(0, 0, Color{1, 2, 3, 255});
    pictures.push_back({"p" + std::to_string(i), std::move(image), {}});
  }
  pictures.push_back({"huge", Image(2100, 10, Color::White()), {}});
  AtlasPtr atlas = PackAtlas("test", pictures);
  ASSERT_EQ(atlas->Count(), 31u);
  for (int i = 0; i < 30; ++i) {
    SpritePtr sprite = atlas->Find("p" + std::to_string(i));
    ASSERT_NE(sprite, nullptr);
    const Rect r = sprite->Region();
    const Image& page = sprite->GetTexture().Pixels();
    EXPECT_EQ(r.width, 100 + i * 7);
    EXPECT_EQ(page.At(static_cast<int>(r.x), static_cast<int>(r.y)), (Color{1, 2, 3, 255}));
    EXPECT_EQ(page.At(static_cast<int>(r.x + r.width - 1), static_cast<int>(r.y + r.height - 1)),
              (Color{static_cast<std::uint8_t>(i * 8), 100, 200, 255}));
  }
  // A picture far wider than the others is kept at full size, neither scaled down nor dropped.
  EXPECT_EQ(atlas->Find("huge")->Size(), (Vec2{2100, 10}));
  // Many pictures share a page: a card face atlas is a few textures, not 52.
  EXPECT_EQ(&atlas->Find("p0")->GetTexture(), &atlas->Find("p29")->GetTexture());
}

}  // namespace
}  // namespace freecell::engine
