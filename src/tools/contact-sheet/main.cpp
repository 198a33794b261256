// freecell-contact-sheet --out DIR
// Writes sheets of every generated picture (and the sound effects as WAV
// files), for looking at the art the way a player will see it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/art/BackgroundArt.h"
#include "content/art/CardFaceArt.h"
#include "content/art/CardStyle.h"
#include "content/art/UiArt.h"
#include "content/audio/SoundBank.h"
#include "content/raster/Resample.h"
#include "engine/render/Image.h"

using namespace freecell;
namespace fs = std::filesystem;

namespace {

struct Tile {
  std::string label;
  engine::Image image;
};

// Lays tiles out in rows no wider than maxWidth, on a backdrop.
engine::Image Sheet(const std::vector<Tile>& tiles, int maxWidth, Color backdrop) {
  const int gap = 16;
  int x = gap, y = gap, rowHeight = 0, width = 0;
  std::vector<std::pair<int, int>> at;
  for (const Tile& t : tiles) {
    if (x > gap && x + t.image.Width() + gap > maxWidth) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    at.emplace_back(x, y);
    x += t.image.Width() + gap;
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, t.image.Height());
  }
  engine::Image sheet(width, y + rowHeight + gap, backdrop);
  for (std::size_t i = 0; i < tiles.size(); ++i) sheet.Draw(tiles[i].image, at[i].first, at[i].second);
  return sheet;
}

void Save(const engine::Image& image, const fs::path& file) {
  if (engine::SavePng(image, file.string())) std::printf("wrote %s\n", file.string().c_str());
}

std::vector<Tile> TilesOf(const std::string& path, float scale = 1) {
  std::vector<Tile> tiles;
  if (auto r = content::GenerateResource(path)) {
    for (auto& p : r->pictures) {
      engine::Image img = std::move(p.image);
      if (scale != 1) {
        img = content::Resize(img, static_cast<int>(img.Width() * scale), static_cast<int>(img.Height() * scale));
      }
      tiles.push_back({p.name, std::move(img)});
    }
  } else {
    std::fprintf(stderr, "no content at %s\n", path.c_str());
  }
  return tiles;
}

engine::Image Scaled(const engine::Image& img, float scale) {
  return content::Resize(img, std::max(1, static_cast<int>(std::lround(img.Width() * scale))),
                         std::max(1, static_cast<int>(std::lround(img.Height() * scale))));
}

engine::Image Doubled(const engine::Image& img) {  // pixel for pixel, to judge small sizes
  engine::Image out(img.Width() * 2, img.Height() * 2);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.Set(x, y, img.At(x / 2, y / 2));
  return out;
}

// The board's card-sized overlays as a phone shows them (100-pixel cards on
// felt): hint frame and home glow on a card, a lifted card on its shadow
// over another, and the empty places.
engine::Image BoardOverlays(Color felt) {
  const int cw = 100, ch = 140, gap = 28;
  const float scale = cw / static_cast<float>(content::kCardWidth);
  const int pad = static_cast<int>(std::lround(content::kCardGlowPad * scale));
  engine::Image sheet(6 * (cw + gap) + gap, ch + 2 * gap + 24, felt);
  auto atlas = content::GenerateResource(std::string(content::paths::kUiAtlas));
  auto ui = [&](const char* name) {
    const engine::Image* img = atlas ? atlas->Find(name) : nullptr;
    return img ? Scaled(*img, scale) : engine::Image(1, 1);
  };
  const engine::Image face = Scaled(content::DrawCardFace(0, 26), scale);  // 7 of hearts
  const engine::Image ace = Scaled(content::DrawCardFace(0, 1), scale);
  int x = gap;
  const int y = gap;
  sheet.Draw(face, x, y);
  sheet.Draw(ui("HintFrame"), x - pad, y - pad);
  x += cw + gap;
  sheet.Draw(ace, x, y);
  sheet.Draw(ui("HighlightMarker"), x - pad, y - pad);
  x += cw + gap;
  sheet.Draw(face, x, y);
  sheet.Draw(ui("CardShadow"), x + 8 - pad, y + 22 - pad);
  sheet.Draw(Scaled(content::DrawCardFace(0, 50), scale), x + 8, y + 22);
  x += cw + gap;
  for (const char* slot : {"SlotEmpty", "SlotFoundationAny", "SlotFoundation2"}) {
    sheet.Draw(ui(slot), x, y);
    x += cw + gap;
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: freecell-contact-sheet --out DIR\n");
    return 2;
  }
  fs::create_directories(out);
  const Color felt{38, 112, 66, 255};
  const int cw = content::kCardWidth, gap = 16;

  // Every card of every theme, suits in rows, at full size.
  for (int t = 0; t < content::kCardFaceThemeCount; ++t) {
    // Atlas order is NumberID (rank * 4 + suit); show a suit a row.
    std::vector<Tile> byId = TilesOf(content::paths::CardFaceAtlas(t)), rows;
    for (int suit = 0; suit < 4 && byId.size() == 52; ++suit)
      for (int rank = 0; rank < 13; ++rank) rows.push_back(std::move(byId[rank * 4 + suit]));
    Save(Sheet(rows, 13 * (cw + gap) + gap, felt),
         out / ("cards_theme" + std::to_string(t) + ".png"));
  }
  Save(Sheet(TilesOf(std::string(content::paths::kCardBackAtlas)), 4000, felt), out / "card_backs.png");

  // Court cards at full size, where detail shows.
  {
    std::vector<Tile> courts;
    for (int t = 0; t < content::kCardFaceThemeCount; ++t) {
      const int id = 10 * 4 + 4 * t + (t % 4);  // J, Q, K and a second J across the themes
      courts.push_back({"", content::DrawCardFace(t, std::min(id, 51))});
    }
    Save(Sheet(courts, 4000, felt), out / "court_detail.png");
  }

  // Legibility: a covered column as a 540-wide window shows it (63 px cards).
  {
    const int small = 63, spacing = 22;
    engine::Image column(4 * (small + 12) + 12, 12 * spacing + 88 + 24, felt);
    for (int t = 0; t < content::kCardFaceThemeCount; ++t) {
      const int ids[] = {51, 46, 41, 36, 31, 26, 21, 16, 11, 6, 1, 0};
      for (int k = 0; k < 12; ++k) {
        const engine::Image face = content::Resize(content::DrawCardFace(t, ids[k]), small, 88);
        column.Draw(face, 12 + t * (small + 12), 12 + k * spacing);
      }
    }
    Save(column, out / "legibility_63px.png");
  }

  // Every court card at 70 pixels (a landscape phone), shown doubled.
  {
    const int small = 70, smallH = 98;
    engine::Image courts(12 * (small + 6) + 6, content::kCardFaceThemeCount * (smallH + 6) + 6, felt);
    for (int t = 0; t < content::kCardFaceThemeCount; ++t) {
      for (int k = 0; k < 12; ++k) {
        const int id = (10 + k % 3) * 4 + k / 3;  // J, Q, K of each suit in turn
        courts.Draw(content::Resize(content::DrawCardFace(t, id), small, smallH), 6 + k * (small + 6),
                    6 + t * (smallH + 6));
      }
    }
    Save(Doubled(courts), out / "courts_70px_2x.png");
  }

  {
    const engine::Image overlays = BoardOverlays(felt);
    Save(overlays, out / "board_overlays.png");
    Save(Doubled(overlays), out / "board_overlays_2x.png");
  }

  std::vector<Tile> backgrounds;
  for (int g = 0; g < content::kBackgroundCount; ++g) {
    for (Tile& t : TilesOf(content::paths::Background(g), 0.25f)) backgrounds.push_back(std::move(t));
  }
  Save(Sheet(backgrounds, 4 * (320 + gap) + gap, {235, 235, 235, 255}), out / "backgrounds.png");

  std::vector<Tile> icons = TilesOf(std::string(content::paths::kCardFaceIconAtlas));
  for (int g = 0; g < content::kBackgroundCount; ++g) {
    for (Tile& t : TilesOf(content::paths::BackgroundIcon(g))) icons.push_back(std::move(t));
  }
  Save(Sheet(icons, 4 * (240 + gap) + gap, {60, 66, 82, 255}), out / "theme_icons.png");

  Save(Sheet(TilesOf(std::string(content::paths::kTutorialAtlas)), 2 * (960 + gap) + gap, {250, 246, 236, 255}),
       out / "tutorial_pages.png");
  Save(Sheet(TilesOf(std::string(content::paths::kUiAtlas)), 2200, {70, 80, 100, 255}), out / "ui.png");

  // The sounds, to listen to or measure.
  fs::create_directories(out / "sounds");
  for (int i = 0; i < kTypeSoundCount; ++i) {
    const auto type = static_cast<TypeSound>(i);
    const std::vector<std::uint8_t> wav = content::SoundWav(type);
    if (wav.empty()) continue;
    std::ofstream(out / "sounds" / (std::string(NameOf(type)) + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  std::printf("wrote %s\n", (out / "sounds").string().c_str());
  return 0;
}
