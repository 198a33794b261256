/*
 * Points the controller's ports at this object's members or at the model's replacements, then lets
 * the virtual clock drive the playing time. Members are initialised in the header's order, so the
 * view, services and empty tables exist before the controller takes their addresses. The gestures
 * follow because they hold on to the finished controller.
 */
#include "testing/HeadlessGame.h"

namespace freecell {

HeadlessGame::HeadlessGame(const DealTable* deals, const TextSource* texts, std::uint32_t randomSeed,
                           float timeMoveCard, const HeadlessModel& model)
    : activeBoard_(model.Board != nullptr ? model.Board : &board_),
      tuning_(timeMoveCard),
      view_(scheduler_, tuning_, log_),
      services_(log_),
      controller_([&] {
        ControllerPorts ports;
        ports.Screen = &view_;
        ports.Flights = &view_;
        ports.Pool = &view_;
        ports.Sound = &view_;
        ports.Popups = model.Popups != nullptr ? model.Popups : &services_;
        ports.Ads = model.Ads != nullptr ? model.Ads : &services_;
        ports.Analytics = &services_;
        ports.Preferences = &services_;
        ports.IdleClock = &services_;
        ports.Scheduler = &scheduler_;
        ports.Progression = model.Progression != nullptr ? model.Progression : &progression_;
        ports.Goals = model.Goals != nullptr ? model.Goals : &progression_;
        ports.Deals = deals != nullptr ? deals : &emptyTable_;
        ports.Texts = texts != nullptr ? texts : &emptyTexts_;
        ports.Tuning = &tuning_;
        return std::make_unique<GameController>(*activeBoard_, ports, randomSeed);
      }()),
      gestures_(*controller_) {
  // The board clock runs while the game is started and not paused, as the board screen's does.
  scheduler_.OnTimeAdvanced = [this](double step) {
    // A step before the start or during a pause moves the scheduler's clock but adds no playing
    // time.
    if (!view_.IsGameStarted() || view_.IsGamePaused()) return;
    services_.SetScaledDeltaTime(static_cast<float>(step));
    view_.SetTimePlaying(controller_->RequestUpdateTime());
  };
}

}  // namespace freecell
