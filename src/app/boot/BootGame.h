#pragma once
// The loading screen, the first thing a player sees: a canvas of its own
// drawn over everything, in a portrait and a landscape layout (a progress
// bar that slides in, "LOADING" with its dots, "Ver " + the version, a black
// overlay that fades away). It runs start-up in order:
//
//   created   "KEY_FIRST_LOAD_APP" is written on the first launch only
//   start     version texts, the device id as the player's id, the local
//             profile, the saved orientation, which picks the layout; the
//             bar slides in (0.5 s)
//   loading   the sign-in starts (not waited for); the bars run to 0.9 over
//             4 s while the board screen is prepared behind this one; the
//             board is activated once it reports 0.9
//   finishing the bar fills (0.05 s), the screen fades (1 s) and goes away
//
// The sign-in's answer is handled whenever it comes, even long after the
// screen has gone: this object lives for the whole run. While it shows, the
// screen swallows the pointer, so the board under it is never touched early.
#include <memory>
#include <string>

#include "app/boot/BootLayout.h"
#include "app/boot/BootSteps.h"
#include "base/Event.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace freecell::engine {
class Engine;
class ImageView;
class Node;
class OpacityGroup;
class TextView;
}  // namespace freecell::engine

namespace freecell::app {

class BootGame {
 public:
  enum class State { Created, LayoutChosen, Loading, Finishing, Deactivated };

  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kBlackDelaySeconds = 0.5f;
  static constexpr float kBlackFirstFadeSeconds = 0.1f;
  static constexpr float kBlackFadeSeconds = 0.5f;
  static constexpr float kProgressSeconds = 4.0f;
  static constexpr float kProgressHold = 0.9f;
  static constexpr float kFillSeconds = 0.05f;
  static constexpr float kFadeOutSeconds = 1.0f;
  static constexpr float kDefaultTimeWaitPerText = 0.3f;

  explicit BootGame(engine::Engine& engine, float timeWaitPerText = kDefaultTimeWaitPerText);
  ~BootGame();
  BootGame(const BootGame&) = delete;
  BootGame& operator=(const BootGame&) = delete;

  // The first one alive; a second one stays empty and inert (logged).
  static BootGame* Instance();

  // Created and started: runs the whole start-up against `steps`, which must
  // outlive this object.
  void Begin(BootSteps& steps);

  State GetState() const { return state_; }
  BootLayout Layout() const { return layout_; }
  bool IsShown() const;
  // True once the first sign-in answer has been handled.
  bool IsLoginHandled() const { return loginHandled_; }

  // What the screen shows (the tests read it; the pictures show it).
  engine::Node* Root() const { return _rootCanvas; }
  engine::OpacityGroup* CanvasPotrait() const { return _canvasPotrait; }
  engine::OpacityGroup* CanvasLandscape() const { return _canvasLandscape; }
  engine::Node* ProgressBar(BootLayout layout) const;
  engine::ImageView* Progress(BootLayout layout) const;
  engine::TextView* LoadingText(BootLayout layout) const;
  engine::TextView* VersionText(BootLayout layout) const;
  engine::ImageView* Black() const { return _imgBlack; }
  engine::OpacityGroup* GroupFadeOut() const { return _groupFadeOut; }

 private:
  struct Layer;
  void Build();
  void ChooseLayout(BootLayout layout);
  void OnLoginAnswer(bool isSuccess, const std::string& strData);
  void LoginCompleted();
  void Deactivate();
  engine::Routine LoadingTextLoop();
  engine::Routine LoadScene();

  engine::Engine& engine_;
  BootSteps* steps_ = nullptr;
  bool registered_ = false;
  State state_ = State::Created;
  BootLayout layout_ = BootLayout::Portrait;
  std::string idUser_;
  bool loginHandled_ = false;

  engine::Node* _rootCanvas = nullptr;
  engine::OpacityGroup* _canvasPotrait = nullptr;
  engine::OpacityGroup* _canvasLandscape = nullptr;
  engine::Node* _rectProgressBar = nullptr;
  engine::Node* _rectProgressBarLandscape = nullptr;
  engine::TextView* _txtLoading = nullptr;
  engine::TextView* _txtLoadingLandscape = nullptr;
  engine::TextView* _txtVersion = nullptr;
  engine::TextView* _txtVersionLandscape = nullptr;
  engine::ImageView* _imgProgress = nullptr;
  engine::ImageView* _imgProgressLandscape = nullptr;
  engine::ImageView* _imgBlack = nullptr;
  engine::OpacityGroup* _groupFadeOut = nullptr;
  bool _isLoadingCompleted = false;  // the text loop also ends with the screen
  float _timeWaitPerText;
  engine::TweenHandle _tweenProgressLoading;
  engine::TweenHandle _tweenProgressLoadingLandscape;

  engine::RoutineOwner routines_;
  ScopedSubscription keepOnTop_;
  // An answer that comes after this object has gone does nothing.
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace freecell::app
