#include "engine/render/sdl/SdlPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/CopyOnto.h"
#include "engine/render/sdl/TurnBlend.h"
#include "engine/render/sdl/TurnPixels.h"

namespace freecell::engine::sdl {
namespace {

// The GPU copy of a Texture; freed with it unless its renderer went first
// (destroying a renderer frees its textures).
struct GpuTexture final : Texture::RendererData {
  SDL_Texture* texture = nullptr;
  const void* owner = nullptr;
  std::uint64_t version = 0;
  std::weak_ptr<char> ownerLife;
  // The software renderer's scaled copies (see SdlPainter::CopyScaled), made
  // from the uploaded pixels, which are kept for them.
  std::vector<std::uint8_t> pixels;
  // Source x, y, w, h; size w, h; the tint baked in (RGBA). No copy yet:
  // seen, but not on two frames running.
  struct Kept {
    SDL_Texture* copy = nullptr;
    std::uint64_t lastSeen = 0;  // the painter's frame
    int run = 1;                 // frames running it was seen on
    std::vector<std::uint32_t> pixels;  // the copy's, for fades and other sizes (w x h)
    int w = 0, h = 0;
    OpaqueRuns runs;  // of the copy's pixels
  };
  std::map<std::array<std::uint32_t, 7>, Kept> scaled;
  bool opaque = false;  // every pixel at full alpha (a background)
  // Of parts (x, y, w, h) of the page copied as they are.
  std::map<std::array<int, 4>, OpaqueRuns> runs;
  // and the angle in kTurnSteps; no copy yet: not seen long enough at it
  struct Turned {
    SDL_Texture* copy = nullptr;
    std::uint64_t lastSeen = 0;
    int run = 1;
  };
  std::map<std::pair<std::array<int, 6>, int>, Turned> turned;
  std::size_t scaledBytes = 0;  // of both
  void DropScaled() {
    if (!ownerLife.expired()) {
      for (auto& [key, kept] : scaled) {
        if (kept.copy) SDL_DestroyTexture(kept.copy);
      }
      for (auto& [key, kept] : turned) {
        if (kept.copy) SDL_DestroyTexture(kept.copy);
      }
    }
    scaled.clear();
    turned.clear();
    scaledBytes = 0;
  }
  ~GpuTexture() override {
    DropScaled();
    if (texture && !ownerLife.expired()) SDL_DestroyTexture(texture);
  }
};

// Scaled copies of one picture stop at this many bytes; past it they are
// all dropped and made again as they are drawn.
constexpr std::size_t kScaledBytesPerTexture = 32u << 20;
// Larger draws are scaled on each copy, as SDL does.
constexpr int kLargestScaledCopy = 2048 * 2048;
// A picture kept at one size is kept at another after this many frames
// there; a turned one at its angle and size too.
constexpr int kStillFrames = 15;
// Sizes and tints a picture was seen at, kept or not, before all are dropped.
constexpr std::size_t kScalesRemembered = 4096;
// Angles closer than 1/100 of a degree share a turned copy.
constexpr double kTurnSteps = 100.0;
// Angles a picture was seen at, turned or not yet, before all are dropped.
constexpr std::size_t kTurnsRemembered = 4096;
// Parts of a page whose opaque runs are known, before all are forgotten.
constexpr std::size_t kRunsRemembered = 4096;

// Filtering blends a transparent texel's colour into its visible
// neighbours; giving transparent texels the colour of the opaque ones
// around them stops dark fringes along edges (alpha stays straight).
std::vector<std::uint8_t> BleedTransparentEdges(const Image& image) {
  std::vector<std::uint8_t> out = image.Bytes();
  const int w = image.Width(), h = image.Height();
  const auto& src = image.Bytes();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
      if (src[i + 3] != 0) continue;
      int r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const std::size_t j = (static_cast<std::size_t>(ny) * w + nx) * 4;
          if (src[j + 3] == 0) continue;
          r += src[j];
          g += src[j + 1];
          b += src[j + 2];
          ++n;
        }
      }
      if (n > 0) {
        out[i] = static_cast<std::uint8_t>(r / n);
        out[i + 1] = static_cast<std::uint8_t>(g / n);
        out[i + 2] = static_cast<std::uint8_t>(b / n);
      }
    }
  }
  return out;
}

// The software renderer draws into 32-bit XRGB: pictures in the same
// channel order blend through SDL's fast path (several times faster).
constexpr Uint32 kSoftwareFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ABGR8888;  // the bytes of an Image

constexpr std::uint32_t kNoTint = 0xFFFFFFFFu;

std::uint32_t Packed(Color c) {
  return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
         static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// Multiplies ARGB pixels by a tint as SDL's colour and alpha modulation
// does, so that the copy blends through SDL's fast path.
void BakeTint(std::uint32_t* pixels, std::size_t count, Color tint) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = pixels[i];
    const std::uint32_t a = (p >> 24) * tint.a / 255, r = (p >> 16 & 0xFF) * tint.r / 255;
    const std::uint32_t g = (p >> 8 & 0xFF) * tint.g / 255, b = (p & 0xFF) * tint.b / 255;
    pixels[i] = a << 24 | r << 16 | g << 8 | b;
  }
}

bool AllOpaque(const Image& image) {
  const auto& bytes = image.Bytes();
  for (std::size_t i = 3; i < bytes.size(); i += 4) {
    if (bytes[i] != 255) return false;
  }
  return !bytes.empty();
}

bool InsidePicture(const Texture& texture, const SDL_Rect& source) {
  return source.w > 0 && source.h > 0 && source.x >= 0 && source.y >= 0 && source.x + source.w <= texture.Width() &&
         source.y + source.h <= texture.Height();
}

// Corners in float put a half or quarter turn a few millionths of a degree
// off: enough to grow its box by a pixel and shift every texel half of one.
double QuarterSnapped(double angle) {
  constexpr double kCloseEnough = 1e-3;
  const double quarters = std::round(angle / 90.0);
  return std::abs(angle - quarters * 90.0) < kCloseEnough ? quarters * 90.0 : angle;
}

std::vector<std::uint8_t> SwapRedAndBlue(std::vector<std::uint8_t> rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
  return rgba;
}

// The kept copy's entry (its pixels there), or null.
const GpuTexture::Kept* KeptEntry(const Texture& texture, const SDL_Rect& source, int w, int h, Color tint) {
  auto* gpu = static_cast<GpuTexture*>(texture.GetRendererData());
  const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
  const auto found = gpu->scaled.find({u(source.x), u(source.y), u(source.w), u(source.h), u(w), u(h), Packed(tint)});
  return found != gpu->scaled.end() && !found->second.pixels.empty() ? &found->second : nullptr;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

SdlPainter::~SdlPainter() {
  life_.reset();
  if (white_) SDL_DestroyTexture(white_);
  if (scratch_) SDL_DestroyTexture(scratch_);
}

// Flat colour that turns is a white picture tinted; it is large so that a
// clipped, stretched copy never rounds its source down to nothing.
SDL_Texture* SdlPainter::White() {
  constexpr int kSize = 64;
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    const std::vector<std::uint32_t> pixels(kSize * kSize, 0xFFFFFFFFu);
    if (white_) {
      SDL_UpdateTexture(white_, nullptr, pixels.data(), kSize * 4);
      SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
  }
  return white_;
}

void SdlPainter::BeginFrame(Color clear) {
  drawCalls_ = 0;
  ++frame_;
  clear_ = clear;
  clearPending_ = true;
  if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0) outputW_ = outputH_ = 0;
}

void SdlPainter::ClearIfPending() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
  SDL_RenderClear(renderer_);
}

void SdlPainter::FinishFrame() {
  ClearIfPending();
  Flush();
}

void SdlPainter::DrawQuad(const Texture* texture, const Vertex (&corners)[4]) {
  if (!software_ || !texture) ClearIfPending();
  if (!software_) {
    Painter::DrawQuad(texture, corners);
    return;
  }
  if (clippedOut_) return;
  // The quad's sides, from the picture's top-left corner.
  const Vec2 across = corners[1].position - corners[0].position;
  const Vec2 down = corners[3].position - corners[0].position;
  const float w = across.Length(), h = down.Length();
  const float skew = across.x * down.x + across.y * down.y;
  if (w <= 0 || h <= 0 || std::abs(skew) > 1e-3f * w * h) {
    Painter::DrawQuad(texture, corners);  // not a rectangle: triangles
    return;
  }
  Flush();
  // Mirrored when the sides turn the other way round.
  const bool mirrored = across.x * down.y - across.y * down.x < 0;
  const Vec2 width = mirrored ? -across : across;
  const double angle = QuarterSnapped(std::atan2(width.y, width.x) * 180.0 / 3.14159265358979);
  const bool turned = std::abs(angle) > 1e-3;
  const Vec2 center = (corners[0].position + corners[2].position) * 0.5f;
  const SDL_FRect target{center.x - w / 2, center.y - h / 2, w, h};
  const Color c = corners[0].color;
  if (!texture && !turned) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &target);
    ++drawCalls_;
    return;
  }
  SDL_Texture* sdlTexture = texture ? Upload(*texture) : White();
  if (!sdlTexture) return;
  SDL_Rect source{0, 0, 64, 64};
  if (texture) {
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const float u0 = std::min(corners[0].uv.x, corners[2].uv.x), u1 = std::max(corners[0].uv.x, corners[2].uv.x);
    const float v0 = std::min(corners[0].uv.y, corners[2].uv.y), v1 = std::max(corners[0].uv.y, corners[2].uv.y);
    source = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
              std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
              std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
  }
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  // SDL's software rotation with filtering costs about five times more than
  // without; the fallback renderer turns pictures unfiltered.
  const bool smooth = texture ? texture->Smooth() : false;
  SDL_SetTextureScaleMode(sdlTexture, smooth && !turned ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (turned || mirrored) ClearIfPending();
  if (!turned && !mirrored) {
    // A picture with no transparency at all is copied, not blended.
    const auto* gpu = texture ? dynamic_cast<const GpuTexture*>(texture->GetRendererData()) : nullptr;
    const SDL_BlendMode mode = gpu && gpu->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The first picture of the frame, opaque over the whole screen, makes the clear needless.
    if (clearPending_ && mode == SDL_BLENDMODE_NONE && clips_.empty() && c.r == 255 && c.g == 255 && c.b == 255 &&
        target.x <= 0.5f && target.y <= 0.5f && target.x + target.w >= outputW_ - 0.5f &&
        target.y + target.h >= outputH_ - 0.5f) {
      clearPending_ = false;
    }
    ClearIfPending();
    if ((!smooth || !CopyScaled(*texture, source, target, c, mode)) && !CopyPartOntoScreen(*texture, source, target, c)) {
      SDL_SetTextureBlendMode(sdlTexture, mode);
      SDL_RenderCopyF(renderer_, sdlTexture, &source, &target);
    }
  } else if (SDL_Texture* copy = texture && !mirrored ? TurnedCopy(*texture, source, target, angle) : nullptr) {
    SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(copy, c.a);
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    const SDL_FRect at{std::round(center.x - static_cast<float>(w) / 2), std::round(center.y - static_cast<float>(h) / 2),
                       static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, copy, nullptr, &at);
  } else if (!TurnOntoScreen(texture, source, target, angle, mirrored, c) &&
             (!texture || !TurnNow(*texture, source, target, angle, mirrored, c))) {
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, sdlTexture, &source, &target, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
  ++drawCalls_;
}

SDL_Texture* SdlPainter::Upload(const Texture& texture) {
  auto* gpu = dynamic_cast<GpuTexture*>(texture.GetRendererData());
  if (gpu && gpu->owner == this && !gpu->ownerLife.expired() && gpu->version == texture.Version()) {
    return gpu->texture;
  }
  if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
  auto fresh = std::make_unique<GpuTexture>();
  fresh->owner = this;
  fresh->ownerLife = life_;
  fresh->version = texture.Version();
  fresh->texture = SDL_CreateTexture(renderer_, software_ ? kSoftwareFormat : kTextureFormat,
                                     SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
  if (!fresh->texture) {
    Log::Error("Cannot create a " + std::to_string(texture.Width()) + "x" + std::to_string(texture.Height()) +
               " texture '" + texture.Name() + "': " + SDL_GetError());
    return nullptr;
  }
  fresh->opaque = AllOpaque(texture.Pixels());
  fresh->pixels = BleedTransparentEdges(texture.Pixels());
  if (software_) {
    fresh->pixels = SwapRedAndBlue(std::move(fresh->pixels));
  }
  SDL_UpdateTexture(fresh->texture, nullptr, fresh->pixels.data(), texture.Width() * 4);
  if (!software_) fresh->pixels = {};
  SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fresh->texture, texture.Smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_Texture* result = fresh->texture;
  texture.SetRendererData(std::move(fresh));
  return result;
}

// SDL's software renderer scales a blended picture by stretching it into a
// fresh surface on every copy, then blending that: ten times the cost of
// blending a picture of the right size; modulating it by a colour costs
// several times more again. A picture drawn at the same size (and tint) two
// frames running (a card, the background, a coloured ring) is stretched
// once, its tint baked in, and kept; one that changes every frame (a logo
// springing up) is stretched into the scratch texture instead, so that the
// store does not fill with sizes shown once. A tint that changes every frame
// (a fade) modulates the kept untinted copy.
bool SdlPainter::CopyScaled(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, Color tint,
                            SDL_BlendMode mode) {
  auto* gpu = dynamic_cast<GpuTexture*>(texture.GetRendererData());
  const int w = static_cast<int>(std::lround(target.w)), h = static_cast<int>(std::lround(target.h));
  if (!gpu || gpu->pixels.empty() || w <= 0 || h <= 0 || w * h > kLargestScaledCopy) return false;
  if (!InsidePicture(texture, source)) return false;
  const bool tinted = Packed(tint) != kNoTint, sameSize = w == source.w && h == source.h;
  if (!tinted && sameSize) return false;  // copied as it is (CopyPartOntoScreen or SDL)
  SDL_Texture* copy = tinted ? KeptCopy(texture, source, w, h, tint) : nullptr;
  Color mod = Color::White(), baked = tint;
  if (!copy && !sameSize) {
    copy = KeptCopy(texture, source, w, h, Color::White());
    mod = tint;
    baked = Color::White();
  }
  const SDL_FRect at{target.x, target.y, static_cast<float>(w), static_cast<float>(h)};
  if (!copy && CopyFromOtherSize(texture, source, w, h, tint, mode, at)) return true;
  if (!copy) return CopyThroughScratch(texture, source, w, h, tint, mode, at);
  if (Packed(mod) != kNoTint) {
    // A fade: the kept pixels tinted into the scratch blend far faster
    // than the copy modulated.
    const auto* kept = KeptPixels(texture, source, w, h);
    if (kept && CopyThroughScratch(*kept, w, h, mod, mode, at)) return true;
  }
  if (Packed(mod) == kNoTint) {
    const auto* kept = KeptEntry(texture, source, w, h, baked);
    if (kept && CopyOntoScreen(kept->pixels.data(), w, kept->runs, at)) return true;
  }
  SDL_SetTextureColorMod(copy, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(copy, mod.a);
  SDL_SetTextureBlendMode(copy, mode);
  SDL_RenderCopyF(renderer_, copy, nullptr, &at);
  return true;
}

bool SdlPainter::StretchInto(const Texture& texture, const SDL_Rect& source, SDL_Surface* sized, Color tint) {
  auto* gpu = static_cast<GpuTexture*>(texture.GetRendererData());
  const bool tinted = Packed(tint) != kNoTint;
  if (sized->w == source.w && sized->h == source.h) {
    const auto* page = reinterpret_cast<const std::uint32_t*>(gpu->pixels.data());
    for (int y = 0; y < source.h; ++y) {
      const std::uint32_t* from =
          page + static_cast<std::size_t>(source.y + y) * static_cast<std::size_t>(texture.Width()) + source.x;
      auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(sized->pixels) + y * sized->pitch);
      std::copy(from, from + source.w, to);
      if (tinted) BakeTint(to, static_cast<std::size_t>(source.w), tint);
    }
    return true;
  }
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(gpu->pixels.data(), texture.Width(), texture.Height(), 32,
                                                          texture.Width() * 4, kSoftwareFormat);
  const bool made = whole && SDL_SoftStretchLinear(whole, &source, sized, nullptr) == 0;
  if (whole) SDL_FreeSurface(whole);
  if (made && tinted) {
    for (int y = 0; y < sized->h; ++y) {
      BakeTint(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(sized->pixels) + y * sized->pitch),
               static_cast<std::size_t>(sized->w), tint);
    }
  }
  return made;
}

// Whether the part is kept with the key's tint (or none) at another size.
static bool HasOtherSize(const GpuTexture& gpu, const std::array<std::uint32_t, 7>& key) {
  for (auto it = gpu.scaled.lower_bound({key[0], key[1], key[2], key[3], 0, 0, 0}); it != gpu.scaled.end(); ++it) {
    if (!std::equal(key.begin(), key.begin() + 4, it->first.begin())) break;
    if (!it->second.pixels.empty() && (it->first[6] == key[6] || it->first[6] == kNoTint)) return true;
  }
  return false;
}

SDL_Texture* SdlPainter::KeptCopy(const Texture& texture, const SDL_Rect& source, int w, int h, Color tint) {
  auto* gpu = static_cast<GpuTexture*>(texture.GetRendererData());
  const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
  const std::array<std::uint32_t, 7> key{u(source.x), u(source.y), u(source.w), u(source.h), u(w), u(h), Packed(tint)};
  auto found = gpu->scaled.find(key);
  if (found == gpu->scaled.end()) {
    if (gpu->scaled.size() >= kScalesRemembered) gpu->DropScaled();
    gpu->scaled.emplace(key, GpuTexture::Kept{nullptr, frame_, 1, {}, w, h, {}});
    return nullptr;
  }
  GpuTexture::Kept& kept = found->second;
  if (kept.copy) return kept.copy;
  if (kept.lastSeen == frame_) return nullptr;  // twice in one frame is not steady
  kept.run = kept.lastSeen + 1 == frame_ ? kept.run + 1 : 1;
  kept.lastSeen = frame_;
  // Two frames running make it steady; a picture already kept at another
  // size waits longer, as an animation lingers a frame or two at its turns.
  if (kept.run < 2 || (kept.run < kStillFrames && HasOtherSize(*gpu, key))) return nullptr;

  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  if (gpu->scaledBytes + 2 * bytes > kScaledBytesPerTexture) {
    gpu->DropScaled();
    return nullptr;
  }
  SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kSoftwareFormat);
  SDL_Texture* copy = sized && StretchInto(texture, source, sized, tint) ? SDL_CreateTextureFromSurface(renderer_, sized)
                                                                          : nullptr;
  if (copy) {
    kept.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(sized->pixels) + y * sized->pitch);
      std::copy(row, row + w, kept.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    kept.runs = FindOpaqueRuns(kept.pixels.data(), w, w, h);
  }
  if (sized) SDL_FreeSurface(sized);
  if (!copy) return nullptr;
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  kept.copy = copy;
  gpu->scaledBytes += 2 * bytes;
  return copy;
}

const std::vector<std::uint32_t>* SdlPainter::KeptPixels(const Texture& texture, const SDL_Rect& source, int w, int h) {
  auto* gpu = static_cast<GpuTexture*>(texture.GetRendererData());
  const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
  const auto found = gpu->scaled.find({u(source.x), u(source.y), u(source.w), u(source.h), u(w), u(h), kNoTint});
  return found != gpu->scaled.end() && !found->second.pixels.empty() ? &found->second.pixels : nullptr;
}

// A size or tint seen once: stretched and tinted into the scratch texture.
bool SdlPainter::CopyThroughScratch(const Texture& texture, const SDL_Rect& source, int w, int h, Color tint,
                                    SDL_BlendMode mode, const SDL_FRect& at) {
  if (!GrowScratch(w, h)) return false;
  const SDL_Rect area{0, 0, w, h};
  void* out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch_, &area, &out, &pitch) != 0) return false;
  SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormatFrom(out, w, h, 32, pitch, kSoftwareFormat);
  const bool made = sized && StretchInto(texture, source, sized, tint);
  if (sized) SDL_FreeSurface(sized);
  SDL_UnlockTexture(scratch_);
  if (!made) return false;
  SDL_SetTextureColorMod(scratch_, 255, 255, 255);
  SDL_SetTextureAlphaMod(scratch_, 255);
  SDL_SetTextureBlendMode(scratch_, mode);
  SDL_RenderCopyF(renderer_, scratch_, &area, &at);
  return true;
}

bool SdlPainter::CopyThroughScratch(const std::vector<std::uint32_t>& pixels, int w, int h, Color tint,
                                    SDL_BlendMode mode, const SDL_FRect& at) {
  if (!GrowScratch(w, h)) return false;
  const SDL_Rect area{0, 0, w, h};
  void* out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch_, &area, &out, &pitch) != 0) return false;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out) + y * pitch);
    const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(y) * w;
    std::copy(from, from + w, row);
    BakeTint(row, static_cast<std::size_t>(w), tint);
  }
  SDL_UnlockTexture(scratch_);
  SDL_SetTextureColorMod(scratch_, 255, 255, 255);
  SDL_SetTextureAlphaMod(scratch_, 255);
  SDL_SetTextureBlendMode(scratch_, mode);
  SDL_RenderCopyF(renderer_, scratch_, &area, &at);
  return true;
}

// A picture growing or shrinking (a ring springing up) changes size every
// frame: stretching it afresh each time costs several times its blending.
// Once a copy of it is kept at some size, the other sizes are taken from that
// copy, nearest pixel, into the scratch; in motion that is not told apart.
bool SdlPainter::CopyFromOtherSize(const Texture& texture, const SDL_Rect& source, int w, int h, Color tint,
                                   SDL_BlendMode mode, const SDL_FRect& at) {
  auto* gpu = static_cast<GpuTexture*>(texture.GetRendererData());
  const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
  const std::array<std::uint32_t, 4> part{u(source.x), u(source.y), u(source.w), u(source.h)};
  const GpuTexture::Kept* best = nullptr;
  bool tinted = false;
  for (auto it = gpu->scaled.lower_bound({part[0], part[1], part[2], part[3], 0, 0, 0}); it != gpu->scaled.end(); ++it) {
    if (!std::equal(part.begin(), part.end(), it->first.begin())) break;
    const GpuTexture::Kept& kept = it->second;
    const bool sameTint = it->first[6] == Packed(tint);
    if (kept.pixels.empty() || (!sameTint && it->first[6] != kNoTint)) continue;
    // The same tint first, then the largest.
    if (!best || (sameTint && !tinted) || (sameTint == tinted && kept.w * kept.h > best->w * best->h)) {
      best = &kept;
      tinted = sameTint;
    }
  }
  if (!best || !GrowScratch(w, h)) return false;
  const SDL_Rect area{0, 0, w, h};
  void* out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch_, &area, &out, &pitch) != 0) return false;
  columns_.resize(static_cast<std::size_t>(w));
  for (int x = 0; x < w; ++x) columns_[static_cast<std::size_t>(x)] = std::min(best->w - 1, (2 * x + 1) * best->w / (2 * w));
  for (int y = 0; y < h; ++y) {
    const int from = std::min(best->h - 1, (2 * y + 1) * best->h / (2 * h));
    const std::uint32_t* in = best->pixels.data() + static_cast<std::size_t>(from) * static_cast<std::size_t>(best->w);
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out) + y * pitch);
    for (int x = 0; x < w; ++x) row[x] = in[columns_[static_cast<std::size_t>(x)]];
    if (!tinted && Packed(tint) != kNoTint) BakeTint(row, static_cast<std::size_t>(w), tint);
  }
  SDL_UnlockTexture(scratch_);
  SDL_SetTextureColorMod(scratch_, 255, 255, 255);
  SDL_SetTextureAlphaMod(scratch_, 255);
  SDL_SetTextureBlendMode(scratch_, mode);
  SDL_RenderCopyF(renderer_, scratch_, &area, &at);
  return true;
}

bool SdlPainter::GrowScratch(int w, int h) {
  if (scratch_ && scratchW_ >= w && scratchH_ >= h) return true;
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratchW_ = std::max(scratchW_, w);
  scratchH_ = std::max(scratchH_, h);
  scratch_ = SDL_CreateTexture(renderer_, kSoftwareFormat, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
  return scratch_ != nullptr;
}

// Turning is dearer still (SDL scales, turns and blends a fresh surface on
// every copy). A picture that stays at one angle (the win circle's cards)
// is turned once, unfiltered as SDL does, into the box around it and kept.
SDL_Texture* SdlPainter::TurnedCopy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
                                    double angle) {
  auto* gpu = dynamic_cast<GpuTexture*>(texture.GetRendererData());
  if (!gpu || gpu->pixels.empty() || target.w < 1 || target.h < 1) return nullptr;
  const TurnBox turnedBox = BoxAround(target.w, target.h, angle);
  const int boxW = turnedBox.w, boxH = turnedBox.h;
  if (boxW * boxH > kLargestScaledCopy || !InsidePicture(texture, source)) return nullptr;
  const int w = static_cast<int>(std::lround(target.w)), h = static_cast<int>(std::lround(target.h));
  const std::array<int, 6> key{source.x, source.y, source.w, source.h, w, h};
  const int turn = static_cast<int>(std::lround(angle * kTurnSteps));
  const auto id = std::make_pair(key, turn);
  // Only a picture that stays at this angle and size is worth keeping: a
  // spinning or growing one is turned afresh each frame (TurnNow).
  auto found = gpu->turned.find(id);
  if (found == gpu->turned.end()) {
    if (gpu->turned.size() >= kTurnsRemembered) gpu->DropScaled();
    gpu->turned.emplace(id, GpuTexture::Turned{nullptr, frame_, 1});
    return nullptr;
  }
  GpuTexture::Turned& seen = found->second;
  if (seen.copy) return seen.copy;
  if (seen.lastSeen == frame_) return nullptr;
  seen.run = seen.lastSeen + 1 == frame_ ? seen.run + 1 : 1;
  seen.lastSeen = frame_;
  if (seen.run < kStillFrames) return nullptr;

  const std::size_t bytes = static_cast<std::size_t>(boxW) * static_cast<std::size_t>(boxH) * 4;
  if (gpu->scaledBytes + bytes > kScaledBytesPerTexture) gpu->DropScaled();
  std::vector<std::uint32_t> box(static_cast<std::size_t>(boxW) * static_cast<std::size_t>(boxH), 0u);
  const TurnBox part = CutForTurning(texture, source, w, h);
  TurnPadded(part_, part.w, part.h, target.w, target.h, angle, box.data(), boxW, turnedBox);
  SDL_Texture* copy = SDL_CreateTexture(renderer_, kSoftwareFormat, SDL_TEXTUREACCESS_STATIC, boxW, boxH);
  if (!copy) return nullptr;
  SDL_UpdateTexture(copy, nullptr, box.data(), boxW * 4);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  gpu->turned[id].copy = copy;
  gpu->scaledBytes += bytes;
  return copy;
}

// The part to turn, cut out into part_ (its size returned). A shrunk part
// is taken from its kept upright copy at the size it is drawn at (or
// stretched, filtered, for this once), so that it keeps its outline rather
// than break it into dashes. Any other is taken from its page, nearest
// texel, as SDL turns: growing drops nothing, and a filtered copy would
// show only from the second frame on (once kept), while stretching on
// every frame costs more than the turning.
TurnBox SdlPainter::CutForTurning(const Texture& texture, const SDL_Rect& source, int w, int h) {
  auto* gpu = static_cast<GpuTexture*>(texture.GetRendererData());
  const bool shrunk = w < source.w - 1 || h < source.h - 1;
  if (shrunk && w > 0 && h > 0) {
    if (KeptCopy(texture, source, w, h, Color::White())) {
      if (const auto* kept = KeptPixels(texture, source, w, h)) {
        CutPadded(kept->data(), w, 0, 0, w, h, part_);
        return {w, h};
      }
    }
    stretched_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormatFrom(stretched_.data(), w, h, 32, w * 4, kSoftwareFormat);
    const bool made = sized && StretchInto(texture, source, sized, Color::White());
    if (sized) SDL_FreeSurface(sized);
    if (made) {
      CutPadded(stretched_.data(), w, 0, 0, w, h, part_);
      return {w, h};
    }
  }
  CutPadded(reinterpret_cast<const std::uint32_t*>(gpu->pixels.data()), texture.Width(), source.x, source.y, source.w,
            source.h, part_);
  return {source.w, source.h};
}

// A picture at an angle it has not kept (a card turning every frame) is
// turned into the scratch texture and copied from there.
bool SdlPainter::TurnNow(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, double angle,
                         bool mirrored, Color color) {
  auto* gpu = dynamic_cast<GpuTexture*>(texture.GetRendererData());
  if (!gpu || gpu->pixels.empty() || target.w < 1 || target.h < 1 || !InsidePicture(texture, source)) return false;
  const TurnBox box = BoxAround(target.w, target.h, angle);
  if (box.w <= 0 || box.h <= 0 || box.w * box.h > kLargestScaledCopy) return false;
  if (!GrowScratch(box.w, box.h)) return false;
  // Cut out first: reading the part where it lies in a large page, at an
  // angle, misses the cache at nearly every texel.
  const TurnBox part = CutForTurning(texture, source, static_cast<int>(std::lround(target.w)),
                                     static_cast<int>(std::lround(target.h)));
  // Locking waits for the copies already queued from it.
  const SDL_Rect area{0, 0, box.w, box.h};
  void* out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch_, &area, &out, &pitch) != 0) return false;
  TurnPadded(part_, part.w, part.h, target.w, target.h, angle, static_cast<std::uint32_t*>(out), pitch / 4, box,
             mirrored);
  SDL_UnlockTexture(scratch_);
  SDL_SetTextureColorMod(scratch_, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(scratch_, color.a);
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
  const float cx = target.x + target.w / 2, cy = target.y + target.h / 2;
  const SDL_FRect at{std::round(cx - static_cast<float>(box.w) / 2), std::round(cy - static_cast<float>(box.h) / 2),
                     static_cast<float>(box.w), static_cast<float>(box.h)};
  SDL_RenderCopyF(renderer_, scratch_, &area, &at);
  return true;
}

// SDL's software renderer draws into the window's surface (it asks
// SDL_GetWindowSurface for it, as this does): once what is queued has been
// drawn, the painter may draw there too, in between SDL's own drawing.
SDL_Surface* SdlPainter::DirectScreen() {
  if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || surface->w != outputW_ || surface->h != outputH_) return nullptr;
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  return surface;
}

PixelBox SdlPainter::ClipOn(const SDL_Surface& surface) const {
  if (clips_.empty()) return {0, 0, surface.w, surface.h};
  const SDL_Rect& r = clips_.back();
  return {r.x, r.y, r.w, r.h};
}

bool SdlPainter::CopyPartOntoScreen(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
                                    Color tint) {
  if (Packed(tint) != kNoTint) return false;
  auto* gpu = dynamic_cast<GpuTexture*>(texture.GetRendererData());
  if (!gpu || gpu->pixels.empty() || !InsidePicture(texture, source)) return false;
  const auto* page = reinterpret_cast<const std::uint32_t*>(gpu->pixels.data()) +
                     static_cast<std::ptrdiff_t>(source.y) * texture.Width() + source.x;
  const std::array<int, 4> key{source.x, source.y, source.w, source.h};
  auto found = gpu->runs.find(key);
  if (found == gpu->runs.end()) {
    if (gpu->runs.size() >= kRunsRemembered) gpu->runs.clear();
    found = gpu->runs.emplace(key, FindOpaqueRuns(page, texture.Width(), source.w, source.h)).first;
  }
  return CopyOntoScreen(page, texture.Width(), found->second, target);
}

// SDL copies a picture at its own size with a blit from its channel order
// to the screen's (blending it if it has any transparency): the opaque runs
// of its rows copied as they are make the same pixels several times faster.
bool SdlPainter::CopyOntoScreen(const std::uint32_t* pixels, int pitch, const OpaqueRuns& runs, const SDL_FRect& at) {
  // SDL would scale it, or place it at whole pixels its own way.
  if (!runs.MostlyOpaque() || at.w != static_cast<float>(runs.w) || at.h != static_cast<float>(runs.h) ||
      at.x != std::floor(at.x) || at.y != std::floor(at.y)) {
    return false;
  }
  SDL_Surface* surface = DirectScreen();
  if (!surface) return false;
  SDL_RenderFlush(renderer_);  // what is queued lies under it
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const Screen32 screen{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h,
                        surface->format->format == SDL_PIXELFORMAT_ARGB8888};
  CopyOnto(pixels, pitch, runs, static_cast<int>(at.x), static_cast<int>(at.y), screen, ClipOn(*surface));
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

// Turning into a box and having SDL blit it blends every pixel of the box
// and waits on the scratch texture; turning onto the screen touches only the
// pixels the picture covers, with the blit's own sums.
bool SdlPainter::TurnOntoScreen(const Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle,
                                bool mirrored, Color color) {
  if (target.w < 1 || target.h < 1) return false;
  SDL_Surface* surface = DirectScreen();
  if (!surface) return false;
  const Uint32 format = surface->format->format;

  TurnBox part{1, 1};
  if (texture) {
    auto* gpu = dynamic_cast<GpuTexture*>(texture->GetRendererData());
    if (!gpu || gpu->pixels.empty() || !InsidePicture(*texture, source)) return false;
    part = CutForTurning(*texture, source, static_cast<int>(std::lround(target.w)),
                         static_cast<int>(std::lround(target.h)));
  } else {
    part_.assign(9, 0xFFFFFFFFu);  // flat colour: one white texel, padded
  }
  Turn turn;
  turn.targetW = target.w;
  turn.targetH = target.h;
  turn.angle = angle;
  turn.mirrored = mirrored;
  turn.box = BoxAround(target.w, target.h, angle);
  // The box on whole pixels, as the scratch copy lands.
  const float cx = target.x + target.w / 2, cy = target.y + target.h / 2;
  turn.x = static_cast<int>(std::round(cx - static_cast<float>(turn.box.w) / 2));
  turn.y = static_cast<int>(std::round(cy - static_cast<float>(turn.box.h) / 2));
  const PixelBox clip = ClipOn(*surface);

  SDL_RenderFlush(renderer_);  // what is queued lies under it
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const Screen32 screen{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h,
                        format == SDL_PIXELFORMAT_ARGB8888};
  const bool drawn = TurnOnto(part_, part.w, part.h, turn, color, screen, clip);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return drawn;
}

void SdlPainter::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
  if (clippedOut_ || vertexCount <= 0 || indexCount <= 0) return;
  ClearIfPending();
  SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
  if (texture && !sdlTexture) return;
  if (sdlTexture != batchTexture_) {
    Flush();
    batchTexture_ = sdlTexture;
  }
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    vertices_.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
  }
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void SdlPainter::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

void SdlPainter::PushClip(const Rect& pixels) {
  ClearIfPending();
  Flush();
  SDL_Rect r{static_cast<int>(std::floor(pixels.x)), static_cast<int>(std::floor(pixels.y)),
             static_cast<int>(std::ceil(pixels.x + pixels.width) - std::floor(pixels.x)),
             static_cast<int>(std::ceil(pixels.y + pixels.height) - std::floor(pixels.y))};
  if (!clips_.empty()) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {r.x, r.y, 0, 0};
    r = both;
  }
  clips_.push_back(r);
  ApplyClip();
}

void SdlPainter::PopClip() {
  if (clips_.empty()) return;
  Flush();
  clips_.pop_back();
  ApplyClip();
}

void SdlPainter::ApplyClip() {
  if (clips_.empty()) {
    clippedOut_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect& r = clips_.back();
  clippedOut_ = r.w <= 0 || r.h <= 0;
  if (!clippedOut_) SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace freecell::engine::sdl
