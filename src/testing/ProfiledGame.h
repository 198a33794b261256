#pragma once
// A whole game on a player model without a screen: the core's headless game
// bound to the model (see ProfileBinding). For tests and tools.

#include <cstdint>
#include <vector>

#include "testing/ProfileBinding.h"

namespace freecell {

class ProfiledGame {
 public:
  ProfiledGame(GameModel& model, const DealTable* deals, const TextSource* texts, OnlineProfilePort& online,
               std::uint32_t randomSeed = 1, float timeMoveCard = 0.3f)
      : binding_(model, online), game_(deals, texts, randomSeed, timeMoveCard, binding_.Ports()) {
    binding_.Attach(game_);
  }

  HeadlessGame& Headless() { return game_; }
  GameController& Controller() { return game_.Controller(); }
  ProgressionController& Progression() { return binding_.Progression(); }
  GameModel& Model() { return binding_.Model(); }
  RecordingPopups& ProgressionPopups() { return binding_.ProgressionPopups(); }
  int Settle() { return game_.Settle(); }
  bool IsResultOpen() const { return binding_.IsResultOpen(); }
  std::optional<RankData> CloseResult() { return binding_.CloseResult(); }

 private:
  ProfileBinding binding_;
  HeadlessGame game_;
};

}  // namespace freecell
