/*
 * Starts SDL and the platform services, then drives the game: SDL events are translated into
 * Input, the frame loop runs, and its drawer hands the scene to the Display. The drawer reports
 * through drewThisFrame_ whether there is a new picture, and RunFrame presents only then. With
 * idle skipping on, Run sleeps in SDL's event wait between due frames, and work posted from other
 * threads ends that sleep through a registered wake event. The services lean on one another, so
 * the constructor's order and the destructor's order both matter.
 */
#include "engine/platform/Engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Log.h"
#include "engine/render/TextRaster.h"
#include "engine/render/sdl/TtfLock.h"

namespace freecell::engine {
namespace {

// The engine that holds the platform, or null. A second engine does not replace it, and the
// destructor clears it only for the engine that is registered.
Engine*& CurrentEngine() {
  static Engine* engine = nullptr;
  return engine;
}

constexpr double kTargetFrameSeconds = 1.0 / 60.0;
// The longest sleep while idle, so that OnIdleWake's checks still run.
constexpr double kLongestIdleSleep = 0.5;

// Posted to SDL's queue by other threads' Post: it only wakes the loop.
Uint32 WakeEventType() {
  // Registered once, on the first call. SDL returns the largest Uint32 value when it has no event
  // numbers left, which the poster checks for.
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// Keys without a meaning of their own become Key::Other, so a press still reaches Input. R and Z
// act only with Ctrl held; H and N need no modifier.
std::optional<Key> TranslateKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_F2: return Key::Rotate;
    case SDLK_r:
      if (key.keysym.mod & KMOD_CTRL) return Key::Rotate;
      return Key::Other;
    case SDLK_z:
      if (key.keysym.mod & KMOD_CTRL) return Key::Undo;
      return Key::Other;
    case SDLK_h: return Key::Hint;
    case SDLK_n: return Key::NewDeal;
    case SDLK_F11: return Key::Fullscreen;
    case SDLK_F3: return Key::FrameTime;
    case SDLK_F12: return Key::DeveloperPanel;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_0:
    case SDLK_KP_0: return Key::Digit0;
    default: return Key::Other;
  }
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (CurrentEngine()) {
    Log::Error("A second Engine was created while one is alive; the first one keeps the platform.");
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("SDL did not start: ") + SDL_GetError());
  }
  if (options_.headless) {
    auto manual = std::make_unique<ManualTimeSource>();
    // Taken before the move, because time_ owns the clock afterwards and exposes it just as a
    // TimeSource.
    manualTime_ = manual.get();
    time_ = std::move(manual);
    // Headless overrides whatever the caller set in the display options, and must do so before
    // Display::Create reads them.
    options_.display.hidden = true;
    options_.display.vsync = false;
  } else {
    time_ = std::make_unique<SteadyTimeSource>();
  }
  if (!options_.noDisplay) display_ = Display::Create(options_.display);
  loop_ = std::make_unique<FrameLoop>(*time_);
  loop_->SetIdleSkipping(options_.skipIdleFrames);
  if (options_.skipIdleFrames && !options_.headless) {
    const Uint32 wake = WakeEventType();
    // The wake number is captured by value, so the callback needs nothing from the Engine when
    // another thread runs it. SDL_PushEvent may be called from any thread.
    loop_->Delays().SetPostWake([wake] {
      // Without a registered event nothing is pushed; the half-second cap on the sleep in Run then
      // limits how long posted work waits.
      if (wake == static_cast<Uint32>(-1)) return;
      SDL_Event e{};
      e.type = wake;
      SDL_PushEvent(&e);
    });
  }
  SyncScreenSize();
  // With no window to measure, the requested size stands in for the screen, so layout has real
  // dimensions to work with.
  if (!display_) GetScene().SetScreenSize(options_.display.width, options_.display.height);

  audio_ = std::make_unique<Audio>(options_.audio);
  resources_ = std::make_unique<Resources>(
      loop_->Delays(), options_.dataFolder.empty() ? Resources::DefaultDataFolder() : options_.dataFolder);
  resources_->SetBackgroundThreads(options_.backgroundThreads);
  const auto privateFolder =
      options_.privateFolder.empty() ? DeviceInfo::DefaultPrivateFolder() : options_.privateFolder;
  std::error_code ec;
  std::filesystem::create_directories(privateFolder, ec);
  device_ = std::make_unique<DeviceInfo>(privateFolder, display_ ? display_->Dpi() : 0.0f);
  orientation_ = MakePlatformOrientation(GetScene(), display_.get(), GetInput());
  // Called by the loop while it runs a frame. It draws but does not present; RunFrame does that
  // afterwards, guided by drewThisFrame_.
  loop_->SetDrawer([this](Scene& scene) {
    if (display_ && options_.drawEveryFrame) {
      if (options_.skipIdleFrames) {
        drewThisFrame_ = display_->RenderIfChanged(scene);
      } else {
        display_->Render(scene);
        drewThisFrame_ = true;
      }
    }
  });
  if (!CurrentEngine()) CurrentEngine() = this;
}

Engine::~Engine() {
  // The resource worker stops before the loop it posts to; then the scene
  // (views unsubscribe and stop their work, possibly still playing a
  // sound); then sound, the window and the libraries.
  orientation_.reset();
  resources_.reset();
  loop_.reset();
  audio_.reset();
  device_.reset();
  display_.reset();
  // Fonts have to be closed while SDL_ttf is still running, so this precedes TTF_Quit.
  CloseCachedFonts();
  {
    std::lock_guard lock(sdl::TtfMutex());
    if (TTF_WasInit() > 0) TTF_Quit();
  }
  IMG_Quit();
  SDL_Quit();
  if (CurrentEngine() == this) CurrentEngine() = nullptr;
}

void Engine::SetOrientationSource(std::unique_ptr<OrientationSource> source) {
  // A null source is ignored, since Orientation() dereferences the pointer and needs one to be
  // there.
  if (source) orientation_ = std::move(source);
}

void Engine::SyncScreenSize() {
  if (!display_) return;
  const int w = display_->PixelWidth(), h = display_->PixelHeight();
  const ScreenMetrics& now = GetScene().Screen();
  // A zero size is skipped, which keeps the last usable dimensions, and an unchanged size does not
  // trigger SetScreenSize again.
  if (w > 0 && h > 0 && (now.PixelWidth() != w || now.PixelHeight() != h)) GetScene().SetScreenSize(w, h);
}

void Engine::PumpEvents() {
  Input& input = GetInput();
  // Mouse positions arrive in window units while Input gets pixels: at a ratio of 2, a click at x
  // = 100 is pushed as 200.
  const float ratio = display_ ? display_->PixelRatio() : 1.0f;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        input.PushAppEvent(AppEvent::Quit);
        quit_ = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        // Going to the background and being minimised can both be reported for one interruption.
        // The paused_ flag turns them into a single Pause, and likewise into a single Resume.
        if (!paused_) input.PushAppEvent(AppEvent::Pause);
        paused_ = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (paused_) input.PushAppEvent(AppEvent::Resume);
        paused_ = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncScreenSize();
            // The scene may be unchanged although the window's contents are gone, so the
            // fingerprint must be forgotten as well as a frame requested; with the request alone
            // RenderIfChanged could skip the drawing.
            if (display_) display_->ForgetLastPicture();
            loop_->RequestFrame();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            if (display_) display_->ForgetLastPicture();
            loop_->RequestFrame();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: input.PushAppEvent(AppEvent::FocusGained); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: input.PushAppEvent(AppEvent::FocusLost); break;
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused_) input.PushAppEvent(AppEvent::Pause);
            paused_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
            if (paused_) input.PushAppEvent(AppEvent::Resume);
            paused_ = false;
            break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches and marks them with this id. They are dropped
        // because the finger cases below handle the same touch, which would otherwise count twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          input.PushPointerDown({e.button.x * ratio, e.button.y * ratio});
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.PushPointerMove({e.motion.x * ratio, e.motion.y * ratio});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          input.PushPointerUp({e.button.x * ratio, e.button.y * ratio});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // One pointer: the first finger down is followed, others ignored.
        const ScreenMetrics& screen = GetScene().Screen();
        // Finger positions are fractions of the window, so they scale by the pixel size and not by
        // ratio: 0.5 on a screen 1080 pixels wide is 540.
        const Vec2 pixel{e.tfinger.x * screen.PixelWidth(), e.tfinger.y * screen.PixelHeight()};
        const long long id = static_cast<long long>(e.tfinger.fingerId);
        // An activeFinger_ of -1 means no finger is followed. If a second finger lands, its down,
        // move and up events match neither test; after the first one lifts, the next finger to go
        // down takes over.
        if (e.type == SDL_FINGERDOWN && activeFinger_ < 0) {
          activeFinger_ = id;
          input.PushPointerDown(pixel);
        } else if (id == activeFinger_ && e.type == SDL_FINGERMOTION) {
          input.PushPointerMove(pixel);
        } else if (id == activeFinger_ && e.type == SDL_FINGERUP) {
          activeFinger_ = -1;
          input.PushPointerUp(pixel);
        }
        break;
      }
      case SDL_KEYDOWN:
        // Held Backspace repeats, as in any text field.
        if (e.key.repeat == 0 || e.key.keysym.sym == SDLK_BACKSPACE) {
          if (auto key = TranslateKey(e.key)) input.PushKey(*key);
        }
        break;
      case SDL_MOUSEWHEEL: {
        // With a flipped wheel direction SDL reports the opposite sign; multiplying by -1 gives
        // Input the same sign convention in both settings.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.PushScroll({e.wheel.mouseX * ratio, e.wheel.mouseY * ratio},
                         {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
        break;
      }
      case SDL_TEXTINPUT: input.PushText(e.text.text); break;
      default: break;
    }
  }
}

void Engine::RunFrame() {
  PumpEvents();
  // Cleared first because the drawer might not run or might find the picture unchanged, and a
  // leftover true would present without a new drawing.
  drewThisFrame_ = false;
  if (options_.skipIdleFrames) {
    if (!loop_->RunFrameIfDue()) return;
  } else {
    loop_->RunFrame();
  }
  if (display_ && drewThisFrame_) display_->Present();
}

std::uint64_t Engine::PresentedFrames() const { return display_ ? display_->PresentCount() : 0; }

int Engine::Run() {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  while (!quit_) {
    const Uint64 start = SDL_GetPerformanceCounter();
    RunFrame();
    if (options_.skipIdleFrames && !quit_) {
      // No value means that nothing is scheduled; zero or less means a frame is due now, so the
      // loop goes on without sleeping.
      const std::optional<double> wait = loop_->SecondsUntilFrame();
      if (!wait || *wait > 0.0) {
        // Asleep until an event (input, a window change, a thread's post)
        // or the due frame; SDL leaves the event queued for PumpEvents.
        const double seconds = std::min(wait.value_or(kLongestIdleSleep), kLongestIdleSleep);
        // Rounded up so as not to wake before the frame is due: 4.2 ms becomes 5. The minimum of 1
        // keeps the call a real wait.
        SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(seconds * 1000.0))));
        OnIdleWake.Raise();
        // Goes straight back to RunFrame, which collects the event that ended the sleep; the
        // pacing below is not needed after a wait.
        continue;
      }
    }
    if (!display_ || !display_->HasVsync()) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
      // Sleeps for the rest of the 16.67 ms: after 6 ms of work, 10.67 is cut to 10. A frame that
      // took longer is followed by the next one at once.
      if (spent < kTargetFrameSeconds) SDL_Delay(static_cast<Uint32>((kTargetFrameSeconds - spent) * 1000.0));
    }
  }
  return 0;
}

Image Engine::Capture() {
  if (!display_) {
    Log::Error("Capture: running without a display; nothing to read.");
    return {};
  }
  // Changes made since the last frame may not be laid out yet, so layout is brought up to date
  // before drawing. The picture is read from the back buffer and not presented.
  GetScene().UpdateLayout();
  display_->Render(GetScene());
  return display_->ReadPixels();
}

bool Engine::SaveScreenshot(const std::string& path) {
  const Image image = Capture();
  // An empty capture stops here, so no file is written when there is no display or reading failed.
  return !image.Empty() && SavePng(image, path);
}

}  // namespace freecell::engine
