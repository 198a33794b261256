#include "engine/render/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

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
  ~GpuTexture() override {
    if (texture && !ownerLife.expired()) SDL_DestroyTexture(texture);
  }
};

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
    SDL_RenderCopyF(renderer_, sdlTexture, &source, &target);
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
  fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                     texture.Width(), texture.Height());
  if (!fresh->texture) {
    Log::Error("Cannot create a " + std::to_string(texture.Width()) + "x" + std::to_string(texture.Height()) +
               " texture '" + texture.Name() + "': " + SDL_GetError());
    return nullptr;
  }
  const std::vector<std::uint8_t> pixels = BleedTransparentEdges(texture.Pixels());
  SDL_UpdateTexture(fresh->texture, nullptr, pixels.data(), texture.Width() * 4);
  SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fresh->texture, texture.Smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_Texture* result = fresh->texture;
  texture.SetRendererData(std::move(fresh));
  return result;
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
