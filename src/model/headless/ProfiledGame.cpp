#include "model/headless/ProfiledGame.h"

namespace freecell {

ProfiledGame::ProfiledGame(GameModel& model, const DealTable& deals, const TextSource& texts,
                           OnlineProfilePort& online, std::uint32_t randomSeed, float timeMoveCard)
    : model_(model), tuning_(timeMoveCard), view_(scheduler_, tuning_, log_), services_(log_) {
  ControllerPorts ports;
  ports.Screen = &view_;
  ports.Flights = &view_;
  ports.Pool = &view_;
  ports.Sound = &view_;
  ports.Popups = &popups_;
  ports.Ads = &services_;
  ports.Analytics = &services_;
  ports.Preferences = &services_;
  ports.IdleClock = &services_;
  ports.Scheduler = &scheduler_;
  ports.Progression = &model_;
  ports.Goals = &model_;
  ports.Deals = &deals;
  ports.Texts = &texts;
  ports.Tuning = &tuning_;
  controller_ = std::make_unique<GameController>(model_.Board, ports, randomSeed);
  progression_ = std::make_unique<ProgressionController>(
      model_, *controller_, ProgressionController::Ports{progressionPopups_, online});
  // The board clock runs while the game is started and not paused, as the board screen's does.
  scheduler_.OnTimeAdvanced = [this](double step) {
    if (!view_.IsGameStarted() || view_.IsGamePaused()) return;
    services_.SetScaledDeltaTime(static_cast<float>(step));
    view_.SetTimePlaying(controller_->RequestUpdateTime());
  };
}

void ProfiledGame::Popups::ShowResult(int finalScore, const ResultData& result) {
  game_.services_.ShowResult(finalScore, result);
  game_.progression_->RequestRecordWin(finalScore, result);
  game_.resultOpen_ = true;
}

std::optional<RankData> ProfiledGame::CloseResult() {
  if (!resultOpen_) return std::nullopt;
  resultOpen_ = false;
  return progression_->RequestCloseResult();
}

}  // namespace freecell
