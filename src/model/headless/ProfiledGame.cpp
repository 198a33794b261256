/*
 * Wires a headless game to the player's model. A result passes through the popup gate, which shows
 * it, records the win and stays open until CloseResult asks for the rank points. Construction
 * order matters: the progression controller needs the game's controller, and the gate needs both.
 */
#include "model/headless/ProfiledGame.h"

namespace freecell {

void ResultPopupGate::ShowResult(int finalScore, const ResultData& result) {
  if (inner_) inner_->ShowResult(finalScore, result);
  if (progression_) progression_->RequestRecordWin(finalScore, result);
  resultOpen_ = true;
}

std::optional<RankData> ResultPopupGate::CloseResult() {
  if (!resultOpen_ || !progression_) return std::nullopt;
  // Cleared before the request, so a second close returns nothing.
  resultOpen_ = false;
  return progression_->RequestCloseResult();
}

ProfiledGame::ProfiledGame(GameModel& model, const DealTable* deals, const TextSource* texts,
                           OnlineProfilePort& online, std::uint32_t randomSeed, float timeMoveCard)
    : model_(model) {
  // The game gets the gate's address before Attach; until then the gate's null checks drop
  // forwarded popups.
  game_ = std::make_unique<HeadlessGame>(deals, texts, randomSeed, timeMoveCard,
                                         HeadlessModel{&model_.Board, &model_, &model_, &popups_});
  progression_ = std::make_unique<ProgressionController>(
      model_, game_->Controller(), ProgressionController::Ports{progressionPopups_, online});
  popups_.Attach(game_->Services(), *progression_);
}

}  // namespace freecell
