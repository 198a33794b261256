#pragma once
// The board screen with its popups on the headless harness, on a real
// player model with small tables (ranks Novice 50, Apprentice 100, Legend
// at the top; five how-to-play pages): what the game binary puts together,
// without pictures, with a scripted banner ad and rating flow.
#include <gtest/gtest.h>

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
#include "support/TempFolder.h"

namespace freecell::popups::testing {

struct Shape {
  int width = 540, height = 960;
};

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
    services.SetInt(GameController::kTutorialKey, 1);
    game = std::make_unique<board::BoardGame>(setup);
    progression = std::make_unique<ProgressionController>(*model, game->Controller(),
                                                          ProgressionController::Ports{*requests, online});
    canvas = h.GetScene().AddCanvas("Popups");
    canvas->AddChild(std::move(node));
    PopupContext context = PopupContext::ForBoard(*game, *model, *progression, *requests, nullptr);
    context.Banner = &banner;
    context.Review = &review;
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
  // Each suit in a column of its own, king at the base and ace on top: the
  // rest plays itself.
  static DeckData SuitColumns() {
    std::vector<std::vector<int>> columns(4);
    for (int number = 51; number >= 0; --number) columns[static_cast<std::size_t>(number % 4)].push_back(number);
    return board::testing::BoardWorld::Columns(columns);
  }
  // Deals the columns and lets auto-complete send every card home, until
  // the result shows (or long after it should have).
  void PlayToResult() {
    C().LoadGamePlayWithDeck(SuitColumns());
    h.Advance(kDeal);
    C().ShowAutoCompleteAnim();
    constexpr float kAllHome = 25.0f;  // 52 flights and the board's fade, with room
    for (float t = 0; t < kAllHome && manager->TotalPopupOnStack() == 0; t += 0.5f) h.Advance(0.5f);
  }
  // The popup on top, as the type the test expects (null when it is not).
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
  int quits = 0;  // the exit popup's EXIT
  PopupManager* manager = nullptr;
  std::unique_ptr<PopupController> requests;
  std::unique_ptr<board::BoardGame> game;
  std::unique_ptr<ProgressionController> progression;
  engine::Node* canvas = nullptr;
};

}  // namespace freecell::popups::testing
