// freecell-contact-sheet --out DIR
// Writes sheets of every generated picture, for looking at the art.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "content/art/CardFaceArt.h"
#include "content/raster/Resample.h"
#include "engine/Image.h"

using namespace freecell;

int main(int argc, char** argv) {
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: freecell-contact-sheet --out DIR\n");
    return 2;
  }
  std::filesystem::create_directories(out);
  const int cw = content::kCardWidth, ch = content::kCardHeight, gap = 12;
  for (int theme = 0; theme < 4; ++theme) {
    engine::Image sheet(13 * (cw + gap) + gap, 4 * (ch + gap) + gap, {40, 110, 60, 255});
    for (int id = 0; id < 52; ++id) {
      const int rank = id / 4, suit = id % 4;
      sheet.Draw(content::DrawCardFace(theme, id), gap + rank * (cw + gap), gap + suit * (ch + gap));
    }
    engine::SavePng(sheet, (out / ("cards_theme" + std::to_string(theme) + ".png")).string());
  }
  // Court cards at full size, and a column at the size a 540-wide window shows.
  engine::Image detail(3 * (cw + gap) + gap + 4 * 70, ch + 2 * gap, {40, 110, 60, 255});
  for (int i = 0; i < 3; ++i) detail.Draw(content::DrawCardFace(0, 40 + i * 4 + 2), gap + i * (cw + gap), gap);
  for (int i = 0; i < 4; ++i) {
    detail.Draw(content::Resize(content::DrawCardFace(i, 48 + i % 4 - (i == 1 ? 28 : 0)), 63, 88),
                3 * (cw + gap) + gap + i * 70, gap);
  }
  engine::SavePng(detail, (out / "detail.png").string());
  return 0;
}
