#include "content/SpriteManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/LogCapture.h"

namespace freecell::content {
namespace {

// A resource store in memory: every load is counted, background loads
// finish only when the test says so.
class FakeResources : public ResourceSource {
 public:
  struct Pending : PendingResource {
    bool done = false;
    ResourcePtr result;
    bool IsDone() const override { return done; }
    ResourcePtr Result() const override { return done ? result : nullptr; }
  };

  void AddAtlas(const std::string& path, const std::vector<std::string>& names) {
    auto atlas = std::make_shared<Atlas>(path);
    for (const std::string& n : names) atlas->Add(Sprite::FromImage(engine::Image(2, 2), n));
    resources_[path] = std::make_shared<Resource>(Resource{path, nullptr, atlas});
  }
  void AddPicture(const std::string& path, const std::string& name) {
    resources_[path] = std::make_shared<Resource>(Resource{path, Sprite::FromImage(engine::Image(2, 2), name), nullptr});
  }

  ResourcePtr Load(const std::string& path) override {
    ++loads[path];
    return Find(path);
  }
  std::shared_ptr<PendingResource> LoadInBackground(const std::string& path) override {
    ++backgroundLoads[path];
    auto p = std::make_shared<Pending>();
    p->result = Find(path);
    pending[path].push_back(p);
    return p;
  }
  void Finish(const std::string& path) {
    for (auto& p : pending[path]) p->done = true;
  }

  std::map<std::string, int> loads, backgroundLoads;
  std::map<std::string, std::vector<std::shared_ptr<Pending>>> pending;

 private:
  ResourcePtr Find(const std::string& path) const {
    const auto it = resources_.find(path);
    return it == resources_.end() ? std::make_shared<Resource>(Resource{path, nullptr, nullptr}) : it->second;
  }
  std::map<std::string, ResourcePtr> resources_;
};

std::vector<std::string> Numbers(int count) {
  std::vector<std::string> n;
  for (int i = 0; i < count; ++i) n.push_back(std::to_string(i));
  return n;
}

class SpriteManagerTest : public ::testing::Test {
 protected:
  SpriteManagerTest() {
    for (int t = 0; t < 4; ++t) resources.AddAtlas("Atlast/CardFaceType" + std::to_string(t), Numbers(52));
    resources.AddAtlas("Atlast/CardBack", Numbers(4));
    resources.AddAtlas("Atlast/CardFaceIcon", {"theme_card_0", "theme_card_1", "theme_card_2", "theme_card_3"});
    for (int g = 0; g < 8; ++g) {
      resources.AddPicture("Background/" + std::to_string(g), std::to_string(g));
      resources.AddPicture("IconBG/theme_background_" + std::to_string(g), std::to_string(g));
    }
    completed = manager.OnAtlastLoadCompleted.Subscribe([this](ThemeType t) { events.push_back(t); });
  }

  void SelectCardFace(int id) {
    selection.SetCardFace(id);
    manager.OnSelectItemTheme(id, ThemeType::CardFace);
  }

  FakeResources resources;
  SelectedThemes selection;
  Event<int, ThemeType> onSelectItemTheme;  // the controller's; outlives the manager
  Event<float> onUpdate;                    // the frame loop's; outlives it too
  SpriteManager manager{resources, selection};
  std::vector<ThemeType> events;
  SubscriptionId completed;
};

TEST_F(SpriteManagerTest, CardFaceComesFromTheSelectedAtlasLoadedOnce) {
  selection.SetCardFace(2);
  const SpritePtr ace = manager.GetSpriteCardFace(0);
  ASSERT_TRUE(ace);
  EXPECT_EQ(ace->Name(), "0");
  ASSERT_TRUE(manager.SpirteCardFaceSelected);
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType2");
  EXPECT_EQ(manager.GetSpriteCardFace(51)->Name(), "51");
  EXPECT_EQ(resources.loads["Atlast/CardFaceType2"], 1);
}

TEST_F(SpriteManagerTest, NewCardFaceThemeLoadsInTheBackgroundThenReportsOnALaterFrame) {
  manager.GetSpriteCardFace(0);
  SelectCardFace(3);
  EXPECT_EQ(resources.backgroundLoads["Atlast/CardFaceType3"], 1);
  EXPECT_FALSE(manager.SpirteCardFaceSelected);
  manager.Update();  // not finished yet: nothing happens
  EXPECT_TRUE(events.empty());

  resources.Finish("Atlast/CardFaceType3");
  manager.Update();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], ThemeType::CardFace);
  ASSERT_TRUE(manager.SpirteCardFaceSelected);
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType3");
  manager.Update();
  EXPECT_EQ(events.size(), 1u);  // reported once
}

TEST_F(SpriteManagerTest, ThemeChosenAgainIsReusedAtOnce) {
  SelectCardFace(3);
  resources.Finish("Atlast/CardFaceType3");
  manager.Update();
  SelectCardFace(0);
  resources.Finish("Atlast/CardFaceType0");
  manager.Update();
  events.clear();

  SelectCardFace(3);
  EXPECT_EQ(events.size(), 1u);  // raised during the call, no frame needed
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType3");
  EXPECT_EQ(resources.backgroundLoads["Atlast/CardFaceType3"], 1);
  EXPECT_EQ(resources.loads["Atlast/CardFaceType3"], 0);
}

TEST_F(SpriteManagerTest, AnOlderRequestFinishingLateDoesNotWinOverTheNewSelection) {
  SelectCardFace(1);
  SelectCardFace(3);
  resources.Finish("Atlast/CardFaceType3");
  manager.Update();
  resources.Finish("Atlast/CardFaceType1");
  manager.Update();
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType3");
  EXPECT_EQ(events.size(), 1u);
  // Theme 1 was kept, so choosing it now needs no load.
  SelectCardFace(1);
  EXPECT_EQ(resources.backgroundLoads["Atlast/CardFaceType1"], 1);
  EXPECT_EQ(manager.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType1");
}

TEST_F(SpriteManagerTest, OnlyCardFaceSelectionsReloadFaces) {
  manager.Listen(onSelectItemTheme);
  onSelectItemTheme.Raise(4, ThemeType::Background);
  onSelectItemTheme.Raise(1, ThemeType::CardBack);
  EXPECT_TRUE(resources.backgroundLoads.empty());
  selection.SetCardFace(2);
  onSelectItemTheme.Raise(2, ThemeType::CardFace);
  EXPECT_EQ(resources.backgroundLoads["Atlast/CardFaceType2"], 1);
}

TEST_F(SpriteManagerTest, BackgroundLoadsOnceAndReachesTheImage) {
  std::vector<SpritePtr> shown;
  auto image = [&](const SpritePtr& s) { shown.push_back(s); };
  EXPECT_FALSE(manager.GetSpriteBackground(image, 5));
  EXPECT_FALSE(manager.GetSpriteBackground(image, 5));  // asked again while loading
  EXPECT_EQ(resources.backgroundLoads["Background/5"], 1);
  EXPECT_TRUE(shown.empty());

  resources.Finish("Background/5");
  manager.Update();
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_TRUE(shown[0]);
  EXPECT_EQ(shown[0]->Name(), "5");

  const SpritePtr again = manager.GetSpriteBackground(image, 5);
  ASSERT_TRUE(again);
  EXPECT_EQ(again, shown[0]);
  EXPECT_EQ(shown.size(), 3u);  // put on the image at once
  EXPECT_EQ(resources.backgroundLoads["Background/5"], 1);
  EXPECT_EQ(resources.loads["Background/5"], 0);
}

TEST_F(SpriteManagerTest, BacksAndIconsLoadTheirAtlasOnFirstUseOnly) {
  EXPECT_EQ(manager.GetSpriteCardBack(2)->Name(), "2");
  EXPECT_EQ(manager.GetSpriteCardBack(0)->Name(), "0");
  EXPECT_EQ(manager.GetSpriteCardFaceIcon(3)->Name(), "theme_card_3");
  EXPECT_EQ(manager.GetSpriteCardFaceIcon(1)->Name(), "theme_card_1");
  EXPECT_EQ(manager.GetSpriteIconBackground(6)->Name(), "6");
  EXPECT_EQ(manager.GetSpriteIconBackground(6)->Name(), "6");
  EXPECT_EQ(resources.loads["Atlast/CardBack"], 1);
  EXPECT_EQ(resources.loads["Atlast/CardFaceIcon"], 1);
  EXPECT_EQ(resources.loads["IconBG/theme_background_6"], 1);
  selection.SetCardBack(3);
  EXPECT_EQ(manager.CardBackSpr()->Name(), "3");
}

TEST_F(SpriteManagerTest, MissingNamesAndPathsGiveNoneAndAreLogged) {
  LogCapture log;
  EXPECT_FALSE(manager.GetSpriteCardFace(52));
  EXPECT_FALSE(manager.GetSpriteCardFace(-1));
  EXPECT_FALSE(manager.GetSpriteCardBack(7));
  EXPECT_FALSE(manager.GetSpriteCardFaceIcon(9));
  EXPECT_FALSE(manager.GetSpriteIconBackground(42));
  EXPECT_TRUE(log.Contains("\"52\""));
  EXPECT_TRUE(log.Contains("theme_card_9"));
  EXPECT_TRUE(log.Contains("IconBG/theme_background_42"));

  bool reached = false;
  SpritePtr given = Sprite::FromImage(engine::Image(1, 1), "stale");
  EXPECT_FALSE(manager.GetSpriteBackground([&](const SpritePtr& s) { reached = true; given = s; }, 42));
  resources.Finish("Background/42");
  manager.Update();
  EXPECT_TRUE(reached);
  EXPECT_FALSE(given);  // the image is told there is no picture
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Background/42"));
}

TEST_F(SpriteManagerTest, MissingCardFaceAtlasSelectsNoneAndStillReports) {
  LogCapture log;
  SelectCardFace(9);
  resources.Finish("Atlast/CardFaceType9");
  manager.Update();
  EXPECT_FALSE(manager.SpirteCardFaceSelected);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Atlast/CardFaceType9"));
}

TEST_F(SpriteManagerTest, CompletionHandlersMayStartNewLoads) {
  manager.OnAtlastLoadCompleted.Subscribe([&](ThemeType) { manager.GetSpriteBackground({}, 1); });
  SelectCardFace(2);
  resources.Finish("Atlast/CardFaceType2");
  manager.Update();
  EXPECT_EQ(resources.backgroundLoads["Background/1"], 1);
  EXPECT_TRUE(manager.HasPendingLoads());
}

TEST_F(SpriteManagerTest, AttachedToTheFrameLoopItFinishesLoadsEachFrame) {
  manager.Attach(onUpdate);
  SelectCardFace(1);
  onUpdate.Raise(0.016f);
  EXPECT_TRUE(events.empty());
  resources.Finish("Atlast/CardFaceType1");
  onUpdate.Raise(0.016f);
  EXPECT_EQ(events.size(), 1u);
}

TEST(SpriteManagerInstanceTest, TheFirstManagerIsTheInstanceWhileItLives) {
  FakeResources resources;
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
