#pragma once
// The controller's progression requests: experience and rank grants, goal
// claims, theme unlocks and selection, the daily-challenge unlock, and the
// profile's start-up steps (load, online merge, push, save). Views and popups
// call these; they change the model and answer through the controller's
// events, so every view listens in one place.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ControllerEvents.h"
#include "core/GameController.h"
#include "model/GameModel.h"

namespace freecell {

class ProgressionController {
 public:
  struct Ports {
    ProgressionPopupPort& Popups;
    OnlineProfilePort& Online;
  };

  ProgressionController(GameModel& model, ControllerEvents& events, Ports ports);

  // ---- Experience and rank
  void RequestAddExpForUser(std::int32_t value);
  std::optional<RankData> AddPointRank(std::int32_t value);
  void RequestReloadNewRank();
  void RequestCheckRankUp();
  bool IsRankUp() const { return model_.IsRankUp; }
  bool CanLevelUp(std::int32_t value) const { return model_.CanLevelUp(value); }

  // ---- The result popup
  // A won game is shown: its experience is granted, the best result kept, the
  // leaderboard score raised to the final score when it beats it (and handed
  // to the online store), and the profile written at once.
  void RequestRecordWin(std::int32_t finalScore, const ResultData& result);
  // The one leaderboard: every deal counts towards the same list.
  static constexpr std::int32_t kLeaderboardMapId = 0;
  // The result popup closed: the win's rank points (the experience banner).
  // Opens the rating popup on a rank-up, then publishes the rank.
  std::optional<RankData> RequestCloseResult();
  static constexpr std::int32_t kRankPointsPerWin = GameModel::kRankPointsPerWin;

  // ---- Goals
  std::vector<GoalPickup>& GetListGoalPickup() { return model_.ListGoalPickup(); }
  std::vector<GoalPickup>& GetNewGoal() { return model_.InitGoalPickup(); }
  // Grants the goal's bonus and holds a new goal in its place; the new goal,
  // or none when no goal has that id or no replacement is left.
  std::optional<GoalPickup> RequestRewardGoal(std::int32_t idGoal);
  void RequestCheckGoalCompleted();
  void RequestClearNotifyGoalButton();
  void ReplaceNewGoalTools(const std::vector<std::int32_t>& listNewGoalId);

  // ---- Themes
  void RequestUnlockThemeDataFirstTimeRun();
  void RequestUnlockThemeDataWithLevel(std::int32_t levelUser);
  void RequestUnlockBackgroundWithTrophy();
  void RequestSelectItemTheme(std::int32_t index, ThemeType type);

  // ---- Daily challenges
  void RequestUnlockDataDailyChallenge(const Date& date);
  // A completed month (20 days) rewards this many trophies more, once.
  static constexpr std::int32_t kMonthRewardTrophies = 5;
  // Starts the deal of `day` (today or an earlier day of the window; an
  // unlocked day is played again as a replay) as a daily-challenge game,
  // leaving the current game (won or not). False, with nothing changed, for
  // a day outside the window or ahead of today, or a deal that cannot be read.
  bool RequestPlayDailyChallenge(GameController& controller, const Date& day, bool isWin);
  // A daily challenge kept from the last run is on the board again: it is
  // that day's game once more (its win unlocks the day while the day is in
  // the window).
  void RequestResumeDailyChallenge(const Date& day);

  // ---- The leaderboard name
  static constexpr std::size_t kMaxUserNameCharacters = 16;
  // Keeps `name` (spaces around it trimmed) as the name sent with scores and
  // saves it; false, with the name unchanged, for an empty name, one longer
  // than kMaxUserNameCharacters, or one holding control characters or
  // broken UTF-8.
  bool RequestChangeUserName(const std::string& name);

  // ---- Profile and start-up
  // Start-up step 1 and 2: the player's id, then the local load.
  ProfileSync GetProfileSynceLocal();
  void RequestParseProfileData(const std::string& strData, const std::function<void()>& onCompleted);
  void RequestLoadLocalProfileUser();
  void RequestPushProfileDataToFirebase();
  // Start-up step 4: the online read finished, with the online text (empty
  // when there is no online record) or a failure.
  void OnOnlineProfileRead(bool success, const std::string& text, const std::function<void()>& onCompleted);

 private:
  void UnlockThemesUpTo(ThemeType type, TypeUnlock kind, std::int32_t reached);

  GameModel& model_;
  ControllerEvents& events_;
  Ports ports_;
};

}  // namespace freecell
