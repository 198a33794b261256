/*
 * Answers the loading screen's requests mostly by passing them straight to the game, its
 * progression or the engine's screen. The login, the sync notice and the progress figure add a
 * little of their own. Only references are held, so the game and the engine must outlive this
 * object.
 */
#include "app/boot/GameBootSteps.h"

#include "app/GameApp.h"
#include "core/GameController.h"
#include "engine/platform/Device.h"
#include "engine/platform/Engine.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"

namespace freecell::app {

PreferencesPort& GameBootSteps::Preferences() { return game_.Preferences(); }
std::string GameBootSteps::AppVersion() { return engine::DeviceInfo::AppVersion(); }
std::string GameBootSteps::UseDeviceIdAsUserId() { return game_.UseDeviceIdAsUserId(); }
void GameBootSteps::GetProfileSynceLocal() { game_.LoadLocalProfile(); }
Orientation GameBootSteps::CheckRotationWithProfile() { return game_.ApplySavedOrientation(); }
int GameBootSteps::ScreenOrientation() { return game_.ScreenOrientation(); }
int GameBootSteps::WindowWidth() { return engine_.GetScene().Screen().PixelWidth(); }
int GameBootSteps::WindowHeight() { return engine_.GetScene().Screen().PixelHeight(); }

void GameBootSteps::LoginAnonymous(const std::string& idUser, LoginAnswer answer) {
  (void)idUser;  // the game signs in as the model's player, set from the same device id
  game_.LoginAnonymous(std::move(answer));
}

void GameBootSteps::RequestParseProfileData(const std::string& strData, const std::function<void()>& onCompleted) {
  game_.Progression().RequestParseProfileData(strData, onCompleted);
}

void GameBootSteps::RequestLoadLocalProfileUser() { game_.Progression().RequestLoadLocalProfileUser(); }

void GameBootSteps::NotifyOnLogingFirebaseCompleted() {
  GameModel& model = game_.Model();
  // A model without a sync record still raises the event, with a default ProfileSync, so listeners
  // hear of it either way.
  game_.Board().Controller().OnLogingFirebaseCompleted.Raise(model.ProfileSync.value_or(ProfileSync{}));
}

void GameBootSteps::RequestAds() { game_.RequestAds(); }
void GameBootSteps::BeginLoadBoard() { game_.BeginLoadBoard(); }

// Three fixed figures stand for the stages: 0.5 while loading, 0.9 once loaded, 1.0 once started.
// Started is asked first, or a running board could still report 0.9.
float GameBootSteps::BoardLoadProgress() {
  if (game_.IsBoardStarted()) return 1.0f;
  return game_.IsBoardLoaded() ? 0.9f : 0.5f;
}

void GameBootSteps::AllowBoardActivation() { game_.StartBoard(); }
bool GameBootSteps::IsBoardLoadDone() { return game_.IsBoardStarted(); }

}  // namespace freecell::app
