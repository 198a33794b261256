// A turned picture drawn by the software renderer's painter against SDL's
// own turning of it (SDL_RenderCopyEx, unfiltered): they may differ only
// along edges, where the two round a pixel's centre differently. Half turns
// land exactly; drawing into a layer and onto the screen gives the same
// pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlPainter.h"

namespace freecell::engine::sdl {
namespace {

constexpr int kScreenW = 320, kScreenH = 240;
constexpr Color kBehind{30, 60, 90, 255};

// A card-like picture: a dark border, a light face, a red pip and a
// see-through rounded corner, so that differences show at edges only.
Image CardPicture(int w, int h) {
  Image image(w, h, Color{245, 240, 230, 255});
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) image.Set(x, y, Color{20, 20, 20, 255});
      if (x >= w / 4 && x < w / 2 && y >= h / 4 && y < h / 2) image.Set(x, y, Color{200, 30, 40, 255});
      if (x + y < 3) image.Set(x, y, Color::Clear());
      if (x >= w - 6 && y >= h - 6) image.Set(x, y, Color{255, 255, 255, 120});  // a half-clear corner
    }
  }
  return image;
}

struct Sprite {
  float cx, cy, w, h;
  double angle;
  bool mirrored = false;
  Color color = Color::White();
};

class TurnedSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("turned", 0, 0, kScreenW, kScreenH, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<SdlPainter>(renderer_, true);
  }
  void TearDown() override {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::vector<std::uint32_t> Read() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kScreenW * kScreenH));
    EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), kScreenW * 4), 0);
    for (std::uint32_t& p : pixels) p &= 0xFFFFFFu;
    return pixels;
  }

  // Through the painter, as the game draws (a null texture: flat colour).
  std::vector<std::uint32_t> Ours(const Texture* texture, const Sprite& s) {
    const double r = s.angle * 3.14159265358979 / 180.0;
    const Vec2 across{static_cast<float>(std::cos(r)) * s.w, static_cast<float>(std::sin(r)) * s.w};
    const Vec2 down{static_cast<float>(-std::sin(r)) * s.h, static_cast<float>(std::cos(r)) * s.h};
    const Vec2 c{s.cx, s.cy};
    const Vec2 left = s.mirrored ? across * 0.5f : across * -0.5f;  // where the picture's left edge lies
    Vertex corners[4] = {
        {c + left - down * 0.5f, s.color, {0, 0}},
        {c - left - down * 0.5f, s.color, {1, 0}},
        {c - left + down * 0.5f, s.color, {1, 1}},
        {c + left + down * 0.5f, s.color, {0, 1}},
    };
    painter_->BeginFrame(kBehind);
    painter_->DrawQuad(texture, corners);
    painter_->FinishFrame();
    return Read();
  }

  // SDL turning the same picture itself.
  std::vector<std::uint32_t> Sdls(const Image* image, const Sprite& s) {
    SDL_SetRenderDrawColor(renderer_, kBehind.r, kBehind.g, kBehind.b, 255);
    SDL_RenderClear(renderer_);
    SDL_Texture* texture = nullptr;
    if (image) {
      texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image->Width(),
                                  image->Height());
      SDL_UpdateTexture(texture, nullptr, image->Bytes().data(), image->Width() * 4);
    } else {
      texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
      const std::uint32_t white = 0xFFFFFFFFu;
      SDL_UpdateTexture(texture, nullptr, &white, 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(texture, s.color.r, s.color.g, s.color.b);
    SDL_SetTextureAlphaMod(texture, s.color.a);
    const SDL_FRect at{s.cx - s.w / 2, s.cy - s.h / 2, s.w, s.h};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &at, s.angle, nullptr,
                      s.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_DestroyTexture(texture);
    return Read();
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
};

struct Difference {
  int max = 0;             // the largest channel difference
  double mean = 0;         // per channel, over the screen
  int pixels = 0;          // pixels differing by more than a rounding
};

Difference Compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  Difference d;
  long long sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const int e = std::abs(static_cast<int>(a[i] >> shift & 0xFF) - static_cast<int>(b[i] >> shift & 0xFF));
      worst = std::max(worst, e);
      sum += e;
    }
    d.max = std::max(d.max, worst);
    d.pixels += worst > 2;
  }
  d.mean = static_cast<double>(sum) / (3.0 * static_cast<double>(a.size()));
  return d;
}

struct Case {
  const char* name;
  int pictureW, pictureH;
  Sprite sprite;
};

TEST_F(TurnedSpriteTest, MatchesSdlsOwnTurningApartFromEdges) {
  const Case cases[] = {
      {"a little turned", 60, 84, {160, 120, 60, 84, 7.0}},
      {"a third turned", 60, 84, {160, 120, 60, 84, 30.0}},
      {"grown and turned", 60, 84, {150, 115, 75, 105, -33.0}},
      {"shrunk and turned", 60, 84, {150, 115, 42, 59, 62.0}},
      {"a quarter", 60, 84, {160, 120, 60, 84, 90.0}},
      {"a half", 60, 84, {160, 120, 60, 84, 180.0}},
      {"mirrored", 60, 84, {160, 120, 60, 84, 0.0, true}},
      {"mirrored and turned", 60, 84, {160, 120, 60, 84, 25.0, true}},
      {"faded", 60, 84, {160, 120, 60, 84, 20.0, false, {255, 255, 255, 110}}},
      {"tinted and faded", 60, 84, {160, 120, 60, 84, -70.0, false, {120, 200, 255, 180}}},
      {"tiny", 3, 3, {100, 100, 3, 3, 45.0}},
      {"off the left and top", 60, 84, {10, 12, 60, 84, 40.0}},
      {"off the right and bottom", 60, 84, {315, 236, 60, 84, 130.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture texture(CardPicture(c.pictureW, c.pictureH), c.name);
    texture.SetSmooth(false);
    const Difference d = Compare(Ours(&texture, c.sprite), Sdls(&texture.Pixels(), c.sprite));
    // Along the outline and the pip's edges, a pixel may take its
    // neighbour's texel: at most a few pixels per edge pixel, none inside.
    const double perimeter = 2.0 * (c.sprite.w + c.sprite.h) + c.sprite.w + c.sprite.h;  // outline, pip
    EXPECT_LE(d.pixels, perimeter) << "max " << d.max << " mean " << d.mean;
    EXPECT_LT(d.mean, 1.0) << "max " << d.max << " pixels " << d.pixels;
    RecordProperty(c.name, std::to_string(d.pixels) + " pixels, max " + std::to_string(d.max) + ", mean " +
                               std::to_string(d.mean));
  }
}

TEST_F(TurnedSpriteTest, FlatColourTurnsAsSdlTurnsAWhitePicture) {
  const Sprite s{160, 120, 90, 40, 35.0, false, {250, 200, 40, 200}};
  const Difference d = Compare(Ours(nullptr, s), Sdls(nullptr, s));
  EXPECT_LE(d.pixels, 2.0 * (s.w + s.h)) << "max " << d.max << " mean " << d.mean;
}

// A half turn reverses the picture in both directions, texel for texel.
TEST_F(TurnedSpriteTest, HalfTurnLandsEveryTexelExactly) {
  const Image picture = CardPicture(40, 56);
  Texture texture(picture, "card");
  texture.SetSmooth(false);
  const auto shot = Ours(&texture, {100, 100, 40, 56, 180.0});
  for (int y = 0; y < 56; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Color texel = picture.At(39 - x, 55 - y);
      const float a = texel.a / 255.0f;
      const auto over = [&](int picture, int behind) { return picture * a + behind * (1 - a); };
      const std::uint32_t p = shot[static_cast<std::size_t>((72 + y) * kScreenW + 80 + x)];
      SCOPED_TRACE(testing::Message() << x << "," << y);
      // SDL's blending sums round down twice.
      EXPECT_NEAR(static_cast<int>(p >> 16 & 0xFF), over(texel.r, kBehind.r), 2.5);
      EXPECT_NEAR(static_cast<int>(p >> 8 & 0xFF), over(texel.g, kBehind.g), 2.5);
      EXPECT_NEAR(static_cast<int>(p & 0xFF), over(texel.b, kBehind.b), 2.5);
    }
  }
  // Nothing outside its rectangle.
  EXPECT_EQ(shot[static_cast<std::size_t>(71 * kScreenW + 100)], 0x1E3C5Au);
  EXPECT_EQ(shot[static_cast<std::size_t>(100 * kScreenW + 79)], 0x1E3C5Au);
}

// A quarter turn: the picture's left column becomes the top row.
TEST_F(TurnedSpriteTest, QuarterTurnLandsEveryTexelExactly) {
  const Image picture = CardPicture(40, 56);
  Texture texture(picture, "card");
  texture.SetSmooth(false);
  const auto shot = Ours(&texture, {100, 100, 40, 56, 90.0});
  int differ = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 56; ++x) {
      const Color texel = picture.At(y, 55 - x);
      if (texel.a != 255) continue;
      const std::uint32_t want = static_cast<std::uint32_t>(texel.r) << 16 | texel.g << 8 | texel.b;
      differ += shot[static_cast<std::size_t>((80 + y) * kScreenW + 72 + x)] != want;
    }
  }
  EXPECT_EQ(differ, 0);
}

// The settled layer is a render target, which the painter cannot reach
// into: there it turns (and mirrors) through its scratch texture. The pixels
// must agree.
TEST_F(TurnedSpriteTest, IntoALayerAndOntoTheScreenAlike) {
  Texture texture(CardPicture(60, 84), "card");
  texture.SetSmooth(false);
  const Sprite sprites[] = {{160, 120, 60, 84, 30.0},
                            {150, 110, 75, 105, -33.0, false, {255, 255, 255, 110}},
                            {10, 12, 60, 84, 40.0, false, {120, 200, 255, 180}},
                            {160, 120, 60, 84, 0.0, true},
                            {160, 120, 66, 84, 140.0, true}};
  SDL_Texture* layer = SDL_CreateTexture(renderer_, SDL_GetWindowPixelFormat(window_), SDL_TEXTUREACCESS_TARGET,
                                         kScreenW, kScreenH);
  ASSERT_NE(layer, nullptr) << SDL_GetError();
  SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
  for (const Sprite& s : sprites) {
    SCOPED_TRACE(s.angle);
    const auto direct = Ours(&texture, s);
    ASSERT_EQ(SDL_SetRenderTarget(renderer_, layer), 0);
    Ours(&texture, s);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
    const Difference d = Compare(direct, Read());
    EXPECT_EQ(d.max, 0) << d.pixels << " pixels differ";
  }
  SDL_DestroyTexture(layer);
}

}  // namespace
}  // namespace freecell::engine::sdl
