#include "content/ContentCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/LogCapture.h"
#include "content/ContentCatalog.h"
#include "content/GeneratedResources.h"
#include "content/art/UiArt.h"

namespace freecell::content {
namespace {

namespace fs = std::filesystem;

// A cache folder of its own for each test, removed afterwards.
class ContentCacheTest : public ::testing::Test {
 protected:
  ContentCacheTest()
      : root_(fs::temp_directory_path() /
              ("freecell-content-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root_);
  }
  ~ContentCacheTest() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST(ContentCatalogTest, PathsFollowTheNamingOfThemesAndIds) {
  EXPECT_EQ(paths::CardFaceAtlas(3), "Atlast/CardFaceType3");
  EXPECT_EQ(paths::Background(7), "Background/7");
  EXPECT_EQ(paths::BackgroundIcon(0), "IconBG/theme_background_0");
  EXPECT_EQ(paths::CardFaceIconName(2), "theme_card_2");
  const std::vector<std::string> all = CatalogPaths();
  EXPECT_EQ(all.size(), 4u + 2u + 8u + 8u + 2u);
  for (const std::string& p : all) EXPECT_TRUE(InCatalog(p)) << p;
}

TEST(ContentCatalogTest, PathsOutsideTheCatalogueGenerateNothing) {
  for (const char* path : {"Background/8", "Background/05", "Background/", "Background/-1", "Background/1x",
                           "Atlast/CardFaceType4", "Atlast/CardFaceType", "IconBG/theme_background_9",
                           "Atlast/Cardback", "Data/RandomDeal/Map_12", ""}) {
    EXPECT_FALSE(InCatalog(path)) << path;
    EXPECT_FALSE(GenerateResource(path).has_value()) << path;
  }
}

TEST(ContentCatalogTest, AtlasesHoldTheNamesTheScreensAskFor) {
  const auto backs = GenerateResource("Atlast/CardBack");
  ASSERT_TRUE(backs);
  EXPECT_TRUE(backs->atlas);
  for (const char* name : {"0", "1", "2", "3"}) ASSERT_NE(backs->Find(name), nullptr) << name;
  EXPECT_EQ(backs->Find("0")->Width(), 280);
  EXPECT_EQ(backs->Find("0")->Height(), 392);
  EXPECT_EQ(backs->Find("4"), nullptr);
  for (const char* name : {"BtnTabSelected", "BtnTabUnSelected", "PointSelected", "PointUnSelected",
                           "SprBoardHintNotifyNoMove", "SprBoardHintNotifyMoreMove"}) {
    EXPECT_NE(std::find(UiPictureNames().begin(), UiPictureNames().end(), name), UiPictureNames().end()) << name;
  }
}

TEST_F(ContentCacheTest, FirstRequestDrawsAndStoresLaterOnesReadTheFiles) {
  ContentCache cache(root_);
  EXPECT_EQ(cache.Folder(), root_ / ("content-v" + std::to_string(kContentVersion)));
  EXPECT_FALSE(cache.IsCached("Atlast/CardBack"));
  const auto drawn = cache.Get("Atlast/CardBack");
  ASSERT_TRUE(drawn);
  cache.Flush();
  EXPECT_TRUE(cache.IsCached("Atlast/CardBack"));

  ContentCache again(root_);  // the next start of the game
  const auto loaded = again.Get("Atlast/CardBack");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->atlas);
  ASSERT_EQ(loaded->pictures.size(), drawn->pictures.size());
  for (std::size_t i = 0; i < drawn->pictures.size(); ++i) {
    EXPECT_EQ(loaded->pictures[i].name, drawn->pictures[i].name);
    EXPECT_EQ(loaded->pictures[i].image.Bytes(), drawn->pictures[i].image.Bytes());
  }
}

TEST_F(ContentCacheTest, DamagedFilesAreDrawnAgain) {
  ContentCache cache(root_);
  ASSERT_TRUE(cache.Get("Atlast/CardBack"));
  cache.Flush();
  std::ofstream(cache.Folder() / "Atlast/CardBack" / "2.png") << "not a png";
  LogCapture log;
  const auto again = cache.Get("Atlast/CardBack");
  ASSERT_TRUE(again);
  ASSERT_NE(again->Find("2"), nullptr);
  EXPECT_EQ(again->Find("2")->Width(), 280);
  EXPECT_TRUE(log.Contains("damaged"));
}

TEST_F(ContentCacheTest, WarmUpWritesWhatIsMissing) {
  ContentCache cache(root_);
  cache.WarmUp({"Atlast/CardFaceIcon", "Background/99"});
  EXPECT_TRUE(cache.IsCached("Atlast/CardFaceIcon"));
  EXPECT_FALSE(cache.IsCached("Background/99"));
}

TEST_F(ContentCacheTest, UnknownPathsAreLoggedNotStored) {
  ContentCache cache(root_);
  LogCapture log;
  EXPECT_FALSE(cache.Get("Background/99"));
  cache.Flush();
  EXPECT_TRUE(log.Contains("Background/99"));
  EXPECT_FALSE(fs::exists(cache.Folder() / "Background/99"));
}

TEST_F(ContentCacheTest, SoundsAreCachedAsWavFiles) {
  ContentCache cache(root_);
  const auto wav = cache.SoundWav(TypeSound::tap);
  ASSERT_GT(wav.size(), 44u);
  EXPECT_TRUE(fs::exists(cache.Folder() / "Sound" / "tap.wav"));
  EXPECT_EQ(ContentCache(root_).SoundWav(TypeSound::tap), wav);
  EXPECT_TRUE(cache.SoundWav(TypeSound::none).empty());
}

TEST_F(ContentCacheTest, GeneratedResourcesServeAtlasesPicturesAndBackgroundLoads) {
  ContentCache cache(root_);
  GeneratedResources resources(cache);
  const ResourcePtr backs = resources.Load("Atlast/CardBack");
  ASSERT_TRUE(backs && backs->atlas);
  EXPECT_EQ(backs->atlas->Name(), "Atlast/CardBack");
  EXPECT_TRUE(backs->atlas->Find("3"));

  const ResourcePtr missing = resources.Load("Background/99");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->atlas);
  EXPECT_FALSE(missing->picture);

  // Not on disk yet: drawn when polled.
  auto icons = resources.LoadInBackground("Atlast/CardFaceIcon");
  ASSERT_TRUE(icons->IsDone());
  EXPECT_TRUE(icons->Result()->atlas->Find("theme_card_2"));

  // On disk: read by a worker; polled as frames would, the cap only stops a hang.
  cache.Flush();
  auto pending = resources.LoadInBackground("Atlast/CardBack");
  for (int frame = 0; frame < 6000 && !pending->IsDone(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(pending->IsDone());
  ASSERT_TRUE(pending->Result());
  EXPECT_TRUE(pending->Result()->atlas->Find("0"));
}

TEST(GeneratedResourcesTest, PanelsAndButtonsBecomeNineSliceSprites) {
  ContentResource ui{"Atlast/Ui", true, {{"Panel", engine::Image(4, 4)}, {"ButtonPrimary", engine::Image(4, 4)},
                                         {"Coin", engine::Image(2, 2)}}};
  const ResourcePtr r = ToResource(std::move(ui));
  ASSERT_TRUE(r->atlas);
  EXPECT_EQ(r->atlas->Find("Panel")->GetBorders().left, kPanelSlice);
  EXPECT_EQ(r->atlas->Find("ButtonPrimary")->GetBorders().top, kButtonSlice);
  EXPECT_FALSE(r->atlas->Find("Coin")->GetBorders().Any());
  const ResourcePtr bg = ToResource(ContentResource{"Background/3", false, {{"3", engine::Image(2, 2)}}});
  ASSERT_TRUE(bg->picture);
  EXPECT_EQ(bg->picture->Name(), "3");
  EXPECT_FALSE(bg->atlas);
}

}  // namespace
}  // namespace freecell::content
