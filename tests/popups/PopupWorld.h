#pragma once
// The board screen with its popups on the headless harness, on a real
// player model with small tables (ranks Novice 50, Apprentice 100, Legend
// at the top; five how-to-play pages): what the game binary puts together,
// without pictures, with a scripted banner ad and rating flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/BoardFixture.h"
#include "board/BoardGame.h"
#include "config/ConfigManager.h"
#include "config/SettingConfigManager.h"
#include "testing/InMemoryDealTable.h"
#include "testing/MemoryTextSource.h"
#include "testing/HeadlessServices.h"
#include "testing/RecordingOnlinePort.h"
#include "testing/RecordingReview.h"
#include "testing/RecordingSoundOutput.h"
#include "testing/RequestLog.h"
#include "testing/ScriptedBanner.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "model/GameModel.h"
#include "model/ModelTestSupport.h"
#include "model/ProgressionController.h"
#include "persistence/PreferencesStore.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "popups/framework/PopupTemplates.h"
#include "popups/theme/PlayerThemes.h"
#include "content/SpriteManager.h"
#include "support/TempFolder.h"

namespace freecell::popups::testing {

struct Shape {
  int width = 540, height = 960;
  // Tiny theme pictures and the sprite provider, following the player's choice.
  bool pictures = false;
};

// 2x2 stand-ins for every theme picture the small tables name.
inline engine::ProvidedResource TinyThemePicture(const std::string& path) {
  auto atlas = [](int count, const std::string& prefix) {
    std::vector<engine::NamedImage> list;
    for (int i = 0; i < count; ++i) list.push_back({prefix + std::to_string(i), engine::Image(2, 2), {}});
    return engine::ProvidedResource::AtlasOf(std::move(list));
  };
  if (path.rfind("Atlast/CardFaceType", 0) == 0) return atlas(52, "");
  if (path == "Atlast/CardBack") return atlas(4, "");
  if (path == "Atlast/CardFaceIcon") return atlas(4, "theme_card_");
  if (path.rfind("Background/", 0) == 0) return engine::ProvidedResource::Picture(engine::Image(2, 2));
  if (path.rfind("IconBG/theme_background_", 0) == 0) {
    return engine::ProvidedResource::Picture(engine::NamedImage{path.substr(path.rfind('_') + 1), engine::Image(2, 2), {}});
  }
  return {};
}

class PopupWorld {
 public:
  static constexpr float kDeal = 2.5f;
  // A shown popup is ready after its fade-in (and a frame).
  static constexpr float kShown = PopupBase::kShowFadeSeconds + 0.05f;
  // A closing popup is gone after its fade-out.
  static constexpr float kClosed = PopupBase::kFadeOutSeconds + 0.05f;

  explicit PopupWorld(Shape shape = {}, std::vector<PopupTemplate> items = GamePopupItems())
      : h(Options(shape)), config(std::make_unique<ConfigManager>()) {
    freecell::testing::FillTables(*config);
    config->SettingConfig.ArrTextTutorial = {"Page one", "Page two", "Page three", "Page four", "Page five"};
    preferences = std::make_unique<PreferencesStore>(folder.Path());
    model = std::make_unique<GameModel>(
        ModelContext{*config, *preferences, folder.Path().string(), dates, random, &analytics});
    auto node = std::make_unique<engine::Node>("PopupManager");
    manager = &node->Add<PopupManager>();
    requests = std::make_unique<PopupController>(*manager, services);
    if (shape.pictures) {
      for (const char* prefix : {"Atlast/", "Background/", "IconBG/"}) {
        h.GetEngine().GetResources().RegisterProvider(prefix, TinyThemePicture);
      }
      themes = std::make_unique<PlayerThemes>(*model);
      sprites = std::make_unique<content::SpriteManager>(h.GetEngine().GetResources(), *themes);
    }
    board::BoardGameSetup setup;
    setup.Engine = &h.GetEngine();
    setup.Tuning = &tuning;
    setup.Deals = &deals;
    setup.Texts = &texts;
    setup.Board = &model->Board;
    setup.Progression = model.get();
    setup.Goals = model.get();
    setup.Popups = requests.get();
    setup.Menus = requests.get();
    setup.Ads = &services;
    setup.Analytics = &services;
    setup.Preferences = &services;
    setup.Sound = &sound;
    setup.Sprites = sprites.get();
    services.SetInt(GameController::kTutorialKey, 1);
    game = std::make_unique<board::BoardGame>(setup);
    progression = std::make_unique<ProgressionController>(*model, game->Controller(),
                                                          ProgressionController::Ports{*requests, online});
    canvas = h.GetScene().AddCanvas("Popups");
    canvas->AddChild(std::move(node));
    if (sprites) {
      content::SpriteManager* s = sprites.get();
      selectTheme = ScopedSubscription(game->Controller().OnSelectItemTheme,
                                       [s](int id, ThemeType type) { s->OnSelectItemTheme(id, type); });
    }
    PopupContext context = PopupContext::ForBoard(*game, *model, *progression, *requests, sprites.get());
    context.Banner = &banner;
    context.Review = &review;
    context.Privacy = &privacy;
    context.Quit = [this] { ++quits; };
    manager->Build(context, std::move(items));
    manager->AttachBlockPannel(game->Controller().OnBlockPannel);
    progression->GetProfileSynceLocal();
    progression->OnOnlineProfileRead(false, "", {});
    game->Start();
    h.Advance(kDeal);
  }

  ~PopupWorld() {
    // The popups let go of the controller before it goes.
    canvas->Destroy();
  }

  static engine::HeadlessHarness::Options Options(Shape shape) {
    engine::HeadlessHarness::Options o;
    o.width = shape.width;
    o.height = shape.height;
    return o;
  }

  GameController& C() { return game->Controller(); }
  template <class Popup>
  Popup* Top() {
    return dynamic_cast<Popup*>(manager->GetPopupOnTopStack());
  }
  // The game's popups, with one type made to leave at once (no fade-out).
  static std::vector<PopupTemplate> LeavingAtOnce(PopupType type) {
    std::vector<PopupTemplate> items = GamePopupItems();
    for (PopupTemplate& item : items) {
      if (item.popupType == type) item.AnimDissapear = TypeAnim::None;
    }
    return items;
  }
  board::GamePlayUI& Screen() { return game->Screen(); }
  MineRankData Rank() const { return model->MineRank(); }
  void SetRank(int id, int progress) {
    model->Profile().MineRank = MineRankData{*config->RankConfig.GetRankWithId(id), progress};
  }
  // The player model a new process would load from this world's folder,
  // once the running one has saved (as quitting does).
  std::unique_ptr<GameModel> Restarted() {
    model->OnApplicationQuit();
    auto again = std::make_unique<GameModel>(
        ModelContext{*config, *preferences, folder.Path().string(), dates, random, &analytics});
    again->LoadProfileData();
    again->CompleteProfile();
    return again;
  }
  // The game's popups, and a message box for every type the game has no
  // popup for yet (the rating prompt, ...).
  static std::vector<PopupTemplate> GameItemsWithStandIns() {
    std::vector<PopupTemplate> items = GamePopupItems();
    for (PopupTemplate& stand : MessageBoxesForEveryType()) {
      const bool built = std::any_of(items.begin(), items.end(),
                                     [&](const PopupTemplate& t) { return t.popupType == stand.popupType; });
      if (!built) items.push_back(stand);
    }
    return items;
  }
  // Every configured popup type made of one real popup (a message box):
  // for requests whose own popups are not built.
  static std::vector<PopupTemplate> MessageBoxesForEveryType() {
    std::vector<PopupTemplate> items;
#define FREECELL_POPUP_STAND_IN(name, value, popup, layer, leaving)                                     \
  items.push_back({PopupType::name, layer, TypeAnim::leaving, [](engine::Node* parent) -> PopupBase* { \
                     return &parent->CreateChild(#name)->Add<PopupMessageBox>();                         \
                   }});
    FREECELL_POPUP_TABLE(FREECELL_POPUP_STAND_IN)
#undef FREECELL_POPUP_STAND_IN
    return items;
  }

  engine::HeadlessHarness h;
  freecell::testing::TempFolder folder;
  std::unique_ptr<ConfigManager> config;
  FixedDateSource dates{Date{2024, 3, 15}};
  freecell::testing::ScriptedRandom random;
  freecell::testing::RecordingAnalytics analytics;
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<GameModel> model;
  RequestLog log;
  HeadlessServices services{log};
  SettingConfigManager tuning;
  InMemoryDealTable deals;
  MemoryTextSource texts;
  board::RecordingSoundOutput sound;
  RecordingOnlinePort online;
  ScriptedBanner banner;
  RecordingReview review;
  // The player's analytics choice, as the app keeps it.
  struct Privacy final : PrivacyPort {
    bool on = true;
    int changes = 0;
    bool IsAnalyticsOn() const override { return on; }
    void SetAnalyticsOn(bool value) override {
      on = value;
      ++changes;
    }
  } privacy;
  int quits = 0;  // the exit popup's EXIT
  PopupManager* manager = nullptr;
  std::unique_ptr<PopupController> requests;
  std::unique_ptr<PlayerThemes> themes;
  std::unique_ptr<content::SpriteManager> sprites;
  std::unique_ptr<board::BoardGame> game;
  std::unique_ptr<ProgressionController> progression;
  engine::Node* canvas = nullptr;
  // Goes first: the controller's event goes with the board.
  ScopedSubscription selectTheme;
};

// Each suit in a column of its own, king at the base and ace on top: the
// rest plays itself (and meets every goal of the small goal table).
inline DeckData SuitColumns() {
  std::vector<std::vector<int>> columns(4);
  for (int number = 51; number >= 0; --number) columns[static_cast<std::size_t>(number % 4)].push_back(number);
  return board::testing::BoardWorld::Columns(columns);
}

// Deals the columns and lets auto-complete send every card home, until the
// result shows (or long after it should have).
inline void PlayToResult(PopupWorld& w) {
  w.C().LoadGamePlayWithDeck(SuitColumns());
  w.h.Advance(PopupWorld::kDeal);
  w.C().ShowAutoCompleteAnim();
  constexpr float kAllHome = 25.0f;  // 52 flights and the board's fade, with room
  for (float t = 0; t < kAllHome && w.manager->TotalPopupOnStack() == 0; t += 0.5f) w.h.Advance(0.5f);
}

}  // namespace freecell::popups::testing
