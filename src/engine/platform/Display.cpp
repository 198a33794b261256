/*
 * Opens an SDL window with a renderer and turns a scene into pixels in two steps: the scene is
 * first recorded as a list of draw calls, then that recording is played into the back buffer. The
 * recording also yields a fingerprint, which lets RenderIfChanged leave out the drawing when the
 * picture equals the last one it drew. Drawing and showing are separate: the render methods fill
 * the back buffer, and Present puts it on the screen. Create picks the renderer and is the way to
 * get a Display, so the other methods can count on a window, renderer and painter being there.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "base/Log.h"
#include "engine/render/RecordedFrame.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/render/sdl/SettledLayer.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {

// Owns the SDL handles as raw pointers, released in the destructor. Either may still be null
// there, because Create returns early when a step fails and lets the half-built Impl clean up.
struct Display::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<sdl::SdlPainter> painter;
  std::unique_ptr<sdl::SettledLayer> layer;  // for presented frames
  std::string rendererName;
  bool software = false;
  bool vsync = false;
  Color clear;
  RecordedFrame frame;
  // Fingerprint of the picture RenderIfChanged drew last; it means nothing while haveLastPicture
  // is false.
  std::uint64_t lastPicture = 0;
  bool haveLastPicture = false;
  std::uint64_t presents = 0;

  // Clears the back buffer and draws the recorded frame into it.
  void Paint() {
    SDL_RenderSetClipRect(renderer, nullptr);
    painter->BeginFrame(clear);
    frame.Replay(*painter);
    painter->FinishFrame();
    SDL_RenderSetClipRect(renderer, nullptr);
  }

  // Walks the scene into `frame`; returns the picture's fingerprint.
  std::uint64_t Record(Scene& scene, int width, int height) {
    // The recording is reused from frame to frame, so the old calls must go first or they would be
    // replayed again.
    frame.Clear();
    scene.Draw(frame);
    std::uint64_t picture = frame.Fingerprint();
    // Size and clear colour are not part of the recorded calls, yet they change the pixels. The
    // default clear colour 16, 80, 48, 255 packs into 0x105030FF.
    const std::uint64_t shape[3] = {static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height),
                                    static_cast<std::uint64_t>(clear.r) << 24 | clear.g << 16 | clear.b << 8 | clear.a};
    // Multiplying after each XOR makes the order count, so 540 x 960 and 960 x 540 give different
    // fingerprints for the same calls.
    for (std::uint64_t v : shape) picture = (picture ^ v) * 1099511628211ull;
    return picture;
  }

  ~Impl() {
    // The layer was built on the painter and the renderer, and the painter on the renderer, so
    // they go in reverse order. Left to the automatic member destruction, both would outlive the
    // renderer, which is destroyed in this body.
    layer.reset();
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

namespace {

// Finds the index SDL_CreateRenderer expects for the software driver. The -1 for "not found" is
// also SDL's own value for "pick the first driver that fits the flags", so the caller can pass it
// on unchecked.
int SoftwareDriverIndex() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0) return i;
  }
  return -1;
}

bool OnPhone() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  return true;
#else
  return false;
#endif
}

// Most of the desktop's usable height (or width), the shape kept; the size
// asked for when the desktop cannot be measured.
void FitToUsableArea(int& width, int& height) {
  constexpr float kShareOfDesktop = 0.9f;
  SDL_Rect usable;
  if (width <= 0 || height <= 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return;
  }
  // The tighter direction decides. For 540 x 960 on a usable area of 1920 x 1040 the factors are
  // 3.2 and 0.975, so the window becomes about 526 x 936. A factor above 1 enlarges it.
  const float scale = std::min(usable.w * kShareOfDesktop / width, usable.h * kShareOfDesktop / height);
  width = static_cast<int>(width * scale);
  height = static_cast<int>(height * scale);
}

}  // namespace

std::unique_ptr<Display> Display::Create(const DisplayOptions& options) {
  // Video is started only if nobody has done so yet; the Engine initialises just events and timers
  // and leaves this to Create.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No display: SDL video did not start: ") + SDL_GetError() +
               " (for a headless run set SDL_VIDEODRIVER=offscreen)");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->clear = options.clearColor;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen || OnPhone()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  int width = options.width, height = options.height;
  if (options.fitToScreen) FitToUsableArea(width, height);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags);
  if (!impl->window) {
    Log::Error(std::string("No display: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // SDL reads this variable itself when it chooses a driver, so the first creation below may
  // already give the software renderer. The hint must therefore be set before it, not just in the
  // fallback.
  if (const char* forced = SDL_getenv("SDL_RENDER_DRIVER"); forced && std::strcmp(forced, "software") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  using Choice = DisplayOptions::RendererChoice;
  // Auto falls back to software silently; a caller that asked for Accelerated gets a warning, but
  // still a working display.
  if (options.renderer != Choice::Software) {
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!impl->renderer && options.renderer == Choice::Accelerated) {
      Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); using the software renderer.");
    }
  }
  if (!impl->renderer) {
    // The software renderer draws into the window's surface; without this
    // SDL backs that surface with a GL texture, loading the GL stack for
    // nothing (and on Mesa leaking at exit).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl->renderer = SDL_CreateRenderer(impl->window, SoftwareDriverIndex(), SDL_RENDERER_SOFTWARE);
  }
  if (!impl->renderer) {
    Log::Error(std::string("No display: no renderer at all: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(impl->renderer, &info);
  impl->rendererName = info.name;
  impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || impl->rendererName == "software";
  // The software renderer reports vsync but cannot wait for it.
  impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !impl->software;
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  // The painter comes before the layer, which keeps using it through the reference passed here.
  impl->painter = std::make_unique<sdl::SdlPainter>(impl->renderer, impl->software);
  impl->layer = std::make_unique<sdl::SettledLayer>(impl->renderer, *impl->painter, SDL_GetWindowPixelFormat(impl->window));
  Log::Info("Display: " + std::to_string(width) + "x" + std::to_string(height) + ", renderer " +
            impl->rendererName + (impl->vsync ? " with vsync" : ""));
  // The constructor is private, so std::make_unique cannot call it.
  return std::unique_ptr<Display>(new Display(std::move(impl)));
}

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here rather than in the header, because destroying the unique_ptr needs the full
// definition of Impl.
Display::~Display() = default;

int Display::PixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int Display::PixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

float Display::PixelRatio() const {
  const int ww = WindowWidth();
  // A 540-wide window with 1080 pixels of output gives 2. A window reporting no width gives 1,
  // which avoids dividing by zero.
  return ww > 0 ? static_cast<float>(PixelWidth()) / ww : 1.0f;
}

void Display::SetWindowSize(int width, int height) { SDL_SetWindowSize(impl_->window, width, height); }

void Display::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("The window cannot change to ") + (fullscreen ? "fullscreen" : "windowed") + ": " +
                 SDL_GetError());
  }
}

bool Display::IsFullscreen() const {
  // SDL's desktop fullscreen flag includes the plain fullscreen bit, so either kind of fullscreen
  // counts.
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int Display::WindowWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return w;
}

int Display::WindowHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return h;
}

const std::string& Display::RendererName() const { return impl_->rendererName; }
bool Display::IsSoftware() const { return impl_->software; }
bool Display::HasVsync() const { return impl_->vsync; }

float Display::Dpi() const {
  float ddpi = 0, hdpi = 0, vdpi = 0;
  const int index = SDL_GetWindowDisplayIndex(impl_->window);
  if (index < 0 || SDL_GetDisplayDPI(index, &ddpi, &hdpi, &vdpi) != 0) return 0.0f;
  return ddpi;
}

// Paints the whole frame without the layer and leaves lastPicture alone, so a capture in between
// does not alter what RenderIfChanged compares with.
void Display::Render(Scene& scene) {
  impl_->Record(scene, PixelWidth(), PixelHeight());
  impl_->Paint();
}

// The scene is walked on each call, since the fingerprint comes from the recording; what an
// unchanged picture saves is the painting and, through the false result, the present.
bool Display::RenderIfChanged(Scene& scene) {
  const std::uint64_t picture = impl_->Record(scene, PixelWidth(), PixelHeight());
  if (impl_->haveLastPicture && picture == impl_->lastPicture) return false;
  impl_->lastPicture = picture;
  impl_->haveLastPicture = true;
  if (impl_->layer) {
    impl_->layer->Draw(impl_->frame, impl_->clear);
  } else {
    impl_->Paint();
  }
  return true;
}

// Dropping the flag is enough: the next RenderIfChanged then draws even if the fingerprint
// matches.
void Display::ForgetLastPicture() { impl_->haveLastPicture = false; }

void Display::SetSettledLayer(bool on) {
  if (!on) {
    // Switching the layer off discards its contents; switching it on again starts with a new one,
    // while a repeated "on" keeps the existing layer.
    impl_->layer.reset();
  } else if (!impl_->layer) {
    impl_->layer = std::make_unique<sdl::SettledLayer>(impl_->renderer, *impl_->painter, SDL_GetWindowPixelFormat(impl_->window));
  }
}

std::size_t Display::CallsFromLayerLastFrame() const { return impl_->layer ? impl_->layer->CallsFromLayer() : 0; }

Image Display::ReadPixels() const {
  const int w = PixelWidth(), h = PixelHeight();
  Image image(w, h);
  // The row length of w * 4 means four bytes per pixel and no padding between rows. On failure the
  // caller gets an empty image, not a partly filled one.
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.Bytes().data(), w * 4) != 0) {
    Log::Error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
    return {};
  }
  return image;
}

void Display::Present() {
  SDL_RenderPresent(impl_->renderer);
  ++impl_->presents;
}

std::uint64_t Display::PresentCount() const { return impl_->presents; }

int Display::DrawCallsLastFrame() const { return impl_->painter->DrawCallsThisFrame(); }

}  // namespace freecell::engine
