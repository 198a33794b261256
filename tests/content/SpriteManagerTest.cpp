/*
 * Follows sprites from a provider through the resource store and the manager to whoever asked for
 * them. Lookups by number load at once and return the picture, while a new card face theme or a
 * background is requested now and delivered when the frame loop next runs. Many tests therefore
 * make a request, check that nothing has arrived, run a frame and check again. The count of
 * resources made shows whether a cached one was used.
 */
#include "content/SpriteManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/FrameLoop.h"
#include "testing/LogCapture.h"

namespace freecell::content {
namespace {

using engine::NamedImage;
using engine::ProvidedResource;

std::vector<std::string> Numbers(int count) {
  std::vector<std::string> n;
  for (int i = 0; i < count; ++i) n.push_back(std::to_string(i));
  return n;
}

// The engine's store on a manual clock with background threads off, so a
// background load finishes exactly one frame later. Its providers serve tiny
// pictures from a table and count what they make.
class SpriteManagerTest : public ::testing::Test {
 protected:
  // Fills the tables the providers read, then registers one provider for each path prefix, all
  // calling Make. Ids outside these tables, such as card 52 or theme 9, are what the
  // missing-picture tests ask for. The subscription records each reported theme in events.
  SpriteManagerTest() {
    resources.SetBackgroundThreads(false);
    for (int t = 0; t < 4; ++t) atlases["Atlast/CardFaceType" + std::to_string(t)] = Numbers(52);
    atlases["Atlast/CardBack"] = Numbers(4);
    atlases["Atlast/CardFaceIcon"] = {"theme_card_0", "theme_card_1", "theme_card_2", "theme_card_3"};
    for (int g = 0; g < 8; ++g) {
      pictures["Background/" + std::to_string(g)] = std::to_string(g);
      pictures["IconBG/theme_background_" + std::to_string(g)] = std::to_string(g);
    }
    for (const char* prefix : {"Atlast/", "Background/", "IconBG/"}) {
      resources.RegisterProvider(prefix, [this](const std::string& path) { return Make(path); });
    }
    completed = manager.OnAtlastLoadCompleted.Subscribe([this](ThemeType t) { events.push_back(t); });
  }

  // Tries the atlases first, then the single pictures. Only a hit is counted in made; an unknown
  // path gets an empty resource, which is how these tests produce a failed load.
  ProvidedResource Make(const std::string& path) {
    if (auto it = atlases.find(path); it != atlases.end()) {
      ++made[path];
      std::vector<NamedImage> list;
      for (const std::string& name : it->second) list.push_back({name, engine::Image(2, 2), {}});
      return ProvidedResource::AtlasOf(std::move(list));
    }
    if (auto it = pictures.find(path); it != pictures.end()) {
      ++made[path];
      return ProvidedResource::Picture(NamedImage{it->second, engine::Image(2, 2), {}});
    }
    return {};
  }

  void Frame() {
    time.Advance(1.0 / 60.0);
    loop.RunFrame();
  }

  void SelectCardFace(int id) {
    selection.SetCardFace(id);
    manager.OnSelectItemTheme(id, ThemeType::CardFace);
  }

  std::map<std::string, std::vector<std::string>> atlases;
  std::map<std::string, std::string> pictures;
  std::map<std::string, int> made;

  // Members are built in this order and destroyed in reverse. The loop needs the clock, the store
  // needs the loop's delays and the manager needs the store and the selection, so reordering them
  // would hand out references to objects not yet built.
  engine::ManualTimeSource time;
  engine::FrameLoop loop{time};
  engine::Resources resources{loop.Delays(), std::filesystem::temp_directory_path() / "freecell-no-data-here"};
  SelectedThemes selection;
  Event<int, ThemeType> onSelectItemTheme;  // the controller's; outlives the manager
  SpriteManager manager{resources, selection};
  std::vector<ThemeType> events;
  SubscriptionId completed;
};

// One sprite request and what it should give. The missing-name test leaves path empty and uses
// name as the text to look for in the log.
struct Lookup {
  const char* what;
  std::function<SpritePtr(SpriteManager&)> get;
  const char* path;
  const char* name;
};

TEST_F(SpriteManagerTest, PicturesComeFromTheirPathAndNameAndLoadOnce) {
  selection.SetCardFace(2);
  selection.SetCardBack(3);
  const std::vector<Lookup> cases = {
      {"card NumberID 0", [](SpriteManager& m) { return m.GetSpriteCardFace(0); }, "Atlast/CardFaceType2", "0"},
      {"card NumberID 51", [](SpriteManager& m) { return m.GetSpriteCardFace(51); }, "Atlast/CardFaceType2", "51"},
      {"card back 2", [](SpriteManager& m) { return m.GetSpriteCardBack(2); }, "Atlast/CardBack", "2"},
      {"selected back", [](SpriteManager& m) { return m.CardBackSpr(); }, "Atlast/CardBack", "3"},
      {"face icon 3", [](SpriteManager& m) { return m.GetSpriteCardFaceIcon(3); }, "Atlast/CardFaceIcon",
       "theme_card_3"},
      {"background icon 6", [](SpriteManager& m) { return m.GetSpriteIconBackground(6); },
       "IconBG/theme_background_6", "6"},
  };
  for (const Lookup& c : cases) {
    const SpritePtr first = c.get(manager);
    ASSERT_TRUE(first) << c.what;
    EXPECT_EQ(first->Name(), c.name) << c.what;
    // Asking again must give the same sprite object, not an equal one. Cards 0 and 51 share an
    // atlas, as do the two backs, so the count for it stays at 1 across cases.
    EXPECT_EQ(c.get(manager), first) << c.what;
    EXPECT_EQ(made[c.path], 1) << c.what;
  }
  ASSERT_TRUE(manager.SpirteCardFaceSelected);
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType2");
  // The store kept them: asking it again makes nothing new.
  EXPECT_EQ(resources.LoadAtlas("Atlast/CardFaceType2"), manager.SpirteCardFaceSelected);
  EXPECT_EQ(made["Atlast/CardFaceType2"], 1);
  EXPECT_TRUE(events.empty());  // loading at once raises nothing
}

TEST_F(SpriteManagerTest, NewCardFaceThemeLoadsInTheBackgroundAndReportsOnTheNextFrame) {
  // Loads a theme at once, so the next call has a selected atlas to replace; the selected atlas is
  // then null until the new one arrives.
  manager.GetSpriteCardFace(0);
  SelectCardFace(3);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(manager.SpirteCardFaceSelected);
  EXPECT_TRUE(manager.HasPendingLoads());

  Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], ThemeType::CardFace);
  ASSERT_TRUE(manager.SpirteCardFaceSelected);
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType3");
  EXPECT_EQ(manager.GetSpriteCardFace(0)->Name(), "0");
  EXPECT_FALSE(manager.HasPendingLoads());
  Frame();
  EXPECT_EQ(events.size(), 1u);  // reported once
  EXPECT_EQ(made["Atlast/CardFaceType3"], 1);
}

TEST_F(SpriteManagerTest, AtlasTheStoreAlreadyHoldsStillReportsOnALaterFrame) {
  resources.LoadAtlas("Atlast/CardFaceType1");  // preloaded by someone else
  // The store could answer at once, but the manager has not held this atlas itself, so the report
  // still waits for a frame.
  SelectCardFace(1);
  EXPECT_TRUE(events.empty());
  Frame();
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(made["Atlast/CardFaceType1"], 1);
}

TEST_F(SpriteManagerTest, ThemeChosenAgainIsReusedAtOnce) {
  SelectCardFace(3);
  Frame();
  SelectCardFace(0);
  Frame();
  events.clear();

  SelectCardFace(3);
  EXPECT_EQ(events.size(), 1u);  // raised during the call, no frame needed
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType3");
  EXPECT_EQ(made["Atlast/CardFaceType3"], 1);
}

TEST_F(SpriteManagerTest, AnOlderRequestFinishingLateDoesNotWinOverTheNewSelection) {
  SelectCardFace(1);
  SelectCardFace(3);
  Frame();  // both finish, theme 1 first
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType3");
  // Only the selected theme reports, so two finished loads raise one event.
  EXPECT_EQ(events.size(), 1u);
  // Theme 1 was kept, so choosing it now needs no load.
  SelectCardFace(1);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType1");
  EXPECT_EQ(made["Atlast/CardFaceType1"], 1);
}

TEST_F(SpriteManagerTest, OnlyCardFaceSelectionsReloadFaces) {
  manager.Listen(onSelectItemTheme);
  onSelectItemTheme.Raise(4, ThemeType::Background);
  onSelectItemTheme.Raise(1, ThemeType::CardBack);
  Frame();
  // Checked before any made[path], because operator[] on a map would insert an entry and leave it
  // no longer empty.
  EXPECT_TRUE(made.empty());
  EXPECT_TRUE(events.empty());
  selection.SetCardFace(2);
  onSelectItemTheme.Raise(2, ThemeType::CardFace);
  Frame();
  EXPECT_EQ(made["Atlast/CardFaceType2"], 1);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(SpriteManagerTest, BackgroundSetTwiceLoadsOnceAndReachesTheImageLater) {
  std::vector<SpritePtr> shown;
  auto image = [&](const SpritePtr& s) { shown.push_back(s); };
  EXPECT_FALSE(manager.GetSpriteBackground(image, 5));
  EXPECT_FALSE(manager.GetSpriteBackground(image, 5));  // asked again while loading
  EXPECT_TRUE(shown.empty());

  Frame();
  // Both requests wait on one load, and each gets its own call with the same sprite.
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_TRUE(shown[0]);
  EXPECT_EQ(shown[0]->Name(), "5");
  EXPECT_EQ(shown[1], shown[0]);

  const SpritePtr again = manager.GetSpriteBackground(image, 5);
  EXPECT_EQ(again, shown[0]);
  EXPECT_EQ(shown.size(), 3u);  // put on the image at once
  EXPECT_EQ(made["Background/5"], 1);
}

TEST_F(SpriteManagerTest, BackgroundGoesOnAViewThatStillExists) {
  engine::ImageView board;
  auto popup = std::make_unique<engine::ImageView>();
  manager.GetSpriteBackground(board, 2);
  manager.GetSpriteBackground(*popup, 2);
  // The request for this view is still pending. Its delivery must skip the destroyed view without
  // touching it, and must still reach the board.
  popup.reset();  // closed before the picture arrived
  EXPECT_FALSE(board.GetSprite());
  Frame();
  ASSERT_TRUE(board.GetSprite());
  EXPECT_EQ(board.GetSprite()->Name(), "2");
}

TEST_F(SpriteManagerTest, LoadsOutlivingTheManagerAreDropped) {
  std::optional<SpriteManager> shortLived;
  LogCapture log;  // a second manager warns
  shortLived.emplace(resources, selection);
  bool reached = false;
  shortLived->GetSpriteBackground([&](const SpritePtr&) { reached = true; }, 1);
  shortLived.reset();
  Frame();
  EXPECT_FALSE(reached);
  EXPECT_EQ(made["Background/1"], 1);  // the store still has it for next time
}

TEST_F(SpriteManagerTest, MissingNamesAndPathsGiveNoneAndAreLogged) {
  LogCapture log;
  // Cards run from 0 to 51, backs and face icons from 0 to 3 and background icons from 0 to 7.
  // Where the expected text has quotes, they keep a bare number from matching some other part of
  // the log.
  const std::vector<Lookup> cases = {
      {"card 52", [](SpriteManager& m) { return m.GetSpriteCardFace(52); }, "", "\"52\""},
      {"card -1", [](SpriteManager& m) { return m.GetSpriteCardFace(-1); }, "", "\"-1\""},
      {"back 7", [](SpriteManager& m) { return m.GetSpriteCardBack(7); }, "", "\"7\""},
      {"icon 9", [](SpriteManager& m) { return m.GetSpriteCardFaceIcon(9); }, "", "theme_card_9"},
      {"background icon 42", [](SpriteManager& m) { return m.GetSpriteIconBackground(42); }, "",
       "IconBG/theme_background_42"},
      {"interface picture", [](SpriteManager& m) { return m.Ui("NoSuchPicture"); }, "", "Atlast/Ui"},
  };
  for (const Lookup& c : cases) {
    EXPECT_FALSE(c.get(manager)) << c.what;
    EXPECT_TRUE(log.Contains(c.name)) << c.what;
  }

  bool reached = false;
  // Starts as a real sprite so that ending up null proves the callback was handed null, not merely
  // that nothing was written.
  SpritePtr given = Sprite::FromImage(engine::Image(1, 1), "stale");
  EXPECT_FALSE(manager.GetSpriteBackground([&](const SpritePtr& s) { reached = true; given = s; }, 42));
  Frame();
  EXPECT_TRUE(reached);
  EXPECT_FALSE(given);  // the image is told there is no picture
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Background/42"));
}

TEST_F(SpriteManagerTest, MissingCardFaceAtlasSelectsNoneAndStillReports) {
  LogCapture log;
  SelectCardFace(9);
  Frame();
  EXPECT_FALSE(manager.SpirteCardFaceSelected);
  // A failed load raises the event too, so a listener waiting for the theme is not left hanging.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Atlast/CardFaceType9"));
  EXPECT_FALSE(manager.GetSpriteCardFace(0));
}

TEST_F(SpriteManagerTest, CompletionHandlersMayStartNewLoads) {
  // This handler runs while a finished load is being reported, so the manager must cope with a new
  // request arriving in the middle of that. The new load is still pending after the first frame,
  // hence the second one. An empty callback is allowed.
  manager.OnAtlastLoadCompleted.Subscribe([&](ThemeType) { manager.GetSpriteBackground({}, 1); });
  SelectCardFace(2);
  Frame();
  EXPECT_TRUE(manager.HasPendingLoads());
  Frame();
  EXPECT_FALSE(manager.HasPendingLoads());
  EXPECT_EQ(made["Background/1"], 1);
}

// Uses no fixture, because the fixture's own manager would already be the instance. The inner
// scope ends both managers, second before first, and the instance must then be null again.
TEST(SpriteManagerInstanceTest, TheFirstManagerIsTheInstanceWhileItLives) {
  engine::ManualTimeSource time;
  engine::FrameLoop loop{time};
  engine::Resources resources{loop.Delays(), std::filesystem::temp_directory_path()};
  SelectedThemes selection;
  EXPECT_EQ(SpriteManager::Instance(), nullptr);
  {
    SpriteManager first(resources, selection);
    LogCapture log;
    SpriteManager second(resources, selection);
    EXPECT_EQ(SpriteManager::Instance(), &first);
    EXPECT_TRUE(log.Contains("second SpriteManager"));
  }
  EXPECT_EQ(SpriteManager::Instance(), nullptr);
}

}  // namespace
}  // namespace freecell::content
