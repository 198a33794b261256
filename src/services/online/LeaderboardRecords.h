#pragma once
// The leaderboard's records in memory and on the wire.
//   bestScoreUnit      one loaded entry: a player's name, id and best score
//   LoadedLeaderboard  the loaded list and the board it belongs to
//   scoreData          what "bs/{id}" holds: {"sc": score, "uid": name}
//   userProfileData    what "up/{id}" holds: {"data": profile JSON text}

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace freecell::services {

struct bestScoreUnit {
  std::string userName;
  std::string userID;
  std::int32_t score = 0;
  friend bool operator==(const bestScoreUnit&, const bestScoreUnit&) = default;
};

struct LoadedLeaderboard {
  std::int32_t mapID = 0;
  std::vector<bestScoreUnit> bestScore;

  void Copy(const LoadedLeaderboard& other) {
    mapID = other.mapID;
    bestScore = other.bestScore;
  }
};

struct scoreData {
  std::int32_t sc = 0;
  std::string uid;
  nlohmann::ordered_json ToDictionary() const { return {{"sc", sc}, {"uid", uid}}; }
};

struct userProfileData {
  std::string data;
  nlohmann::ordered_json ToDictionary() const { return {{"data", data}}; }
};

}  // namespace freecell::services
