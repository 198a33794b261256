/*
 * Checks which resource paths can be generated and how generated pictures and sounds are kept on
 * disk. The catalogue tests call free functions and need no folder. The cache tests each open a
 * ContentCache on a temporary folder, ask for a path and look at the result, the files or the log.
 * After Get, Flush comes before the files are examined. A second ContentCache on the same folder
 * plays the part of a restart.
 */
#include "content/ContentCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/ContentCatalog.h"
#include "testing/LogCapture.h"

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
    // Clears what an interrupted run may have left; an atlas stored back then would make IsCached
    // true before the first Get.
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
  // Refused are ids just past the last one (8 and 4), a leading zero, a missing or negative
  // number, a trailing letter and a wrong capital: Cardback is not CardBack.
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
                           "SprBoardHintNotifyNoMove", "SprBoardHintNotifyMoreMove", "HintFrame",
                           "HighlightMarker", "GlowFrame", "CardShadow", "SlotFoundationAny"}) {
    // The begin and end come from separate calls, so UiPictureNames has to return a reference to
    // one lasting container.
    EXPECT_NE(std::find(UiPictureNames().begin(), UiPictureNames().end(), name), UiPictureNames().end()) << name;
  }
}

TEST_F(ContentCacheTest, FirstRequestDrawsAndStoresLaterOnesReadTheFiles) {
  ContentCache cache(root_);
  // The version is part of the folder's name, so changing kContentVersion leaves the files drawn
  // under the old number unread.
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
    // Equal bytes mean that storing and loading lose nothing. The counts were asserted equal
    // first, so index i is valid in both lists.
    EXPECT_EQ(loaded->pictures[i].image.Bytes(), drawn->pictures[i].image.Bytes());
  }
}

TEST_F(ContentCacheTest, DamagedFilesAreDrawnAgain) {
  ContentCache cache(root_);
  ASSERT_TRUE(cache.Get("Atlast/CardBack"));
  cache.Flush();
  // The temporary stream closes at the end of the statement, so the bad file is complete before
  // Get reads it.
  std::ofstream(cache.Folder() / "Atlast/CardBack" / "2.png") << "not a png";
  LogCapture log;
  // Asked of the same cache object, so Get has to go back to the files here and not answer from
  // memory.
  const auto again = cache.Get("Atlast/CardBack");
  ASSERT_TRUE(again);
  ASSERT_NE(again->Find("2"), nullptr);
  EXPECT_EQ(again->Find("2")->Width(), 280);
  EXPECT_TRUE(log.Contains("damaged"));
}

TEST_F(ContentCacheTest, WarmUpWritesWhatIsMissing) {
  ContentCache cache(root_);
  // No Flush follows: WarmUp must have finished writing when it returns. The unknown path is
  // passed over.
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
  // A plain PCM WAV header takes 44 bytes, so a longer result has samples after it.
  ASSERT_GT(wav.size(), 44u);
  EXPECT_TRUE(fs::exists(cache.Folder() / "Sound" / "tap.wav"));
  EXPECT_EQ(ContentCache(root_).SoundWav(TypeSound::tap), wav);
  EXPECT_TRUE(cache.SoundWav(TypeSound::none).empty());
}

}  // namespace
}  // namespace freecell::content
