#pragma once
// A whole game on the player's profile without a screen: the core's headless
// game with the model's board record and progression in place of its own, as
// the board screen wires them. The result popup is simulated: showing it
// records the win (experience, best result), closing it grants the win's
// rank points. Used by the command-line driver and the tests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/MapConfigManager.h"
#include "core/headless/HeadlessGame.h"
#include "model/GameModel.h"
#include "model/ModelPorts.h"
#include "model/ProgressionController.h"

namespace freecell {

// The deal table of the configuration, as the rules read it.
class ConfigDealTable final : public DealTable {
 public:
  explicit ConfigDealTable(const MapConfigManager& maps) : maps_(maps) {}
  const std::vector<MapData>& ListMapData() const override { return maps_.ListMapData; }

 private:
  const MapConfigManager& maps_;
};

// The controller's popups with the result popup's progression steps: a shown
// result records the win; the popup stays open until CloseResult.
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

class ProfiledGame {
 public:
  ProfiledGame(GameModel& model, const DealTable* deals, const TextSource* texts, OnlineProfilePort& online,
               std::uint32_t randomSeed = 1, float timeMoveCard = 0.3f);
  ProfiledGame(const ProfiledGame&) = delete;
  ProfiledGame& operator=(const ProfiledGame&) = delete;

  HeadlessGame& Headless() { return *game_; }
  GameController& Controller() { return game_->Controller(); }
  ProgressionController& Progression() { return *progression_; }
  GameModel& Model() { return model_; }
  RecordingPopups& ProgressionPopups() { return progressionPopups_; }
  int Settle() { return game_->Settle(); }

  bool IsResultOpen() const { return popups_.IsResultOpen(); }
  std::optional<RankData> CloseResult() { return popups_.CloseResult(); }

 private:
  GameModel& model_;
  ResultPopupGate popups_;
  RecordingPopups progressionPopups_;
  std::unique_ptr<HeadlessGame> game_;
  std::unique_ptr<ProgressionController> progression_;
};

}  // namespace freecell
