#include "engine/render/sdl/SdlPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "base/Log.h"
#include "engine/render/Texture.h"

namespace freecell::engine::sdl {
namespace {

// The GPU copy of a Texture; freed with it unless its renderer went first
// (destroying a renderer frees its textures).
struct GpuTexture final : Texture::RendererData {
  SDL_Texture* texture = nullptr;
  const void* owner = nullptr;
  std::uint64_t version = 0;
  std::weak_ptr<char> ownerLife;
  // The software renderer's scaled copies (see SdlPainter::ScaledCopy), made
  // from the uploaded pixels, which are kept for them.
  std::vector<std::uint8_t> pixels;
  std::map<std::array<int, 6>, SDL_Texture*> scaled;  // source x, y, w, h; size w, h
  // and the angle in kTurnSteps; null: seen once, not turned yet
  std::map<std::pair<std::array<int, 6>, int>, SDL_Texture*> turned;
  std::size_t scaledBytes = 0;  // of both
  void DropScaled() {
    if (!ownerLife.expired()) {
      for (auto& [key, copy] : scaled) SDL_DestroyTexture(copy);
      for (auto& [key, copy] : turned) {
        if (copy) SDL_DestroyTexture(copy);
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
// Angles closer than 1/100 of a degree share a turned copy.
constexpr double kTurnSteps = 100.0;
// Angles a picture was seen at, turned or not yet, before all are dropped.
constexpr std::size_t kTurnsRemembered = 4096;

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

std::vector<std::uint8_t> SwapRedAndBlue(std::vector<std::uint8_t> rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
  return rgba;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

SdlPainter::~SdlPainter() {
  life_.reset();
  if (white_) SDL_DestroyTexture(white_);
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

void SdlPainter::DrawQuad(const Texture* texture, const Vertex (&corners)[4]) {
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
  const double angle = std::atan2(width.y, width.x) * 180.0 / 3.14159265358979;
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
  if (!turned && !mirrored) {
    if (SDL_Texture* copy = smooth ? ScaledCopy(*texture, source, target) : nullptr) {
      SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(copy, c.a);
      const SDL_FRect at{target.x, target.y, std::round(target.w), std::round(target.h)};
      SDL_RenderCopyF(renderer_, copy, nullptr, &at);
    } else {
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
  } else {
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
// blending a picture of the right size. A picture drawn at the same size
// frame after frame (a card, the background) is stretched once and kept.
SDL_Texture* SdlPainter::ScaledCopy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target) {
  auto* gpu = dynamic_cast<GpuTexture*>(texture.GetRendererData());
  const int w = static_cast<int>(std::lround(target.w)), h = static_cast<int>(std::lround(target.h));
  if (!gpu || gpu->pixels.empty() || w <= 0 || h <= 0 || w * h > kLargestScaledCopy) return nullptr;
  if (w == source.w && h == source.h) return nullptr;
  const std::array<int, 6> key{source.x, source.y, source.w, source.h, w, h};
  if (auto found = gpu->scaled.find(key); found != gpu->scaled.end()) return found->second;

  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  if (gpu->scaledBytes + bytes > kScaledBytesPerTexture) gpu->DropScaled();
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(gpu->pixels.data(), texture.Width(), texture.Height(), 32,
                                                          texture.Width() * 4, kSoftwareFormat);
  SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kSoftwareFormat);
  SDL_Texture* copy = nullptr;
  if (whole && sized && SDL_SoftStretchLinear(whole, &source, sized, nullptr) == 0) {
    copy = SDL_CreateTextureFromSurface(renderer_, sized);
  }
  if (sized) SDL_FreeSurface(sized);
  if (whole) SDL_FreeSurface(whole);
  if (!copy) return nullptr;  // SDL scales it on the copy, as before
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  gpu->scaled.emplace(key, copy);
  gpu->scaledBytes += bytes;
  return copy;
}

// Turning is dearer still (SDL scales, turns and blends a fresh surface on
// every copy). A picture that stays at one angle (the win circle's cards)
// is turned once, unfiltered as SDL does, into the box around it and kept.
SDL_Texture* SdlPainter::TurnedCopy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
                                    double angle) {
  auto* gpu = dynamic_cast<GpuTexture*>(texture.GetRendererData());
  if (!gpu || gpu->pixels.empty() || target.w < 1 || target.h < 1) return nullptr;
  const double radians = angle * 3.14159265358979 / 180.0;
  const double cs = std::cos(radians), sn = std::sin(radians);
  const int boxW = static_cast<int>(std::ceil(std::abs(target.w * cs) + std::abs(target.h * sn)));
  const int boxH = static_cast<int>(std::ceil(std::abs(target.w * sn) + std::abs(target.h * cs)));
  if (boxW * boxH > kLargestScaledCopy) return nullptr;
  const int w = static_cast<int>(std::lround(target.w)), h = static_cast<int>(std::lround(target.h));
  const std::array<int, 6> key{source.x, source.y, source.w, source.h, w, h};
  const int turn = static_cast<int>(std::lround(angle * kTurnSteps));
  const auto id = std::make_pair(key, turn);
  // Only a picture seen at this angle before is worth turning: a spinning
  // one is left to SDL.
  auto found = gpu->turned.find(id);
  if (found == gpu->turned.end()) {
    if (gpu->turned.size() >= kTurnsRemembered) gpu->DropScaled();
    gpu->turned.emplace(id, nullptr);
    return nullptr;
  }
  if (found->second) return found->second;

  const std::size_t bytes = static_cast<std::size_t>(boxW) * static_cast<std::size_t>(boxH) * 4;
  if (gpu->scaledBytes + bytes > kScaledBytesPerTexture) gpu->DropScaled();
  std::vector<std::uint32_t> box(static_cast<std::size_t>(boxW) * static_cast<std::size_t>(boxH), 0u);
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(gpu->pixels.data());
  const double sx = source.w / target.w, sy = source.h / target.h;
  for (int y = 0; y < boxH; ++y) {
    const double dy = y + 0.5 - boxH / 2.0;
    for (int x = 0; x < boxW; ++x) {
      const double dx = x + 0.5 - boxW / 2.0;
      // Back into the upright picture (y down, the angle clockwise).
      const double ux = dx * cs + dy * sn + target.w / 2.0, uy = -dx * sn + dy * cs + target.h / 2.0;
      if (ux < 0 || uy < 0 || ux >= target.w || uy >= target.h) continue;
      const int u = std::min(source.x + static_cast<int>(ux * sx), source.x + source.w - 1);
      const int v = std::min(source.y + static_cast<int>(uy * sy), source.y + source.h - 1);
      box[static_cast<std::size_t>(y) * boxW + x] = pixels[static_cast<std::size_t>(v) * texture.Width() + u];
    }
  }
  SDL_Texture* copy = SDL_CreateTexture(renderer_, kSoftwareFormat, SDL_TEXTUREACCESS_STATIC, boxW, boxH);
  if (!copy) return nullptr;
  SDL_UpdateTexture(copy, nullptr, box.data(), boxW * 4);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  gpu->turned[id] = copy;
  gpu->scaledBytes += bytes;
  return copy;
}

void SdlPainter::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
  if (clippedOut_ || vertexCount <= 0 || indexCount <= 0) return;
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
