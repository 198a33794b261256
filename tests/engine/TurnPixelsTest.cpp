// The software renderer's own turning of pictures: quarter turns land every
// texel where it belongs, any angle matches turning texel by texel in
// floating point, and no angle or stretch reads outside the part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/sdl/TurnPixels.h"

namespace freecell::engine::sdl {
namespace {

constexpr int kPageWidth = 9;

// A 9-wide page whose every texel is unique and opaque.
std::vector<std::uint32_t> Page(int height) {
  std::vector<std::uint32_t> page(static_cast<std::size_t>(kPageWidth * height));
  for (std::size_t i = 0; i < page.size(); ++i) page[i] = 0xFF000000u | static_cast<std::uint32_t>(i + 1);
  return page;
}

struct Part {
  int x, y, w, h;
};

std::vector<std::uint32_t> Turn(const std::vector<std::uint32_t>& page, Part p, float tw, float th, double angle,
                                TurnBox& box) {
  std::vector<std::uint32_t> padded;
  CutPadded(page.data(), kPageWidth, p.x, p.y, p.w, p.h, padded);
  box = BoxAround(tw, th, angle);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(box.w * box.h), 0xDEADBEEFu);
  TurnPadded(padded, p.w, p.h, tw, th, angle, out.data(), box.w, box);
  return out;
}

std::uint32_t At(const std::vector<std::uint32_t>& page, Part p, int u, int v) {
  return page[static_cast<std::size_t>((p.y + v) * kPageWidth + p.x + u)];
}

TEST(TurnPixelsTest, QuarterTurnsPlaceEveryTexel) {
  const auto page = Page(8);
  const Part p{2, 1, 4, 3};
  struct Case {
    double angle;
    int boxW, boxH;
  };
  for (const Case c : {Case{0, 4, 3}, Case{90, 3, 4}, Case{180, 4, 3}, Case{270, 3, 4}}) {
    SCOPED_TRACE(c.angle);
    TurnBox box;
    const auto out = Turn(page, p, 4, 3, c.angle, box);
    ASSERT_EQ(box.w, c.boxW);
    ASSERT_EQ(box.h, c.boxH);
    for (int y = 0; y < box.h; ++y) {
      for (int x = 0; x < box.w; ++x) {
        // Clockwise on screen (y down): a quarter turn takes the part's
        // left column to the box's top row.
        int u = x, v = y;
        if (c.angle == 90) u = y, v = p.h - 1 - x;
        if (c.angle == 180) u = p.w - 1 - x, v = p.h - 1 - y;
        if (c.angle == 270) u = p.w - 1 - y, v = x;
        EXPECT_EQ(out[static_cast<std::size_t>(y * box.w + x)], At(page, p, u, v)) << x << "," << y;
      }
    }
  }
}

TEST(TurnPixelsTest, AnyAngleMatchesTurningTexelByTexel) {
  const auto page = Page(12);
  const Part p{1, 2, 7, 9};
  for (const double angle : {7.0, 33.3, 121.0, -48.5, 359.2}) {
    for (const float scale : {1.0f, 1.7f, 0.6f}) {
      SCOPED_TRACE(testing::Message() << angle << " x" << scale);
      const float tw = p.w * scale, th = p.h * scale;
      TurnBox box;
      const auto out = Turn(page, p, tw, th, angle, box);
      const double r = angle * 3.14159265358979 / 180.0, cs = std::cos(r), sn = std::sin(r);
      int inside = 0, differ = 0;
      for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
          const double dx = x + 0.5 - box.w / 2.0, dy = y + 0.5 - box.h / 2.0;
          const double ux = dx * cs + dy * sn + tw / 2.0, uy = -dx * sn + dy * cs + th / 2.0;
          const bool in = ux >= 0 && uy >= 0 && ux < tw && uy < th;
          const std::uint32_t want = in ? At(page, p, std::min(static_cast<int>(ux * p.w / tw), p.w - 1),
                                            std::min(static_cast<int>(uy * p.h / th), p.h - 1))
                                        : 0u;
          inside += in;
          differ += out[static_cast<std::size_t>(y * box.w + x)] != want;
        }
      }
      EXPECT_GT(inside, 0);
      // Fixed point may round a texel on the part's very edge the other way.
      EXPECT_LE(differ, 2 + inside / 50);
    }
  }
}

TEST(TurnPixelsTest, TinyAndStretchedPartsStayInsideTheirBorder) {
  // Run under the sanitizers: any read past the padded part is caught.
  const auto page = Page(4);
  for (const Part p : {Part{0, 0, 1, 1}, Part{8, 3, 1, 1}, Part{0, 0, 9, 4}}) {
    for (double angle = 0.0; angle < 360.0; angle += 11.25) {
      for (const float scale : {0.1f, 1.0f, 37.0f}) {
        TurnBox box;
        const auto out = Turn(page, p, p.w * scale, p.h * scale, angle, box);
        for (const std::uint32_t texel : out) EXPECT_NE(texel, 0xDEADBEEFu);  // every texel written
      }
    }
  }
}

}  // namespace
}  // namespace freecell::engine::sdl
