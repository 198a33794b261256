#pragma once
// What the loading screen asks of the game while it starts, in the order
// BootGame calls it. The game binary answers with GameBootSteps (over
// GameApp); the tests answer with a recording of the calls.
#include <functional>
#include <string>

#include "core/SettingData.h"

namespace freecell {
class PreferencesPort;
}

namespace freecell::app {

class BootSteps {
 public:
  // The online sign-in's answer: success with the stored profile text (empty
  // when the player has no record yet), or a failure.
  using LoginAnswer = std::function<void(bool isSuccess, const std::string& strData)>;

  virtual ~BootSteps() = default;

  virtual PreferencesPort& Preferences() = 0;
  virtual std::string AppVersion() = 0;
  // The device's own id becomes the player's id (GameModel::IdUser).
  virtual std::string UseDeviceIdAsUserId() = 0;

  // 1. The saved profile, synchronously: the settings are valid afterwards.
  virtual void GetProfileSynceLocal() = 0;
  // 2. A saved POTRAIT or LANDSCAPE turns the screen at once; the saved
  // setting is returned.
  virtual Orientation CheckRotationWithProfile() = 0;
  // The orientation manager's screen orientation (1 portrait, 3 landscape,
  // anything else: not settled) and the window's shape.
  virtual int ScreenOrientation() = 0;
  virtual int WindowWidth() = 0;
  virtual int WindowHeight() = 0;

  // 3. Starts the sign-in and the profile read. The answer comes later on the
  // main thread, once, or never.
  virtual void LoginAnonymous(const std::string& idUser, LoginAnswer answer) = 0;
  // 4. Merges the online profile with the local one and saves.
  virtual void RequestParseProfileData(const std::string& strData, const std::function<void()>& onCompleted) = 0;
  // 4'. The sign-in failed: the local profile again.
  virtual void RequestLoadLocalProfileUser() = 0;
  // 5. OnLogingFirebaseCompleted with the model's sync record.
  virtual void NotifyOnLogingFirebaseCompleted() = 0;
  // 6. The first interstitial and the banner.
  virtual void RequestAds() = 0;

  // The board screen, prepared behind the loading screen: what it still needs
  // starts loading; the progress reaches 0.9 when it may be shown; activating
  // it starts the first game; done once it has started.
  virtual void BeginLoadBoard() = 0;
  virtual float BoardLoadProgress() = 0;
  virtual void AllowBoardActivation() = 0;
  virtual bool IsBoardLoadDone() = 0;
};

}  // namespace freecell::app
