#pragma once
// A whole game on the player's profile without a screen: the model's board
// record and its progression serve the controller through the core ports, as
// the board screen wires them, and the rest of the presentation is the core's
// headless adapters. The result popup is simulated: showing it records the
// win (experience, best result), closing it grants the win's rank points.
// Used by the command-line driver and the tests.

#include <cstdint>
#include <memory>
#include <optional>

#include "config/MapConfigManager.h"
#include "core/GameController.h"
#include "core/headless/DataSources.h"
#include "core/headless/HeadlessBoardView.h"
#include "core/headless/HeadlessServices.h"
#include "core/headless/ManualScheduler.h"
#include "core/headless/RequestLog.h"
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

class ProfiledGame {
 public:
  ProfiledGame(GameModel& model, const DealTable& deals, const TextSource& texts, OnlineProfilePort& online,
               std::uint32_t randomSeed = 1, float timeMoveCard = 0.3f);
  ProfiledGame(const ProfiledGame&) = delete;
  ProfiledGame& operator=(const ProfiledGame&) = delete;

  GameController& Controller() { return *controller_; }
  ProgressionController& Progression() { return *progression_; }
  GameModel& Model() { return model_; }
  HeadlessBoardView& View() { return view_; }
  HeadlessServices& Services() { return services_; }
  RecordingPopups& ProgressionPopups() { return progressionPopups_; }
  ManualScheduler& Scheduler() { return scheduler_; }
  RequestLog& Requests() { return log_; }

  // Lets every pending flight, delay and routine run to its end.
  int Settle() { return scheduler_.RunUntilIdle(); }

  // The result popup of the last win is open.
  bool IsResultOpen() const { return resultOpen_; }
  // Closes the result popup: its rank points, a rating prompt on a rank-up,
  // the rank published. Nothing when no result is open.
  std::optional<RankData> CloseResult();

 private:
  // The controller's popups, with the result popup's progression steps.
  class Popups final : public PopupPort {
   public:
    explicit Popups(ProfiledGame& game) : game_(game) {}
    void ShowHowToPlay() override { game_.services_.ShowHowToPlay(); }
    void ShowAutoComplete() override { game_.services_.ShowAutoComplete(); }
    void ShowResult(int finalScore, const ResultData& result) override;
    void ShowHint(int stepMove, const std::string& info) override { game_.services_.ShowHint(stepMove, info); }

   private:
    ProfiledGame& game_;
  };

  GameModel& model_;
  RequestLog log_;
  ManualScheduler scheduler_;
  FixedTuning tuning_;
  HeadlessBoardView view_;
  HeadlessServices services_;
  Popups popups_{*this};
  RecordingPopups progressionPopups_;
  std::unique_ptr<GameController> controller_;
  std::unique_ptr<ProgressionController> progression_;
  bool resultOpen_ = false;
};

}  // namespace freecell
