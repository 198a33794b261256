// Text layout and rasterising over SDL_ttf.

#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/Log.h"
#include "engine/render/RichText.h"
#include "engine/render/sdl/TtfLock.h"

namespace freecell::engine {
namespace sdl {

// Recursive because MeasureText and RasterizeText hold it while OpenFont calls EnsureTtf, which
// locks again; a plain mutex would deadlock there.
std::recursive_mutex& TtfMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

bool EnsureTtf() {
  std::lock_guard lock(TtfMutex());
  // TTF_Init counts its calls, so it is skipped once the library is up.
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Text rendering unavailable (TTF_Init failed): ") + TTF_GetError());
    return false;
  }
  return true;
}

}  // namespace sdl

namespace {

// Shared by all threads and touched only under TtfMutex. The cache owns the fonts, so callers of
// OpenFont must not close them.
struct FontCache {
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  std::set<std::string> reportedMissing;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

// Caller holds the lock.
TTF_Font* OpenFont(const TextStyle& style) {
  if (!sdl::EnsureTtf()) return nullptr;
  const std::string path = style.fontPath.empty() ? DefaultFontPath(style.bold) : style.fontPath;
  // Clamped before the key is built, so sizes 0 and 1 share one cached font.
  const int size = std::clamp(style.pixelSize, 1, 1024);
  auto& cache = Cache();
  auto key = std::make_pair(path, size);
  if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (!font) {
    // Reported once per path, whatever the size. The failure itself is not cached, so each later
    // call tries the file again.
    if (cache.reportedMissing.insert(path).second) {
      Log::Error("Cannot open font " + path + ": " + TTF_GetError() +
                 " (install fonts-dejavu-core or set FREECELL_FONT_DIR)");
    }
    return nullptr;
  }
  cache.fonts.emplace(key, font);
  return font;
}

// One stretch of a line in a single colour; x is in pixels from the line's own left edge, before
// alignment.
struct Segment {
  std::string text;
  Color color;
  int x = 0;
  int width = 0;
};

struct Line {
  std::vector<Segment> segments;
  int width = 0;
};

int Width(TTF_Font* font, const std::string& text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

// Words keep their trailing spaces so a wrapped line measures what it shows.
struct Piece {
  std::string text;
  Color color;
  bool lineBreak = false;
};

// Cuts runs into the units that wrapping moves whole. "ab cd\nef" gives "ab ", "cd", a break and
// "ef". The end of a run also ends a piece, so no piece has two colours.
std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  for (const TextRun& run : runs) {
    std::string word;
    auto push = [&] {
      if (!word.empty()) pieces.push_back({word, run.color, false});
      word.clear();
    };
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      const char c = run.text[i];
      if (c == '\n') {
        push();
        pieces.push_back({{}, run.color, true});
      } else if (c == ' ') {
        word += c;
        push();
      } else {
        word += c;
      }
    }
    push();
  }
  return pieces;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Caller holds the lock.
std::vector<Line> LayOut(TTF_Font* font, std::string_view text, const TextStyle& style) {
  const std::vector<TextRun> runs =
      style.richText ? ParseColorTags(text, style.color) : std::vector<TextRun>{{std::string(text), style.color}};
  std::vector<Line> lines(1);
  std::vector<std::vector<Piece>> pieceLines(1);
  int lineWidth = 0;
  for (Piece& piece : SplitPieces(runs)) {
    if (piece.lineBreak) {
      // Opens a line even if nothing follows, so "a\n" is two lines high.
      pieceLines.emplace_back();
      lineWidth = 0;
      continue;
    }
    const int w = Width(font, piece.text);
    const int visible = Width(font, TrimRight(piece.text));
    // Trailing spaces don't count against the limit: at wrapWidth 100 with 60 used, a word 40 wide
    // (45 with its space) still fits. The check for an empty line lets a word wider than the limit
    // stand alone without a blank line above it.
    if (style.wrapWidth > 0 && !pieceLines.back().empty() && lineWidth + visible > style.wrapWidth) {
      pieceLines.emplace_back();
      lineWidth = 0;
    }
    lineWidth += w;
    pieceLines.back().push_back(std::move(piece));
  }
  lines.assign(pieceLines.size(), {});
  for (std::size_t l = 0; l < pieceLines.size(); ++l) {
    auto& pieces = pieceLines[l];
    // Drop the trailing spaces of the line's last word.
    if (!pieces.empty()) pieces.back().text = TrimRight(pieces.back().text);
    Line& line = lines[l];
    for (Piece& p : pieces) {
      // Neighbours of one colour join into one segment, so they are rendered as a single string.
      if (!line.segments.empty() && line.segments.back().color == p.color) {
        line.segments.back().text += p.text;
      } else if (!p.text.empty()) {
        line.segments.push_back({p.text, p.color, 0, 0});
      }
    }
    // Positions measured on the joined text so kerning inside a run holds.
    std::string prefix;
    for (Segment& s : line.segments) {
      // Everything before the segment is measured as one string: if the prefix is 30 wide and 52
      // with this text, x is 30 and width 22.
      s.x = Width(font, prefix);
      prefix += s.text;
      s.width = Width(font, prefix) - s.x;
    }
    line.width = Width(font, prefix);
  }
  return lines;
}

}  // namespace

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  // Taken before OpenFont and held to the end, since CloseCachedFonts on another thread could
  // otherwise close the font in use.
  std::lock_guard lock(sdl::TtfMutex());
  TTF_Font* font = OpenFont(style);
  if (!font) return {};
  const auto lines = LayOut(font, text, style);
  int width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {static_cast<float>(width), static_cast<float>(TTF_FontLineSkip(font) * static_cast<int>(lines.size()))};
}

Image RasterizeText(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  std::lock_guard lock(sdl::TtfMutex());
  TTF_Font* font = OpenFont(style);
  if (!font) return {};
  const auto lines = LayOut(font, text, style);
  const int lineSkip = TTF_FontLineSkip(font);
  int width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  // Text made only of line breaks has height but no width, so there is nothing to draw.
  if (width <= 0) return {};
  Image image(width, lineSkip * static_cast<int>(lines.size()));
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    int offset = 0;
    // In a picture 200 wide, a line of 140 starts at 30 when centred and at 60 when right-aligned.
    if (style.align == TextAlign::Center) offset = (width - line.width) / 2;
    if (style.align == TextAlign::Right) offset = width - line.width;
    for (const Segment& s : line.segments) {
      // Rendered opaque; the colour's own alpha is multiplied in at the blend below, so glyph
      // alpha 128 with colour alpha 128 gives 64.
      const SDL_Color c{s.color.r, s.color.g, s.color.b, 255};
      SDL_Surface* raw = TTF_RenderUTF8_Blended(font, s.text.c_str(), c);
      if (!raw) continue;
      // On a little-endian machine this format lies in memory as r, g, b, a, the order p[0] to
      // p[3] are read in.
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
      SDL_FreeSurface(raw);
      if (!rgba) continue;
      SDL_LockSurface(rgba);
      const int top = static_cast<int>(l) * lineSkip;
      for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may be larger than w * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
          const std::uint8_t* p = row + x * 4;
          if (p[3] == 0) continue;
          // Runs sit side by side; a glyph may overhang its neighbour.
          image.Blend(offset + s.x + x, top + y, {p[0], p[1], p[2], static_cast<std::uint8_t>(p[3] * s.color.a / 255)});
        }
      }
      SDL_UnlockSurface(rgba);
      SDL_FreeSurface(rgba);
    }
  }
  return image;
}

void CloseCachedFonts() {
  std::lock_guard lock(sdl::TtfMutex());
  // Font pointers taken earlier are dead after this. Clearing the map makes the next OpenFont load
  // afresh, while the list of reported paths stays, so a missing font is not logged twice.
  for (auto& [key, font] : Cache().fonts) TTF_CloseFont(font);
  Cache().fonts.clear();
}

}  // namespace freecell::engine
