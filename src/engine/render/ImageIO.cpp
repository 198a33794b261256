// PNG reading and writing and text rasterising over SDL_image and SDL_ttf.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "base/FileWrites.h"
#include "base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/sdl/TtfLock.h"

namespace freecell::engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Converts whatever format the surface has to R, G, B, A bytes and copies them out. The caller
// keeps ownership of the surface; a failed conversion gives an empty image, which callers must
// expect.
Image FromSurface(SDL_Surface* surface) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0));
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one at a time because a surface may pad them: a row 3 pixels wide holds 12
    // bytes of picture, but the next begins pitch bytes on.
    std::memcpy(&image.Bytes()[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba.get());
  return image;
}

// SDL_image sets up its PNG support lazily on first use, unguarded; doing it
// once here lets the resource worker and cache writers read and write PNGs
// beside the main thread.
void EnsurePngSupport() {
  static std::once_flag once;
  // Threads arriving during the first call wait until it has finished, so none goes on with the
  // setup half done.
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

}  // namespace

// The surface borrows the image's bytes without copying them, so the image must stay unchanged
// during the call. Freeing the surface leaves those bytes alone.
bool SavePng(const Image& image, const std::string& path) {
  EnsurePngSupport();
  if (image.Empty()) {
    Log::Error("SavePng: empty image for " + path);
    return false;
  }
  // ABGR8888 on a little-endian machine is R, G, B, A in memory.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(), image.Height(), 32,
      image.Width() * 4, SDL_PIXELFORMAT_ABGR8888));
  if (!surface) {
    Log::Error(std::string("SavePng: ") + SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Log::Error("SavePng: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  // Counted only after a successful save; the browser build's flush compares the count to decide
  // whether to store the folder.
  NoteFileWritten();
  return true;
}

std::optional<Image> LoadPng(const std::string& path) {
  EnsurePngSupport();
  SurfacePtr surface(IMG_Load(path.c_str()));
  if (!surface) {
    Log::Error("LoadPng: cannot read " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  Image image = FromSurface(surface.get());
  // A failed conversion arrives here as an empty image and is reported as no result.
  if (image.Empty()) return std::nullopt;
  return image;
}

Image RenderTextImage(const std::string& fontPath, int pixelSize, std::string_view utf8, Color color) {
  if (utf8.empty() || !sdl::EnsureTtf()) return {};
  // Held from opening the font to the end of the function, so threads that take this mutex use
  // SDL_ttf one at a time.
  std::lock_guard lock(sdl::TtfMutex());
  TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelSize);
  if (!font) {
    Log::Error("Cannot open font " + fontPath + ": " + TTF_GetError());
    return {};
  }
  // A string_view need not end in a zero byte, which the C call relies on, hence the copy.
  const std::string text(utf8);
  SDL_Color c{color.r, color.g, color.b, color.a};
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), c));
  // Closed before the result is checked, so a failed render doesn't leak the font; the surface has
  // its own pixels.
  TTF_CloseFont(font);
  if (!surface) return {};
  return FromSurface(surface.get());
}

std::string DefaultFontPath(bool bold) {
  const char* dir = std::getenv("FREECELL_FONT_DIR");
  // A variable that is set but empty counts as unset.
  const std::string folder = dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu";
  return folder + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

}  // namespace freecell::engine
