/*
 * Checks that blending weighs a colour by its coverage, that a PNG gives back the same bytes after
 * saving and loading, and that the default font draws visible text.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace freecell::engine {
namespace {

TEST(ImageTest, BlendIsSourceOverWithCoverage) {
  // Half of 255 is 127.5 for both red and blue, so a tolerance of 1 accepts rounding either way.
  Image image(1, 1, {0, 0, 255, 255});
  image.Blend(0, 0, {255, 0, 0, 255}, 0.5f);
  const Color c = image.At(0, 0);
  EXPECT_NEAR(c.r, 128, 1);
  EXPECT_NEAR(c.b, 127, 1);
  EXPECT_EQ(c.a, 255);
}

TEST(ImageTest, PngRoundTripKeepsPixels) {
  Image image(3, 2, {10, 20, 30, 255});
  // One partly transparent pixel shows that alpha survives the file too.
  image.Set(2, 1, {200, 100, 50, 128});
  const auto path = std::filesystem::temp_directory_path() / "freecell_image_test.png";
  ASSERT_TRUE(SavePng(image, path.string()));
  const auto loaded = LoadPng(path.string());
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->Bytes(), image.Bytes());
  std::filesystem::remove(path);
}

TEST(ImageTest, TextRendersWithTheDefaultFont) {
  const Image text = RenderTextImage(DefaultFontPath(), 32, "10", {0, 0, 0, 255});
  ASSERT_FALSE(text.Empty());
  EXPECT_GT(text.Width(), 20);
}

}  // namespace
}  // namespace freecell::engine
