#pragma once
// One command-line game: JSON requests in, one JSON answer out per request.
// Requests reach the controller through the same operations a player's
// gestures do; after each one every flight and delay runs to its end.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliOnline.h"
#include "config/ResourceFolder.h"
#include "testing/HeadlessGame.h"
#include "testing/ProfileSession.h"

namespace freecell {

struct CliOptions {
  // Holds Config/MapConfig.csv (or MapConfig.csv), optionally Config/SettingConfig.csv, and Data/RandomDeal/...
  std::optional<std::filesystem::path> dataFolder;
  std::optional<int> deal;                          // start on this deal number
  std::uint32_t seed = 1;                           // shuffle seed when no table is in use
};

class CliSession {
 public:
  // With `privateFolder` (--data-dir) the games are played on the player's
  // profile kept there (see CliProfile.h); with `server` too, the profile and
  // the best score are mirrored by the online services there (CliOnline.h).
  explicit CliSession(const CliOptions& options, const std::optional<std::filesystem::path>& privateFolder = {},
                      const std::optional<std::string>& server = {});
  ~CliSession();
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

  // The answer describing the game the session starts on.
  std::string Start();
  // The answer to one request line; empty for a blank line. Text that is not
  // UTF-8 (a path, a table's title) is answered with U+FFFD in its place.
  std::string Handle(const std::string& line);
  // The answer to a line longer than `limit` bytes, which is not carried out.
  std::string RefuseLongLine(std::size_t limit);
  // The input has ended: with a profile, it is saved as the game does on
  // quit. False when that save failed (logged).
  bool Finish();

  HeadlessGame& Game() { return *game_; }

 private:
  nlohmann::ordered_json Run(const nlohmann::ordered_json& request);
  nlohmann::ordered_json Answer(bool ok);
  void StartDeal(const std::vector<int>& numbers);
  float LoadTables(const std::filesystem::path& folder);

  CliOptions options_;
  std::unique_ptr<CliOnline> online_;  // the profile's online store: outlives it
  std::unique_ptr<ProfileSession> profile_;
  std::optional<InMemoryDealTable> table_;
  std::unique_ptr<ResourceFolder> texts_;
  std::unique_ptr<HeadlessGame> game_;
  std::vector<nlohmann::ordered_json> events_;
  std::vector<std::string> logged_;
  std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace freecell
