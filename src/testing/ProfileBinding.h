#pragma once
// Binds a player model to a headless game: the model's board record and
// progression take the place of the game's own, and the progression requests
// answer through the game's controller events; the result popup is
// simulated by a ResultPopupGate.

#include <memory>
#include <optional>

#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "testing/HeadlessGame.h"
#include "testing/RecordingOnlinePort.h"
#include "testing/RecordingPopups.h"
#include "testing/ResultPopupGate.h"

namespace freecell {

class ProfileBinding {
 public:
  ProfileBinding(GameModel& model, OnlineProfilePort& online) : model_(model), online_(online) {}
  ProfileBinding(const ProfileBinding&) = delete;
  ProfileBinding& operator=(const ProfileBinding&) = delete;

  // What the headless game is built with.
  HeadlessModel Ports() { return HeadlessModel{&model_.Board, &model_, &model_, &popups_}; }
  // Once the game exists: the requests raise its controller's events.
  void Attach(HeadlessGame& game);

  GameModel& Model() { return model_; }
  // Valid after Attach.
  ProgressionController& Progression() { return *progression_; }
  RecordingPopups& ProgressionPopups() { return progressionPopups_; }
  bool IsResultOpen() const { return popups_.IsResultOpen(); }
  std::optional<RankData> CloseResult() { return popups_.CloseResult(); }

 private:
  GameModel& model_;
  OnlineProfilePort& online_;
  ResultPopupGate popups_;
  RecordingPopups progressionPopups_;
  std::unique_ptr<ProgressionController> progression_;
};

}  // namespace freecell
