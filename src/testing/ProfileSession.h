#pragma once
// A player's profile for a run without a screen (the command-line driver):
// the tables, the preferences and profile files of a private data folder,
// the model and its start-up. Without an online store in the options the
// start-up goes on as when the online read finds no record, and nothing is
// pushed; with one (the CLI's --server), Attach takes the online text read.
//
// Order: construct (loads the profile), build the headless game with Ports(),
// Attach(game), play; CloseResult() when the result popup would close;
// Quit() at the end, which saves as the game does when it quits.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "model/GameModel.h"
#include "persistence/PreferencesStore.h"
#include "testing/ProfileBinding.h"
#include "testing/ProfileTables.h"

namespace freecell {

struct ProfileSessionOptions {
  std::filesystem::path DataFolder;    // the private data folder: profile and preferences
  std::filesystem::path TablesFolder;  // LevelUserConfig.csv, RankConfig.csv, ...
  std::string DeviceId = "freecell-cli";
  OnlineProfilePort* Online = nullptr;  // none: a recording store that is never reachable
  // The model reads no deal row; a caller that deals from a table of its own
  // leaves this one unread.
  TableChoice Tables{};
};

class ProfileSession {
 public:
  explicit ProfileSession(const ProfileSessionOptions& options);
  ~ProfileSession();
  ProfileSession(const ProfileSession&) = delete;
  ProfileSession& operator=(const ProfileSession&) = delete;

  HeadlessModel Ports() { return binding_->Ports(); }
  // The online result is taken in: free themes, the merge (skipped for an
  // empty text), the push when the store is reachable, the save.
  void Attach(HeadlessGame& game, const std::string& onlineText = "");

  GameModel& Model() { return *model_; }
  ProgressionController& Progression() { return binding_->Progression(); }
  const ConfigManager& Config() const { return *config_; }
  bool IsResultOpen() const { return binding_->IsResultOpen(); }
  std::optional<RankData> CloseResult() { return binding_->CloseResult(); }
  // Closes an open result popup, then saves; false when the save failed.
  bool Quit();

  // Level, experience, rank, tier scores, win streak and held goals.
  nlohmann::ordered_json State() const;

 private:
  ConfigHandle config_;
  PreferencesStore preferences_;
  SystemDateSource dates_;
  StdRandomSource random_;
  RecordingOnlinePort online_;
  std::unique_ptr<GameModel> model_;
  std::unique_ptr<ProfileBinding> binding_;
};

}  // namespace freecell
