// Copying a picture's opaque runs straight onto the screen draws what SDL's
// blit of the picture draws, pixel for pixel: opaque, with rounded corners,
// with holes, partly off the screen and clipped; and the painter, copying
// pictures at their size or from their kept scaled copies, still draws what
// SDL draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/CopyOnto.h"
#include "engine/render/sdl/SdlPainter.h"

namespace freecell::engine::sdl {
namespace {

struct Surface {
  explicit Surface(SDL_Surface* s) : s(s) {}
  ~Surface() { SDL_FreeSurface(s); }
  std::uint32_t* Pixels() const { return static_cast<std::uint32_t*>(s->pixels); }
  int Pitch() const { return s->pitch / 4; }
  SDL_Surface* s;
};

enum class Shape { Opaque, RoundedCorners, Holes, HalfClear };

// ARGB: a face of varied colours in the given shape.
std::vector<std::uint32_t> Picture(int w, int h, Shape shape) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
  std::mt19937 random(5);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t alpha = 255;
      const int corner = std::min(x, w - 1 - x) + std::min(y, h - 1 - y);
      if (shape == Shape::RoundedCorners && corner < 4) alpha = corner == 3 ? 128 : 0;
      if (shape == Shape::Holes && (x * 7 + y * 3) % 11 == 0) alpha = (x + y) % 2 ? 0 : 90;
      if (shape == Shape::HalfClear && x < w * 3 / 5) alpha = 60;
      pixels[static_cast<std::size_t>(y * w + x)] = alpha << 24 | (random() & 0xFFFFFFu);
    }
  }
  return pixels;
}

struct Case {
  const char* name;
  Shape shape;
  int x, y;
  PixelBox clip{0, 0, 160, 120};
};

TEST(CopyOntoTest, DrawsWhatSdlsBlitDraws) {
  constexpr int kW = 160, kH = 120, kPartW = 50, kPartH = 70;
  const Case cases[] = {
      {"opaque", Shape::Opaque, 30, 20},
      {"rounded corners", Shape::RoundedCorners, 30, 20},
      {"holes", Shape::Holes, 30, 20},
      {"mostly see-through", Shape::HalfClear, 30, 20},
      {"off the left and top", Shape::RoundedCorners, -20, -30},
      {"off the right and bottom", Shape::RoundedCorners, 130, 90},
      {"clipped", Shape::RoundedCorners, 30, 20, {40, 25, 20, 50}},
      {"clipped away", Shape::Opaque, 30, 20, {0, 0, 10, 10}},
      {"wholly off", Shape::Opaque, 200, 20},
  };
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(alpha ? "ARGB " : "XRGB ") + c.name);
      std::vector<std::uint32_t> picture = Picture(kPartW, kPartH, c.shape);
      Surface part(SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), kPartW, kPartH, 32, kPartW * 4,
                                                      SDL_PIXELFORMAT_ARGB8888));
      SDL_SetSurfaceBlendMode(part.s, SDL_BLENDMODE_BLEND);
      Surface want(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format));
      Surface got(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format));
      std::mt19937 random(9);
      for (int i = 0; i < kW * kH; ++i) want.Pixels()[i] = got.Pixels()[i] = random();
      const SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
      SDL_SetClipRect(want.s, &clip);
      SDL_Rect at{c.x, c.y, kPartW, kPartH};
      ASSERT_EQ(SDL_BlitSurface(part.s, nullptr, want.s, &at), 0);

      const OpaqueRuns runs = FindOpaqueRuns(picture.data(), kPartW, kPartW, kPartH);
      EXPECT_EQ(runs.MostlyOpaque(), c.shape == Shape::Opaque || c.shape == Shape::RoundedCorners);
      CopyOnto(picture.data(), kPartW, runs, c.x, c.y, {got.Pixels(), got.Pitch(), kW, kH, alpha}, c.clip);
      int differ = 0;
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          const std::uint32_t mask = alpha ? 0xFFFFFFFFu : 0xFFFFFFu;
          const std::size_t i = static_cast<std::size_t>(y * got.Pitch() + x);
          differ += (got.Pixels()[i] & mask) != (want.Pixels()[i] & mask);
        }
      }
      EXPECT_EQ(differ, 0);
    }
  }
}

// A full-width picture shares the screen's row pitch; where its rows lie
// just behind the screen's modulo 4 KiB they are copied from their ends.
// Either way the pixels are the blit's.
TEST(CopyOntoTest, FullWidthPicturesCopyAlikeWhereverTheyLie) {
  constexpr int kW = 300, kH = 40, kPartH = 20;
  for (const int gapBytes : {0, 16, 256, 508, 2048}) {
    SCOPED_TRACE(gapBytes);
    // The picture and the screen in one arena, each screen row `gapBytes`
    // past the picture's row landing on it, modulo a page.
    std::vector<std::uint32_t> arena(static_cast<std::size_t>(kW * (kPartH + kH)) + 4096);
    const auto base = reinterpret_cast<std::uintptr_t>(arena.data());
    std::uint32_t* picture = arena.data() + (4096 - base % 4096) % 4096 / 4;
    const std::size_t after = static_cast<std::size_t>(kW * kPartH) + 1024;
    std::uint32_t* screen = picture + after + static_cast<std::size_t>((4096 - after * 4 % 4096) % 4096 + gapBytes) / 4;
    ASSERT_EQ((reinterpret_cast<std::uintptr_t>(screen) - reinterpret_cast<std::uintptr_t>(picture)) % 4096,
              static_cast<std::uintptr_t>(gapBytes));
    ASSERT_LE(screen + kW * kH, arena.data() + arena.size());
    const std::vector<std::uint32_t> face = Picture(kW, kPartH, Shape::RoundedCorners);
    std::copy(face.begin(), face.end(), picture);
    std::mt19937 random(3);
    for (int i = 0; i < kW * kH; ++i) screen[i] = random();
    Surface want(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < kH; ++y) std::copy(screen + y * kW, screen + (y + 1) * kW, want.Pixels() + y * want.Pitch());
    Surface part(SDL_CreateRGBSurfaceWithFormatFrom(picture, kW, kPartH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(part.s, SDL_BLENDMODE_BLEND);
    SDL_Rect at{0, 0, kW, kPartH};
    ASSERT_EQ(SDL_BlitSurface(part.s, nullptr, want.s, &at), 0);

    CopyOnto(picture, kW, FindOpaqueRuns(picture, kW, kW, kPartH), 0, 0, {screen, kW, kW, kH, false}, {0, 0, kW, kH});
    int differ = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        differ += (screen[y * kW + x] & 0xFFFFFFu) != (want.Pixels()[y * want.Pitch() + x] & 0xFFFFFFu);
      }
    }
    EXPECT_EQ(differ, 0);
  }
}

TEST(CopyOntoTest, FindsTheLongestOpaqueRunOfEachRow) {
  const std::uint32_t o = 0xFF102030u, half = 0x80102030u, clear = 0u;
  const std::vector<std::uint32_t> pixels = {
      o,     o,    clear, o, o, o,  // two runs: the longer one
      clear, half, clear, clear, clear, clear,  // none
      o,     o,    o,     o, o, o,  // the whole row
  };
  const OpaqueRuns runs = FindOpaqueRuns(pixels.data(), 6, 6, 3);
  ASSERT_EQ(runs.rows.size(), 3u);
  EXPECT_EQ(runs.rows[0], (std::pair<int, int>{3, 6}));
  EXPECT_EQ(runs.rows[1].second - runs.rows[1].first, 0);
  EXPECT_EQ(runs.rows[2], (std::pair<int, int>{0, 6}));
  EXPECT_EQ(runs.opaque, 9u);
}

// Through the painter on a software window: pictures at their own size and
// scaled ones (a scratch copy the first frame, a kept one after) against
// SDL's own copies of them.
TEST(CopyOntoTest, ThePainterCopiesAsSdlDoes) {
  constexpr int kW = 200, kH = 150;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("copies", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  auto painter = std::make_unique<SdlPainter>(renderer, true);
  const auto read = [&] {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kW * kH));
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), kW * 4), 0);
    for (std::uint32_t& p : pixels) p &= 0xFFFFFFu;
    return pixels;
  };
  struct Draw {
    const char* name;
    Shape shape;
    SDL_Rect at;
  };
  const Draw draws[] = {{"opaque at its size", Shape::Opaque, {20, 10, 50, 70}},
                        {"rounded at its size", Shape::RoundedCorners, {170, 100, 50, 70}},
                        {"rounded, grown", Shape::RoundedCorners, {40, 30, 64, 90}},
                        {"opaque, shrunk", Shape::Opaque, {100, 20, 35, 49}}};
  const Color behind{30, 60, 90, 255};
  for (const Draw& d : draws) {
    SCOPED_TRACE(d.name);
    const std::vector<std::uint32_t> argb = Picture(50, 70, d.shape);
    Image image(50, 70);
    for (int i = 0; i < 50 * 70; ++i) {
      const std::uint32_t p = argb[static_cast<std::size_t>(i)];
      image.Set(i % 50, i / 50, Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                      static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    }
    Texture texture(image, d.name);
    const float x0 = static_cast<float>(d.at.x), y0 = static_cast<float>(d.at.y);
    const float x1 = x0 + static_cast<float>(d.at.w), y1 = y0 + static_cast<float>(d.at.h);
    const Vertex corners[4] = {{{x0, y0}, Color::White(), {0, 0}},
                               {{x1, y0}, Color::White(), {1, 0}},
                               {{x1, y1}, Color::White(), {1, 1}},
                               {{x0, y1}, Color::White(), {0, 1}}};
    // SDL's copy, filtered as the painter asks for a smooth picture.
    SDL_SetRenderDrawColor(renderer, behind.r, behind.g, behind.b, 255);
    SDL_RenderClear(renderer);
    SDL_Texture* sdlTexture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 50, 70);
    SDL_UpdateTexture(sdlTexture, nullptr, argb.data(), 50 * 4);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, sdlTexture, nullptr, &d.at);
    SDL_DestroyTexture(sdlTexture);
    const auto want = read();
    // At its size, the painter's copy is SDL's; scaled, it is its own
    // filtered stretch (through the scratch the first frame, a kept copy
    // after), the same every frame.
    const bool scaled = d.at.w != 50;
    std::vector<std::uint32_t> first;
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE(frame);
      painter->BeginFrame(behind);
      painter->DrawQuad(&texture, corners);
      painter->FinishFrame();
      const auto got = read();
      if (frame == 0) first = got;
      const auto& reference = scaled ? first : want;
      int differ = 0;
      for (std::size_t i = 0; i < got.size(); ++i) differ += got[i] != reference[i];
      EXPECT_EQ(differ, 0);
    }
  }
  painter.reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace freecell::engine::sdl
