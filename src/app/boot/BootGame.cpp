/*
 * Builds the loading screen's node tree, runs the start-up sequence against a BootSteps and then
 * hides itself. The constructor only builds and registers; nothing moves until Begin picks a
 * layout and starts the bar's slide, whose completion starts the text loop and the board load.
 * From there control passes along through routines and tween callbacks, with state_ marking how
 * far it has got. The sign-in runs beside this chain and may answer at any point, so its handler
 * does not depend on the screen still being shown.
 */
#include "app/boot/BootGame.h"

#include "base/Log.h"
#include "board/orientation/OrientationDetectManager.h"
#include "content/art/AppIconArt.h"
#include "core/ports/ServicePorts.h"
#include "engine/platform/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextView.h"
#include "persistence/PreferenceKeys.h"

namespace freecell::app {

namespace {

// Set by the first object built and cleared only by that same object's destructor, so destroying
// an inert second one leaves the first in place.
BootGame* gInstance = nullptr;

constexpr Color kFelt{16, 86, 52, 255};
constexpr Color kTrack{8, 38, 24, 255};
constexpr Color kFill{246, 186, 60, 255};
constexpr Color kInk{255, 255, 255, 255};
constexpr Color kSoftInk{200, 228, 208, 255};
// Where a bar waits before it slides in: well left of any screen.
constexpr float kBarOffScreenX = -2600.0f;

// One layout's design, in its reference canvas's units (1080 x 1920 or
// 1920 x 1080), measured from the centre.
struct Design {
  float iconSize, iconY, titleFont, titleY, barWidth, barHeight, barY, loadingFont, versionFont;
};
constexpr Design kPortraitDesign{440, 360, 130, 0, 760, 34, -560, 54, 40};
constexpr Design kLandscapeDesign{340, 230, 110, -10, 980, 30, -300, 48, 36};

}  // namespace

// Carries the parts of one layout out of the builder in Build. These are plain pointers into the
// node tree, copied to the members afterwards.
struct BootGame::Layer {
  engine::Node* bar = nullptr;
  engine::ImageView* fill = nullptr;
  engine::TextView* loading = nullptr;
  engine::TextView* version = nullptr;
};

namespace {

// Returns the text component rather than its node, so the caller can still set boldness, alignment
// or new text.
engine::TextView* AddText(engine::Node* parent, const std::string& name, const std::string& text, float font,
                          Color color, Vec2 size, Vec2 position) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  node->SetPosition(position);
  return &node->Add<engine::TextView>(text, font, color);
}

}  // namespace

// A second object returns before Build, so its node pointers stay null and registered_ stays
// false; Begin and the destructor test that flag.
BootGame::BootGame(engine::Engine& engine, float timeWaitPerText)
    : engine_(engine), _timeWaitPerText(timeWaitPerText), routines_(&engine.Routines()) {
  if (gInstance != nullptr) {
    Log::Warning("A second loading screen was made; the first one goes on and this one does nothing");
    return;
  }
  gInstance = this;
  registered_ = true;
  Build();
  // Canvases draw in the order they were made and the board's come later:
  // the loading screen moves itself back on top every frame it shows.
  keepOnTop_ = ScopedSubscription(engine_.Loop().OnUpdate, [this](float) {
    // _rootCanvas is a child of the canvas that Build adds to the scene, and it is that parent
    // which has to be reordered among the canvases. Once the screen is hidden the order is left
    // alone.
    engine::Node* canvas = _rootCanvas != nullptr ? _rootCanvas->Parent() : nullptr;
    if (canvas != nullptr && IsShown()) canvas->SetAsLastSibling();
  });
}

// The frame subscription and the routines use the nodes, so both are stopped before the canvas is
// destroyed. Destroying the parent takes the whole tree with it.
BootGame::~BootGame() {
  keepOnTop_.Reset();
  routines_.StopAll();
  if (registered_) gInstance = nullptr;
  if (_rootCanvas != nullptr && _rootCanvas->Parent() != nullptr) _rootCanvas->Parent()->Destroy();
}

BootGame* BootGame::Instance() { return gInstance; }

void BootGame::Build() {
  engine::Node* canvas = engine_.GetScene().AddCanvas("Boot");
  _rootCanvas = canvas->CreateChild("BootGame");
  _rootCanvas->Stretch();
  _rootCanvas->SetTouchable(true);  // nothing under the loading screen takes the pointer
  _groupFadeOut = &_rootCanvas->Add<engine::OpacityGroup>(1.0f);
  engine::Node* felt = _rootCanvas->CreateChild("Background");
  felt->Stretch();
  felt->Add<engine::ImageView>(nullptr, kFelt);

  const engine::SpritePtr icon = engine::Sprite::FromImage(content::DrawAppIcon(256), "AppIcon");
  // Builds one layout at opacity 0 and hands its group back through the reference parameter;
  // ChooseLayout later makes one of the two visible.
  auto layer = [&](const char* name, const Design& d, engine::OpacityGroup*& group) {
    engine::Node* root = _rootCanvas->CreateChild(name);
    root->Stretch();
    group = &root->Add<engine::OpacityGroup>(0.0f);
    engine::Node* picture = root->CreateChild("Icon");
    picture->SetSizeDelta({d.iconSize, d.iconSize});
    picture->SetPosition({0, d.iconY});
    picture->Add<engine::ImageView>(icon);
    AddText(root, "Title", "FreeCell", d.titleFont, kInk, {d.barWidth + 200, d.titleFont * 1.4f}, {0, d.titleY})
        ->SetBold(true);
    Layer made;
    made.bar = root->CreateChild("ProgressBar");
    made.bar->SetSizeDelta({d.barWidth, d.barHeight});
    made.bar->SetPosition({kBarOffScreenX, d.barY});
    made.bar->Add<engine::ImageView>(nullptr, kTrack);
    engine::Node* fill = made.bar->CreateChild("Progress");
    fill->Stretch(4, 4, 4, 4);
    made.fill = &fill->Add<engine::ImageView>(nullptr, kFill);
    made.fill->SetType(engine::ImageView::Type::Filled);
    made.fill->SetFillAmount(0.0f);
    // Left-aligned from a fixed point, so the dots do not shift the word.
    const float loadingWidth = d.loadingFont * 5.2f;
    // A child of the bar, so it slides in with it. In portrait, with font 54 and bar height 34,
    // the box is 280.8 x 81 and sits at (24.3, 88) from the bar.
    made.loading = AddText(made.bar, "Loading", "LOADING", d.loadingFont, kInk, {loadingWidth, d.loadingFont * 1.5f},
                           {0.5f * d.loadingFont * 0.9f, d.barHeight + d.loadingFont});
    made.loading->SetAlignment(engine::TextAlign::Left);
    engine::Node* version = root->CreateChild("Version");
    // Anchored to the screen's edge instead of its centre, so the gap stays the same on any
    // height: 60 units in portrait (40 x 1.5).
    version->SetAnchor({0.5f, 0.0f});
    version->SetPivot({0.5f, 0.0f});
    version->SetSizeDelta({600, d.versionFont * 1.5f});
    version->SetPosition({0, d.versionFont * 1.5f});
    made.version = &version->Add<engine::TextView>("", d.versionFont, kSoftInk);
    return made;
  };
  const Layer portrait = layer("Potrait", kPortraitDesign, _canvasPotrait);
  const Layer landscape = layer("Landscape", kLandscapeDesign, _canvasLandscape);
  _rectProgressBar = portrait.bar;
  _imgProgress = portrait.fill;
  _txtLoading = portrait.loading;
  _txtVersion = portrait.version;
  _rectProgressBarLandscape = landscape.bar;
  _imgProgressLandscape = landscape.fill;
  _txtLoadingLandscape = landscape.loading;
  _txtVersionLandscape = landscape.version;

  // Made last so that it covers both layouts, and opaque until Begin fades it.
  engine::Node* black = _rootCanvas->CreateChild("Black");
  black->Stretch();
  _imgBlack = &black->Add<engine::ImageView>(nullptr, Color{0, 0, 0, 255});
}

engine::Node* BootGame::ProgressBar(BootLayout layout) const {
  return layout == BootLayout::Portrait ? _rectProgressBar : _rectProgressBarLandscape;
}
engine::ImageView* BootGame::Progress(BootLayout layout) const {
  return layout == BootLayout::Portrait ? _imgProgress : _imgProgressLandscape;
}
engine::TextView* BootGame::LoadingText(BootLayout layout) const {
  return layout == BootLayout::Portrait ? _txtLoading : _txtLoadingLandscape;
}
engine::TextView* BootGame::VersionText(BootLayout layout) const {
  return layout == BootLayout::Portrait ? _txtVersion : _txtVersionLandscape;
}

bool BootGame::IsShown() const { return _rootCanvas != nullptr && _rootCanvas->ActiveSelf(); }

// Runs once: an inert object or a second call returns at once. The steps pointer is kept because
// the routines and the sign-in answer use it later.
void BootGame::Begin(BootSteps& steps) {
  if (!registered_ || steps_ != nullptr) return;
  steps_ = &steps;
  // Created: the first launch after installing is marked, once.
  PreferencesPort& preferences = steps.Preferences();
  const std::string firstLoad(PreferenceKeys::KEY_FIRST_LOAD_APP);
  if (preferences.GetInt(firstLoad, 0) == 0) preferences.SetInt(firstLoad, 1);

  // Started.
  const std::string version = "Ver " + steps.AppVersion();
  _txtVersion->SetText(version);
  _txtVersionLandscape->SetText(version);
  // Must be set before the slide ends, since LoadScene signs in with it.
  idUser_ = steps.UseDeviceIdAsUserId();
  steps.GetProfileSynceLocal();
  const Orientation saved = steps.CheckRotationWithProfile();
  // Whatever the orientation manager says, a layout is chosen and start-up
  // goes on (an AUTO it has not settled yet follows the window's shape).
  ChooseLayout(ChooseBootLayout(saved, steps.ScreenOrientation(), steps.WindowWidth(), steps.WindowHeight()));
  // The delay equals the slide's 0.5 s, so the black starts to clear just as the bar arrives.
  engine_.Tweens().Fade(_imgBlack, 0.0f, kBlackFirstFadeSeconds).SetEase(engine::Ease::OutCirc).SetDelay(kBlackDelaySeconds);
}

// Only the chosen layout's bar slides in; the other stays off screen. Loading starts from the
// slide's completion and nowhere else.
void BootGame::ChooseLayout(BootLayout layout) {
  layout_ = layout;
  state_ = State::LayoutChosen;
  const bool portrait = layout == BootLayout::Portrait;
  _canvasPotrait->SetOpacity(portrait ? 1.0f : 0.0f);
  _canvasLandscape->SetOpacity(portrait ? 0.0f : 1.0f);
  engine_.Tweens()
      .MoveX(ProgressBar(layout), 0.0f, kSlideSeconds)
      .SetEase(engine::Ease::OutCirc)
      .OnComplete([this] {
        state_ = State::Loading;
        routines_.Start(LoadingTextLoop());
        routines_.Start(LoadScene());
      });
}

// One pass shows four texts, from no dots to three, and takes 1.2 s at the default 0.3 s each. The
// condition is tested only between passes, so the loop can outlast the screen by part of a pass.
engine::Routine BootGame::LoadingTextLoop() {
  co_await engine::NextFrame{};
  // Both layouts' texts move together, so a turn mid-load shows the same.
  while (!_isLoadingCompleted && IsShown()) {
    std::string text = "LOADING";
    for (int dots = 0; dots <= 3; ++dots) {
      if (dots > 0) text += ".";
      _txtLoading->SetText(text);
      _txtLoadingLandscape->SetText(text);
      co_await engine::Seconds{_timeWaitPerText};
    }
  }
}

engine::Routine BootGame::LoadScene() {
  // The answer may arrive after this object is destroyed. The callback holds a weak copy of life_
  // and tests it before touching any member.
  std::weak_ptr<char> life = life_;
  steps_->LoginAnonymous(idUser_, [this, life](bool isSuccess, const std::string& strData) {
    if (!life.expired()) OnLoginAnswer(isSuccess, strData);
  });
  co_await engine::NextFrame{};

  _imgProgress->SetFillAmount(0.0f);
  _imgProgressLandscape->SetFillAmount(0.0f);
  // Linear, so the bar gains 0.225 a second whatever the board load reports. The handles are kept
  // so that both tweens can be ended early.
  _tweenProgressLoading = engine_.Tweens().Fill(_imgProgress, kProgressHold, kProgressSeconds).SetEase(engine::Ease::Linear);
  _tweenProgressLoadingLandscape =
      engine_.Tweens().Fill(_imgProgressLandscape, kProgressHold, kProgressSeconds).SetEase(engine::Ease::Linear);
  engine_.Tweens().Fade(_imgBlack, 0.0f, kBlackFadeSeconds).SetEase(engine::Ease::OutCirc);

  BootSteps* steps = steps_;
  steps->BeginLoadBoard();
  // The board's progress has to reach 0.9 before activation is allowed; the second wait then needs
  // it to finish. Either wait also ends when the load reports done, and neither has a time limit.
  co_await engine::Until{[steps] { return steps->IsBoardLoadDone() || steps->BoardLoadProgress() >= kProgressHold; }};
  steps->AllowBoardActivation();
  co_await engine::Until{[steps] { return steps->IsBoardLoadDone() || steps->BoardLoadProgress() >= 1.0f; }};

  state_ = State::Finishing;
  // Ended before the last fill starts, so that two tweens do not write the same fill amount.
  _tweenProgressLoading.Complete();
  _tweenProgressLoadingLandscape.Complete();
  const bool portrait = steps->ScreenOrientation() != board::OrientationDetectManager::kScreenLandscape;
  // The fade starts only when the fill has completed, so the screen goes away about 1.05 s after
  // the board is ready.
  engine_.Tweens()
      .Fill(portrait ? _imgProgress : _imgProgressLandscape, 1.0f, kFillSeconds)
      .SetEase(engine::Ease::OutCirc)
      .OnComplete([this] {
        engine_.Tweens()
            .Fade(_groupFadeOut, 0.0f, kFadeOutSeconds)
            .SetEase(engine::Ease::OutCirc)
            .OnComplete([this] { Deactivate(); });
      });
}

// The nodes are hidden, not destroyed, and the object stays alive, so a late sign-in answer can
// still be handled.
void BootGame::Deactivate() {
  state_ = State::Deactivated;
  _rootCanvas->SetActive(false);  // ends the text loop too
}

// Success parses the received data, failure falls back to the local profile, and both paths go on
// to the notification and the ads. loginHandled_ does not wait for the parse callback, so it says
// the answer was dealt with, not that the profile is ready.
void BootGame::OnLoginAnswer(bool isSuccess, const std::string& strData) {
  Log::Info(std::string("Loading success: ") + (isSuccess ? "True" : "False") + "____" + idUser_);
  if (isSuccess) {
    steps_->RequestParseProfileData(strData, [this] { LoginCompleted(); });
  } else {
    steps_->RequestLoadLocalProfileUser();
    LoginCompleted();
  }
  steps_->NotifyOnLogingFirebaseCompleted();
  steps_->RequestAds();
  loginHandled_ = true;
  Log::Info("Complete Login");
}

void BootGame::LoginCompleted() { Log::Info("Load profile data done"); }

}  // namespace freecell::app
