/*
 * Connects the leaderboard screens to the online client, which holds the loaded rows, and to the
 * model, which supplies the player's name, id and best score.
 */
#include "app/OnlineLeaderboard.h"

#include "model/GameModel.h"
#include "services/online/DatabaseHelper.h"
#include "services/online/PlainName.h"

namespace freecell::app {

void OnlineLeaderboard::Refresh(std::function<void(bool isFetched)> onDone) {
  // Settings that can never work: the load would stop without an answer.
  if (database_.firebaseHelper.doneInit && !database_.firebaseHelper.firebaseReady) {
    onDone(false);
    return;
  }
  services::DatabaseHelper* database = &database_;
  // The callback holds the client's pointer, not this object, so the client has to outlive the
  // load.
  database_.LoadBestScore([database, onDone] { onDone(database->IsFetchedScoreDone); });
}

void OnlineLeaderboard::PostName() {
  const std::string name = services::PlainName(model_.UserName);
  // Rows already loaded take the new name now, ahead of the reload.
  for (services::bestScoreUnit& entry : database_.loadedLeaderboard.bestScore) {
    if (entry.userID == model_.IdUser) entry.userName = name;
  }
  if (model_.ScoreLeaderboard > 0) database_.PushScoreLeaderBoard(model_.ScoreLeaderboard, name, model_.IdUser);
  database_.RequestReloadDataLeaderBoard();
}

}  // namespace freecell::app
