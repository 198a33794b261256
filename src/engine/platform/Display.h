#pragma once
// The window and its renderer. Portrait 540 x 960 by default and resizable;
// fullscreen on phones. The accelerated renderer with vsync is preferred, the
// software renderer is the fallback (and what tests ask for through
// SDL_RENDER_DRIVER=software). Offscreen video (SDL_VIDEODRIVER=offscreen)
// gives the same pixels with no screen at all.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Color.h"
#include "engine/render/Image.h"

namespace freecell::engine {

class Scene;

struct DisplayOptions {
  enum class RendererChoice { Auto, Software, Accelerated };

  std::string title = "FreeCell";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool fullscreen = false;  // forced on phones
  // The window grown or shrunk to fit the desktop's usable area, keeping
  // width : height (a desktop game's first window).
  bool fitToScreen = false;
  bool hidden = false;
  bool vsync = true;
  RendererChoice renderer = RendererChoice::Auto;
  Color clearColor{16, 80, 48, 255};
};

class Display {
 public:
  // Null (logged) when no window or renderer can be made.
  static std::unique_ptr<Display> Create(const DisplayOptions& options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The drawable size in pixels (larger than the window on high-DPI screens).
  int PixelWidth() const;
  int PixelHeight() const;
  // Pixels per window coordinate (mouse positions come in window units).
  float PixelRatio() const;
  void SetWindowSize(int width, int height);
  // Fullscreen on the desktop's resolution, or back to the window.
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  int WindowWidth() const;
  int WindowHeight() const;

  const std::string& RendererName() const;
  bool IsSoftware() const;
  bool HasVsync() const;
  // Dots per inch of the display the window is on, 0 when unknown.
  float Dpi() const;

  // Clears and draws the scene into the back buffer.
  void Render(Scene& scene);
  // The same, unless the scene would draw exactly the picture this drew
  // last: then nothing is drawn and it returns false (nothing new to
  // present). For the frames that are presented.
  bool RenderIfChanged(Scene& scene);
  // The screen needs drawing again whatever the scene (shown again, resized).
  void ForgetLastPicture();
  // RenderIfChanged keeps the settled part of the picture in a layer and
  // draws only what follows it (on by default; the same pixels as Render).
  void SetSettledLayer(bool on);
  // Draw calls the last RenderIfChanged took from the layer.
  std::size_t CallsFromLayerLastFrame() const;
  // The back buffer as drawn by the last Render (call before Present).
  Image ReadPixels() const;
  void Present();
  int DrawCallsLastFrame() const;
  // Frames presented since the window opened.
  std::uint64_t PresentCount() const;

  struct Impl;

 private:
  explicit Display(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace freecell::engine
