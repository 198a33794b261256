#pragma once
// The loading screen's steps answered by the game: each one is a step of
// GameApp's start, taken separately so the loading screen can show between
// them. The board counts as loaded once the first deal's pictures are in.
#include "app/boot/BootSteps.h"

namespace freecell::engine {
class Engine;
}

namespace freecell::app {

class GameApp;

class GameBootSteps : public BootSteps {
 public:
  GameBootSteps(GameApp& game, engine::Engine& engine) : game_(game), engine_(engine) {}

  PreferencesPort& Preferences() override;
  std::string AppVersion() override;
  std::string UseDeviceIdAsUserId() override;
  void GetProfileSynceLocal() override;
  Orientation CheckRotationWithProfile() override;
  int ScreenOrientation() override;
  int WindowWidth() override;
  int WindowHeight() override;
  void LoginAnonymous(const std::string& idUser, LoginAnswer answer) override;
  void RequestParseProfileData(const std::string& strData, const std::function<void()>& onCompleted) override;
  void RequestLoadLocalProfileUser() override;
  void NotifyOnLogingFirebaseCompleted() override;
  void RequestAds() override;
  void BeginLoadBoard() override;
  float BoardLoadProgress() override;
  void AllowBoardActivation() override;
  bool IsBoardLoadDone() override;

 private:
  GameApp& game_;
  engine::Engine& engine_;
};

}  // namespace freecell::app
