#pragma once
// Binds a player model to a headless game: the model's board record and
// progression take the place of the game's own, the progression requests
// answer through the game's controller events, and the result popup is
// simulated (showing it records the win, closing it grants the rank points).

#include <memory>
#include <optional>
#include <string>

#include "core/headless/HeadlessGame.h"
#include "model/GameModel.h"
#include "model/ModelPorts.h"
#include "model/ProgressionController.h"

namespace freecell {

// The controller's popups with the result popup's progression steps.
class ResultPopupGate final : public PopupPort {
 public:
  // `inner` shows the popups; `progression` takes the result's steps.
  void Attach(PopupPort& inner, ProgressionController& progression) {
    inner_ = &inner;
    progression_ = &progression;
  }

  void ShowHowToPlay() override {
    if (inner_) inner_->ShowHowToPlay();
  }
  void ShowAutoComplete() override {
    if (inner_) inner_->ShowAutoComplete();
  }
  void ShowResult(int finalScore, const ResultData& result) override;
  void ShowHint(int stepMove, const std::string& info) override {
    if (inner_) inner_->ShowHint(stepMove, info);
  }

  bool IsResultOpen() const { return resultOpen_; }
  // Closes the result popup: its rank points, a rating prompt on a rank-up,
  // the rank published. Nothing when no result is open.
  std::optional<RankData> CloseResult();

 private:
  PopupPort* inner_ = nullptr;
  ProgressionController* progression_ = nullptr;
  bool resultOpen_ = false;
};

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
