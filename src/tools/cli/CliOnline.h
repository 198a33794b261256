#pragma once
// freecell-cli --server URL: the player's profile and best score go to the
// online services at URL, through the game's own client. The CLI has no
// frame loop, so while it waits for an answer it runs frames itself: the
// network's hand-overs, then a frame of the client's own clock. Every wait
// ends (the calls have time-outs); the game's board clock is not touched.
//
// Order: make it, open the profile with it as the online store, Connect(),
// SignIn() before the profile takes in the online text, AfterRequest() after
// each request, Finish() at the end. A won game's score comes in through the
// profile's online port, as in the game.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "model/ModelPorts.h"
#include "services/online/MainThreadQueue.h"
#include "services/online/OnlineSettings.h"
#include "testing/ManualScheduler.h"

namespace freecell {

class GameModel;
namespace services {
class DatabaseHelper;
}

class CliOnline final : public OnlineProfilePort {
 public:
  CliOnline(std::filesystem::path privateFolder, services::OnlineSettings settings);
  ~CliOnline() override;

  void Connect(GameModel& model);
  // Signs in and reads the player's online profile: its text ("" for none),
  // or nothing when the services could not be reached (logged).
  std::optional<std::string> SignIn();
  void LoadBestScore();
  // Lets what the request sent (a profile, a won game's score) arrive.
  void AfterRequest();
  // The rows shown, best first.
  nlohmann::ordered_json Leaderboard() const;
  // Sends what is left to send.
  void Finish();

  bool IsNetworkReachable() const override;
  void PostUserProfile(const std::string& idUser, const std::string& profileJson) override;
  void UpdateLeaderboard(std::int32_t score, std::int32_t mapID) override;

 private:
  // Runs frames until `done` holds or the calls under way have ended.
  template <typename Done>
  void RunUntil(Done done);
  void Settle();

  std::filesystem::path privateFolder_;
  services::OnlineSettings settings_;
  services::MainThreadQueue queue_;
  ManualScheduler scheduler_;
  GameModel* model_ = nullptr;
  std::unique_ptr<services::DatabaseHelper> client_;
};

}  // namespace freecell
