#pragma once
// The online profile and leaderboard client. One per process, reachable as
// DatabaseHelper::Instance() while it lives. Everything runs on the main
// thread: network completions are posted there, and "wait until" is a check
// once per frame, never a block.
//
// Sections: sign-in and the profile · the leaderboard · the model's port.
//
// Beside the plain rules, the client keeps the player's records safe:
//   - every read and write carries the ID token and waits for the sign-in;
//   - the profile read with a time-out calls back once, whichever comes first;
//   - an empty or unreadable profile text is never sent over the online copy;
//   - names from other players are made plain text (PlainName);
//   - the player's row goes tenth, or last when fewer rows are loaded.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ports/ServicePorts.h"
#include "model/ModelPorts.h"
#include "services/online/AnonymousAuth.h"
#include "services/online/FirebaseHelper.h"
#include "services/online/HttpClient.h"
#include "services/online/LeaderboardRecords.h"
#include "services/online/LeaderboardView.h"
#include "services/online/LifeGuard.h"
#include "services/online/OnlineSettings.h"
#include "services/online/RealtimeDatabase.h"

namespace freecell {
class GameModel;
}

namespace freecell::services {

class DatabaseHelper final : public OnlineProfilePort {
 public:
  using ProfileCallback = std::function<void(bool isSuccess, const std::string& text)>;

  struct Setup {
    OnlineSettings Settings;
    std::filesystem::path PrivateFolder;  // where the account is kept
    SchedulerPort* Scheduler = nullptr;
    PostToMain Post;                             // hands a call to the main thread
    std::function<bool()> DeviceReachable;       // a network is up (the loopback server needs none)
    AnonymousAuth::Clock Clock;                  // empty: the steady clock
  };

  static constexpr float kProfileReadSeconds = 5.0f;

  DatabaseHelper(GameModel& model, Setup setup);
  ~DatabaseHelper() override;
  DatabaseHelper(const DatabaseHelper&) = delete;
  DatabaseHelper& operator=(const DatabaseHelper&) = delete;

  static DatabaseHelper* Instance();

  // ---- Sign-in and the profile
  void LoginAnonymous(const std::string& id, ProfileCallback callBack);
  void LoaduserProfile(const std::string& id, ProfileCallback callBack);
  void PostUserProfile(const std::string& id, const std::string& cryptoData) override;

  // ---- The leaderboard
  void LoadBestScore(std::function<void()> onCompleted);
  void UpdateLeaderboard(std::int32_t score, std::int32_t mapID) override;
  void PushScoreLeaderBoard(std::int32_t score, const std::string& uName, const std::string& userID);
  std::vector<LeaderboardData> GetViewLeaderboardData();
  void RequestReloadDataLeaderBoard();

  // ---- The account, for the player's other services (analytics)
  // A fresh ID token once the sign-in is done; an empty one when it failed.
  void FreshIdToken(AnonymousAuth::TokenUse use);
  // The database refused `use`'s token as expired: a new one.
  void RefreshIdToken(AnonymousAuth::TokenUse use) { auth_.RefreshNow(std::move(use)); }

  // ---- The model's port
  bool IsNetworkReachable() const override;

  LoadedLeaderboard loadedLeaderboard;
  FirebaseHelper firebaseHelper;
  bool IsFetchedScoreDone = false;
  bool IsDoneAuth = false;
  bool IsAuthSuccess = false;

  // Network calls whose completion has not run yet (tests wait on it).
  int InFlight() const { return http_.InFlight(); }
  // Profile posts asked for and not yet answered or dropped (a quit waits on them).
  int ProfilePostsPending() const { return profilePosts_; }

 private:
  // Runs `then` on the first frame (this one included) where `condition` holds.
  void WaitUntil(std::function<bool()> condition, std::function<void()> then);
  void ReadProfile(const std::string& id, ProfileCallback callBack);
  LeaderboardView::Player Player() const;

  GameModel& model_;
  Setup setup_;
  HttpClient http_;
  AnonymousAuth auth_;
  RealtimeDatabase database_;
  int profilePosts_ = 0;
  LifeGuard guard_;
};

}  // namespace freecell::services
