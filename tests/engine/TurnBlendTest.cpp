// Turning a picture straight onto the screen draws what turning it into a
// box and blitting the box with SDL draws, pixel for pixel: SDL's blending
// sums for every tint, and whole pictures at any angle, mirrored, tinted,
// partly off the screen and clipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/sdl/TurnBlend.h"
#include "engine/render/sdl/TurnPixels.h"

namespace freecell::engine::sdl {
namespace {

// A pixel format of the surface drawn onto. `alpha` goes to the blending functions and tells
// Visible whether the top byte counts in a comparison.
struct Format {
  Uint32 sdl;
  bool alpha;
  const char* name;
};
constexpr Format kFormats[] = {{SDL_PIXELFORMAT_RGB888, false, "XRGB"}, {SDL_PIXELFORMAT_ARGB8888, true, "ARGB"}};

// An XRGB screen's top byte is nobody's business.
std::uint32_t Visible(std::uint32_t pixel, const Format& f) { return f.alpha ? pixel : pixel & 0xFFFFFFu; }

// Owns the SDL surface and frees it at the end of the scope, also when an ASSERT leaves the test
// early. Pixels() reads it as 32-bit words, so it fits only surfaces 32 bits deep, as those made
// here are.
struct Surface {
  explicit Surface(SDL_Surface* s) : s(s) {}
  ~Surface() { SDL_FreeSurface(s); }
  std::uint32_t* Pixels() const { return static_cast<std::uint32_t*>(s->pixels); }
  SDL_Surface* s;
};

struct Tint {
  Color color;
  const char* name;
};
// No tint, alpha alone, colour alone and both together, since SDL modulates colour and alpha
// separately.
constexpr Tint kTints[] = {{{255, 255, 255, 255}, "none"},
                           {{255, 255, 255, 128}, "faded"},
                           {{200, 100, 50, 255}, "coloured"},
                           {{90, 180, 255, 77}, "both"}};

TEST(TurnBlendTest, BlendsAsSdlBlitsForEveryTint) {
  constexpr int kCount = 8192;
  // A fixed seed repeats the same pixels on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (const Format& f : kFormats) {
    for (const Tint& t : kTints) {
      SCOPED_TRACE(std::string(f.name) + " " + t.name);
      // One row of kCount pixels, so that `i` indexes it directly and the pitch never matters.
      Surface source(SDL_CreateRGBSurfaceWithFormat(0, kCount, 1, 32, SDL_PIXELFORMAT_ARGB8888));
      Surface target(SDL_CreateRGBSurfaceWithFormat(0, kCount, 1, 32, f.sdl));
      std::vector<std::uint32_t> before(kCount);
      for (int i = 0; i < kCount; ++i) {
        std::uint32_t s = random();
        if (i % 5 == 0) s |= 0xFF000000u;  // opaque
        // Comes after the opaque step and wins where both apply: pixel 35 is first made opaque,
        // then clear.
        if (i % 7 == 0) s &= 0xFFFFFFu;    // clear
        source.Pixels()[i] = s;
        // The blit overwrites the target, so `before` keeps the background that our own sums must
        // start from.
        before[i] = target.Pixels()[i] = random();
      }
      SDL_SetSurfaceBlendMode(source.s, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceColorMod(source.s, t.color.r, t.color.g, t.color.b);
      SDL_SetSurfaceAlphaMod(source.s, t.color.a);
      ASSERT_EQ(SDL_BlitSurface(source.s, nullptr, target.s, nullptr), 0);
      // White at full alpha takes the untinted function; the other three tints take BlendTinted.
      const bool plain = t.color == Color::White();
      int differ = 0;
      for (int i = 0; i < kCount; ++i) {
        const std::uint32_t s = source.Pixels()[i];
        const std::uint32_t ours = plain ? BlendPlain(s, before[i], f.alpha) : BlendTinted(s, before[i], t.color, f.alpha);
        // Adds 0 or 1 per pixel, so a mismatch gives one failure with a count instead of thousands
        // of messages.
        differ += Visible(ours, f) != Visible(target.Pixels()[i], f);
      }
      EXPECT_EQ(differ, 0);
    }
  }
}

// A picture with every texel different, some see-through.
std::vector<std::uint32_t> Page(int w, int h) {
  std::vector<std::uint32_t> page(static_cast<std::size_t>(w * h));
  for (std::size_t i = 0; i < page.size(); ++i) {
    const auto n = static_cast<std::uint32_t>(i);
    // The test for 9 comes first: texel 36 divides by both 9 and 4 and is clear, not 140.
    const std::uint32_t alpha = i % 9 == 0 ? 0u : i % 4 == 0 ? 140u : 255u;
    // The product wraps at 32 bits. Its multiplier is odd, so the low 24 bits differ for each
    // index in a picture this small. Texel 1 becomes 0xFF3779B1.
    page[i] = alpha << 24 | (n * 2654435761u & 0xFFFFFFu);
  }
  return page;
}

struct Case {
  const char* name;
  int w, h;             // the part
  float targetW, targetH;
  double angle;
  bool mirrored;
  float cx, cy;          // the centre on a 200 x 150 screen
  PixelBox clip{0, 0, 200, 150};
};

TEST(TurnBlendTest, DrawsWhatTheTurnedBoxBlittedDraws) {
  constexpr int kScreenW = 200, kScreenH = 150;
  const Case cases[] = {
      {"a little turned", 40, 30, 40, 30, 7.0, false, 100, 75},
      {"a third turned, grown", 40, 30, 52, 39, 33.3, false, 90, 80},
      {"a quarter", 40, 30, 40, 30, 90.0, false, 100, 75},
      {"a half", 40, 30, 40, 30, 180.0, false, 100.5f, 75.5f},
      {"three quarters, shrunk", 40, 30, 23, 17, 270.0, false, 60, 40},
      {"backwards", 40, 30, 40, 30, -48.5, false, 100, 75},
      {"mirrored", 40, 30, 40, 30, 0.0, true, 100, 75},
      {"mirrored and turned", 40, 30, 44, 30, 121.0, true, 100, 75},
      {"tiny", 1, 1, 1, 1, 45.0, false, 10.5f, 10.5f},
      {"tiny, stretched", 1, 1, 9, 3, 20.0, false, 30, 30},
      {"off the left and top", 40, 30, 40, 30, 25.0, false, 5, 3},
      {"off the right and bottom", 40, 30, 40, 30, 65.0, false, 195, 148},
      {"clipped", 40, 30, 40, 30, 40.0, false, 100, 75, {90, 60, 25, 30}},
      {"clipped away", 40, 30, 40, 30, 40.0, false, 100, 75, {0, 0, 10, 10}},
      {"wholly off", 40, 30, 40, 30, 10.0, false, -60, 75},
  };
  for (const Format& f : kFormats) {
    for (const Tint& t : kTints) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(f.name) + " " + t.name + " " + c.name);
        const std::vector<std::uint32_t> page = Page(c.w, c.h);
        std::vector<std::uint32_t> part;
        // The padded copy feeds both the reference and TurnOnto, so a difference can only come
        // from the turning or the blending.
        CutPadded(page.data(), c.w, 0, 0, c.w, c.h, part);
        Turn turn;
        turn.targetW = c.targetW;
        turn.targetH = c.targetH;
        turn.angle = c.angle;
        turn.mirrored = c.mirrored;
        turn.box = BoxAround(c.targetW, c.targetH, c.angle);
        // Needs the box first, as the centre is given but the corner is wanted. With a 40-wide box
        // centred on 100.5 the left edge is 80.5, which std::round takes to 81.
        turn.x = static_cast<int>(std::round(c.cx - static_cast<float>(turn.box.w) / 2));
        turn.y = static_cast<int>(std::round(c.cy - static_cast<float>(turn.box.h) / 2));

        // The reference: the box, then SDL's blit of it.
        Surface box(SDL_CreateRGBSurfaceWithFormat(0, turn.box.w, turn.box.h, 32, SDL_PIXELFORMAT_ARGB8888));
        // The pitch is in bytes and the stride in pixels, hence the division by 4.
        TurnPadded(part, c.w, c.h, c.targetW, c.targetH, c.angle, static_cast<std::uint32_t*>(box.s->pixels),
                   box.s->pitch / 4, turn.box, c.mirrored);
        SDL_SetSurfaceBlendMode(box.s, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(box.s, t.color.r, t.color.g, t.color.b);
        SDL_SetSurfaceAlphaMod(box.s, t.color.a);
        Surface want(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, f.sdl));
        Surface got(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, f.sdl));
        std::mt19937 random(11);
        // One random value goes to both screens, so they start alike and a stray write anywhere
        // shows up as a difference.
        for (int i = 0; i < kScreenW * kScreenH; ++i) want.Pixels()[i] = got.Pixels()[i] = random();
        const SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
        // Only the reference needs SDL's clip; TurnOnto gets the same rectangle as an argument.
        SDL_SetClipRect(want.s, &clip);
        // Not const, because SDL writes the clipped rectangle back into it.
        SDL_Rect at{turn.x, turn.y, turn.box.w, turn.box.h};
        ASSERT_EQ(SDL_BlitSurface(box.s, nullptr, want.s, &at), 0);

        const Screen32 screen{got.Pixels(), got.s->pitch / 4, kScreenW, kScreenH, f.alpha};
        // True is expected even for the cases that draw nothing, so it means the turn was handled,
        // not that pixels changed.
        ASSERT_TRUE(TurnOnto(part, c.w, c.h, turn, t.color, screen, c.clip));
        int differ = 0;
        // Compares the whole screen, not just the box, to catch pixels written outside the box or
        // the clip.
        for (int y = 0; y < kScreenH; ++y) {
          for (int x = 0; x < kScreenW; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * (got.s->pitch / 4) + x);
            differ += Visible(got.Pixels()[i], f) != Visible(want.Pixels()[i], f);
          }
        }
        EXPECT_EQ(differ, 0);
      }
    }
  }
}

TEST(TurnBlendTest, RefusesPartsTooLargeForItsFixedPoint) {
  // A part of 16384 x 1 with a one-texel border on each side: 16386 x 3. It is opaque white, so
  // any texel drawn would show on the zeroed pixels.
  const std::vector<std::uint32_t> part(static_cast<std::size_t>(16386) * 3, 0xFFFFFFFFu);
  std::vector<std::uint32_t> pixels(16, 0u);
  Turn turn;
  turn.targetW = 4;
  turn.targetH = 4;
  turn.box = {4, 4};
  EXPECT_FALSE(TurnOnto(part, 16384, 1, turn, Color::White(), {pixels.data(), 4, 4, 4, false}, {0, 0, 4, 4}));
  // A refusal must come before the first write, leaving the target as it was.
  for (const std::uint32_t p : pixels) EXPECT_EQ(p, 0u);
}

}  // namespace
}  // namespace freecell::engine::sdl
