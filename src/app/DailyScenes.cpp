/*
 * Drives a headless game to the screen wanted for a named reference picture. PlayDailyScene first
 * puts sample data into the model, then opens the play menu and clicks through to the scene's
 * popup. The harness clock is advanced between those steps, so that each popup has time to fade
 * before the next click looks for it on top of the stack.
 */
#include "app/DailyScenes.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/GameApp.h"
#include "base/Log.h"
#include "engine/platform/Headless.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "popups/editname/PopupEditName.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "popups/leaderboard/LeaderboardPort.h"
#include "popups/leaderboard/PopupLeaderboard.h"
#include "popups/play/PopupPlay.h"
#include "services/online/LeaderboardView.h"
#include "ui/TextField.h"

namespace freecell::app {

namespace {

constexpr const char* kScenes[] = {"daily", "statistics", "leaderboard", "editname"};
constexpr float kShown = popups::PopupBase::kShowFadeSeconds + 0.2f;
// Long enough for the old popup's fade-out followed by the new one's fade-in, with the same 0.2 s
// margin.
constexpr float kHandOver = popups::PopupBase::kFadeOutSeconds + kShown;

// Null when another type of popup is on top, so callers test the result.
template <class Popup>
Popup* Top(GameApp& game) {
  return dynamic_cast<Popup*>(game.Popups().GetPopupOnTopStack());
}

// Ten sample best scores, loaded at once; the player is not among them.
class SampleLeaderboard final : public popups::LeaderboardPort {
 public:
  explicit SampleLeaderboard(GameModel& model) : model_(model) {}
  // Calls onDone before returning. Scores fall by 7300 a row, from 98000 to 32300, so a player
  // score of 23950 is below every sample.
  void Refresh(std::function<void(bool)> onDone) override {
    static const char* const kNames[] = {"Ace of Hearts", "Mira", "solitaire_sam", "Jonas K.", "Ruth",
                                         "<b>Kim</b>",    "Pat",  "Lee",           "Dana",     "Quinn"};
    std::vector<services::bestScoreUnit> loaded;
    for (int i = 0; i < 10; ++i) loaded.push_back({kNames[i], "player-" + std::to_string(i), 98000 - i * 7300});
    model_.ListLeaderboardData = services::LeaderboardView::Rows(
        loaded, {model_.IdUser, model_.UserName, model_.ScoreLeaderboard});
    onDone(true);
  }
  void PostName() override {}

 private:
  GameModel& model_;
};

void PlayAFewGames(GameModel& model) {
  PlayStatistics& stats = model.Profile().Statistics;
  const struct {
    int tier;
    bool won;
    double seconds;
    int moves, score;
  } games[] = {{1, true, 184, 96, 14200}, {1, true, 152, 88, 16900}, {2, false, 0, 0, 0},
               {2, true, 241, 121, 9800}, {1, true, 133, 82, 18700}, {3, false, 0, 0, 0},
               {2, true, 205, 104, 12100}, {0, true, 176, 90, 15400}};
  // A loss records its tier alone, so the zeros in those rows are never read.
  for (const auto& g : games) {
    g.won ? stats.RecordWin(g.tier, g.seconds, g.moves, g.score) : stats.RecordLoss(g.tier);
  }
}

// A few days won in each month of the window, today left to play.
void WinSomeDays(GameApp& game) {
  GameModel& model = game.Model();
  // Iterates a copy, so unlocking days cannot disturb the loop if it changes the model's list.
  for (const DataChallengeMonth& month : std::vector<DataChallengeMonth>(model.ListDataChallengeMonth)) {
    int won = 0;
    for (const DataChallenge& day : month.ListDayChallengeData) {
      // Relies on ascending days: the first one not before today ends its month.
      if (DateToTicks(day.CurrentDateTime) >= DateToTicks(model.Dates().Today())) break;
      // In a finished 31-day month 21 days are not multiples of 3, so the cap of 20 leaves the
      // 31st unwon.
      if (day.CurrentDateTime.Day % 3 != 0 && won < 20) {
        game.Progression().RequestUnlockDataDailyChallenge(day.CurrentDateTime);
        ++won;
      }
    }
  }
}

}  // namespace

bool IsDailyScene(const std::string& scene) {
  return std::find(std::begin(kScenes), std::end(kScenes), scene) != std::end(kScenes);
}

const char* const* DailyScenes(int& count) {
  // The array has no null terminator, so the caller needs this count to walk it.
  count = static_cast<int>(std::size(kScenes));
  return kScenes;
}

bool PlayDailyScene(const std::string& scene, engine::HeadlessHarness& h, GameApp& game) {
  // Static because the popup context gets only a raw pointer, which must stay valid after this
  // function returns.
  static std::unique_ptr<SampleLeaderboard> sample;
  popups::PopupController& requests = game.PopupRequests();
  if (game.Model().UserName.empty()) game.Model().UserName = "Player-7f3a";
  if (scene == "daily") WinSomeDays(game);
  if (scene == "statistics") PlayAFewGames(game.Model());
  if (scene == "leaderboard" || scene == "editname") {
    game.Model().ScoreLeaderboard = 23950;
    sample = std::make_unique<SampleLeaderboard>(game.Model());
    game.Popups().Context().Leaderboard = sample.get();
  }
  requests.RequestShowPopupPlay();
  h.Advance(kShown);
  if (auto* play = Top<popups::PopupPlay>(game)) {
    if (scene == "daily") play->ClickDailyChallenge();
    if (scene == "statistics") play->ClickStatistics();
    if (scene == "leaderboard" || scene == "editname") play->ClickLeaderboard();
  }
  h.Advance(kHandOver);
  if (scene == "editname") {
    if (auto* board = Top<popups::PopupLeaderboard>(game)) board->ClickEditName();
    h.Advance(kShown);
    if (auto* edit = Top<popups::PopupEditName>(game)) h.Tap(&edit->Shown().Input->GetNode());
    h.PressKey(engine::Key::Backspace);
    h.TypeText("a Ruiz");
    h.Advance(0.2f);
  }
  // A play menu still on top means its click opened nothing.
  const bool opened = game.Popups().TotalPopupOnStack() > 0 && Top<popups::PopupPlay>(game) == nullptr;
  if (!opened) Log::Error("The " + scene + " scene opened no popup");
  return opened;
}

}  // namespace freecell::app
