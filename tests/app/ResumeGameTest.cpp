// A game left mid-play comes back at the next start: the same board, history,
// clock, moves and score; a saved game that cannot be used is kept aside and
// a new deal starts; the app in the background stops the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/AppLife.h"
#include "app/GameApp.h"
#include "app/resume/GameResumer.h"
#include "app/resume/SavedGameFile.h"
#include "board/views/CardView.h"
#include "core/CardGestures.h"
#include "core/GameController.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "engine/platform/Headless.h"
#include "persistence/PreferencesStore.h"
#include "support/TempFolder.h"

namespace freecell::app {
namespace {

namespace fs = std::filesystem;

// One launch of the app over a private folder. Destroying a GameRun and building another on the
// same folder acts as a restart, since the folder is all that the two share. The seed picks the
// first deal when there is no saved game to resume.
struct GameRun {
  GameRun(const fs::path& privateFolder, std::uint32_t seed) : h(Options()) {
    // A player who has seen how to play: its popup over the first deal would pause the clock.
    fs::create_directories(privateFolder);
    {
      // The flag has to be on disk before GameApp is built on the same folder. The inner block
      // also ends this store first, so it does not live on beside the app.
      PreferencesStore preferences(privateFolder);
      preferences.SetInt(GameController::kTutorialKey, 1);
      preferences.Save();
    }
    GameAppOptions options;
    options.DataFolder = "data";
    options.PrivateFolder = privateFolder;
    options.RandomSeed = seed;
    app = std::make_unique<GameApp>(h.GetEngine(), options);
    app->Start();
    h.Advance(3.0f);  // the deal lands
  }
  static engine::HeadlessHarness::Options Options() {
    engine::HeadlessHarness::Options o;
    o.width = 540;
    o.height = 960;
    return o;
  }
  GameController& Controller() { return app->Board().Controller(); }
  // Taps cards until `moves` moves are in the history.
  void Play(std::size_t moves) {
    // A tap need not add a move, so the cards are gone through again, but at most 8 times. Play
    // can therefore end with fewer moves than asked, and a test that depends on the number has to
    // check it. The history is counted again before each card, which stops the taps as soon as the
    // number is reached.
    for (int round = 0; round < 8 && Controller().Tools().ListStepData().size() < moves; ++round) {
      for (board::CardView* card : app->Board().Pool().ListCardViewUsing()) {
        if (Controller().Tools().ListStepData().size() >= moves) break;
        // Taps only a card that the rules let move and that has no other card stacked on it, so a
        // run of cards is never picked up by its top one.
        if (!Controller().IsCanDragCard(card->Id) || card->StackedCard() != nullptr) continue;
        app->Board().Gestures().Tap(card->Id);
        // Lets the card's flight land before the next card is judged.
        h.Advance(0.6f);
      }
    }
  }
  // Must stay above app: members are destroyed in reverse order, and app uses this harness's
  // engine.
  engine::HeadlessHarness h;
  std::unique_ptr<GameApp> app;
};

// Where every card lies: the board compared between two runs.
std::vector<std::vector<int>> Layout(const DeckData& deck) {
  // The result holds one list per column, then a single list for all the free cells, then one per
  // foundation. Order inside a list counts, so two boards are equal only if each card has the same
  // place and the same neighbours.
  std::vector<std::vector<int>> places;
  for (const PileData& pile : deck.ListPile) {
    auto& ids = places.emplace_back();
    for (const CardData* card : pile.ListCardInPile) ids.push_back(card->ID);
  }
  auto& cells = places.emplace_back();
  // An empty cell is written as -1 so that the position counts: card 5 in the first of four cells
  // gives {5, -1, -1, -1}, which differs from {-1, 5, -1, -1}.
  for (const Slot& slot : deck.SlotCard.ListSlot) cells.push_back(slot.CardData ? slot.CardData->ID : -1);
  for (const FoundationData& home : deck.ListFoundation) {
    auto& ids = places.emplace_back();
    for (const CardData* card : home.ListCard) ids.push_back(card->ID);
  }
  return places;
}

TEST(ResumeGameTest, AQuitMidGameAndARestartBringBackTheBoardHistoryClockMovesAndScore) {
  testing::TempFolder folder;
  std::vector<std::vector<int>> layout;
  std::vector<StepData> history;
  std::string deal;
  float seconds = 0;
  int moves = 0, score = 0;
  {
    // This run and its board end with the block, so everything to be compared later is copied into
    // the variables above.
    GameRun first(folder.Path(), 3);
    first.Play(4);
    // Play may stop short of the number asked for, and with too few moves the restart would have
    // little to bring back.
    ASSERT_GE(first.Controller().Tools().ListStepData().size(), 4u);
    first.h.Advance(2.0f);  // the clock runs on
    const BoardState& board = first.Controller().Board();
    layout = Layout(board.DeckData);
    history = first.Controller().Tools().ListStepData();
    deal = board.CurrentMapData.MapId;
    seconds = board.TimePlayedInOneDeal;
    moves = board.MyResult.Moves;
    score = board.RealScore;
    // Makes sure the clock really ran; otherwise a restored clock of zero could pass the
    // comparison below.
    ASSERT_GT(seconds, 2.0f);
    ASSERT_TRUE(first.app->Save());
  }
  // Another seed would deal another first deal.
  GameRun again(folder.Path(), 11);
  // Resuming is spread over frames, so the run is stepped until it ends, with 1200 frames as the
  // limit. The loop stops at the first frame that is no longer resuming, because further frames
  // would move the clock. The constructor has already advanced 3 seconds, yet the clock may be off
  // by only 0.05, so time spent resuming must not count as play.
  for (int i = 0; i < 1200 && again.app->Resumer().IsResuming(); ++i) again.h.Frame();
  ASSERT_FALSE(again.app->Resumer().IsResuming());
  const BoardState& board = again.Controller().Board();
  EXPECT_EQ(board.CurrentMapData.MapId, deal);
  EXPECT_EQ(Layout(board.DeckData), layout);
  EXPECT_EQ(again.Controller().Tools().ListStepData(), history);
  EXPECT_NEAR(board.TimePlayedInOneDeal, seconds, 0.05f) << "the clock goes on from where it stood";
  EXPECT_EQ(board.MyResult.Moves, moves);
  EXPECT_EQ(board.RealScore, score);
  // Every card has its view where the rules have it: one view per card.
  int views = 0;
  // Fake views are clones of a card and not its place on the board, so they add nothing to the
  // count.
  for (board::CardView* card : again.app->Board().Pool().ListCardViewUsing()) views += card->IsFake() ? 0 : 1;
  EXPECT_EQ(views, 52);
  // The restored history undoes as a played one does.
  again.h.PressKey(engine::Key::Undo);
  again.h.Advance(0.6f);
  // Undo takes the last step out of the history: with 4 restored steps, 3 remain.
  EXPECT_EQ(again.Controller().Tools().ListStepData().size(), history.size() - 1);
}

// A saved-game file that cannot be used: content is written to disk as it stands, and name becomes
// the ending of the test's name.
struct DamagedCase {
  const char* name;
  const char* content;
};

class DamagedSavedGameTest : public ::testing::TestWithParam<DamagedCase> {};

TEST(ResumeGameTest, ADailyChallengeLeftMidGameComesBackAsThatDaysChallenge) {
  testing::TempFolder folder;
  Date today;
  std::string deal;
  std::vector<std::vector<int>> before;
  {
    GameRun run(folder.Path(), 5);
    GameModel& model = run.app->Model();
    today = model.Dates().Today();
    ASSERT_TRUE(run.app->Progression().RequestPlayDailyChallenge(run.Controller(), today, false));
    run.h.Advance(3.0f);
    deal = model.Board.CurrentMapData.MapId;
    ASSERT_EQ(deal.rfind("DailyChallenge_", 0), 0u) << deal;
    run.Play(3);
    ASSERT_GE(run.Controller().Tools().ListStepData().size(), 3u);
    before = Layout(model.Board.DeckData);
    run.app->Save();
  }
  GameRun again(folder.Path(), 6);
  again.h.Advance(3.0f);  // the kept moves are played again
  GameModel& model = again.app->Model();
  EXPECT_EQ(model.Board.CurrentMapData.MapId, deal);
  EXPECT_TRUE(model.IsDailyChallenge);
  EXPECT_FALSE(model.IsReplayGame);
  EXPECT_EQ(model.DateTimeSelected, today);
  EXPECT_EQ(Layout(model.Board.DeckData), before);
}

TEST_P(DamagedSavedGameTest, IsKeptAsideAndANewDealStarts) {
  testing::TempFolder folder;
  const fs::path saved = folder.Path() / SavedGameFile::kFileName;
  // The file has to be there before GameRun starts the app. The unnamed stream is destroyed at the
  // end of this statement, which flushes and closes it in time.
  std::ofstream(saved) << GetParam().content;
  GameRun run(folder.Path(), 3);
  EXPECT_FALSE(run.app->Resumer().IsResuming());
  EXPECT_TRUE(run.Controller().Tools().ListStepData().empty());
  EXPECT_FALSE(run.Controller().Board().CurrentMapData.MapId.empty()) << "a deal of the table";
  EXPECT_TRUE(fs::exists(folder.Path() / (std::string(SavedGameFile::kFileName) + ".unreadable-1")));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSavedGameTest,
                         ::testing::Values(DamagedCase{"NotEncrypted", "{\"version\":1}"},
                                           DamagedCase{"NotBase64", "\x01\x02 garbage"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedGameFileTest, MovesThatDoNotPlayOnTheDealAreRefused) {
  testing::TempFolder folder;
  SavedGameFile file(folder.Path());
  SavedGame game;
  for (int pile = 0; pile < 8; ++pile) game.DealtPiles.emplace_back();
  // Card id goes to column id % 8, so column 0 gets 0, 8, 16, 24, 32, 40 and 48. Card 0 lies under
  // six others, and a step that sends it to a foundation cannot be played.
  for (int id = 0; id < 52; ++id) game.DealtPiles[id % 8].emplace_back(id, id);
  StepData step(0, 0, 0);  // the first card dealt lies under others
  step.IdPile = 0;
  step.AddToFoundation(0);
  game.Steps.push_back(step);
  // Writing does not judge the moves, so this succeeds; it is the read that replays them against
  // the deal and refuses them.
  ASSERT_TRUE(file.Write(game));
  EXPECT_FALSE(file.Read().has_value());
  EXPECT_TRUE(fs::exists(file.Path().string() + ".unreadable-1"));
  // The refused file is moved to the other name rather than copied, so a later start does not meet
  // it again.
  EXPECT_FALSE(fs::exists(file.Path()));
}

TEST(SavedGameFileTest, NothingIsKeptBeforeTheFirstMoveAndTheGameIsKeptAfterIt) {
  testing::TempFolder folder;
  GameRun run(folder.Path(), 3);
  // Asking for a save with an empty history must leave no file, so an untouched deal is not
  // brought back as a game in progress.
  run.app->SaveGameInProgress();
  EXPECT_FALSE(fs::exists(folder.Path() / SavedGameFile::kFileName)) << "no move yet";
  // Nothing asks for a save here: playing the move has to cause it.
  run.Play(1);
  EXPECT_TRUE(fs::exists(folder.Path() / SavedGameFile::kFileName)) << "saved after the move";
}

TEST(AppLifeTest, TheBackgroundStopsTheClockAndComingBackStartsIt) {
  testing::TempFolder folder;
  GameRun run(folder.Path(), 3);
  run.Play(1);
  const BoardState& board = run.Controller().Board();
  // Both ways of leaving go through the same run. Each pass ends with the app active again, so the
  // second one also starts from a running clock.
  for (engine::AppEvent away : {engine::AppEvent::Pause, engine::AppEvent::FocusLost}) {
    const engine::AppEvent back = away == engine::AppEvent::Pause ? engine::AppEvent::Resume
                                                                   : engine::AppEvent::FocusGained;
    run.h.GetEngine().GetInput().PushAppEvent(away);
    // A pushed event waits in the input until a frame handles it, so the pause can be checked only
    // after this step.
    run.h.Frame();
    ASSERT_TRUE(run.app->Life().IsPaused());
    const float stopped = board.TimePlayedInOneDeal;
    run.h.Advance(2.0f);
    EXPECT_FLOAT_EQ(board.TimePlayedInOneDeal, stopped);
    EXPECT_TRUE(fs::exists(folder.Path() / SavedGameFile::kFileName)) << "the game in progress is saved";
    run.h.GetEngine().GetInput().PushAppEvent(back);
    run.h.Advance(1.0f);
    EXPECT_FALSE(run.app->Life().IsPaused());
    // One second was advanced; asking for 0.9 leaves a margin around the moment the clock starts
    // again.
    EXPECT_GT(board.TimePlayedInOneDeal, stopped + 0.9f);
  }
}

}  // namespace
}  // namespace freecell::app
