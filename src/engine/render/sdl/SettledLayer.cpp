#include "engine/render/sdl/SettledLayer.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/render/RecordedFrame.h"
#include "engine/render/sdl/SdlPainter.h"

namespace freecell::engine::sdl {
namespace {

// A layer is worth its extra copy only over a good part of the picture.
constexpr std::size_t kFewestLayerCalls = 8;
// Grown when this many more calls have settled beyond it.
constexpr std::size_t kGrowCalls = 4;

}  // namespace

SettledLayer::SettledLayer(SDL_Renderer* renderer, SdlPainter& painter, Uint32 screenFormat)
    : renderer_(renderer), painter_(painter), screenFormat_(screenFormat) {}

SettledLayer::~SettledLayer() { Drop(); }

void SettledLayer::Drop() {
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  layerCalls_ = 0;
}

std::size_t SettledLayer::SharedWithLastFrame(const RecordedFrame& frame) const {
  // Prefix fingerprints are cumulative: shared up to some length, then not.
  std::size_t lo = 0, hi = std::min(frame.CallCount(), lastPrefixes_.size());
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (frame.PrefixFingerprint(mid) == lastPrefixes_[mid - 1]) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  while (lo > 0 && frame.ClipDepthAfter(lo) != 0) --lo;
  return lo;
}

bool SettledLayer::Remake(const RecordedFrame& frame, std::size_t calls, Color clear, int width, int height) {
  if (!layer_ || width != width_ || height != height_) {
    Drop();
    // In the screen's own format, so that blending onto it is exactly
    // blending onto the screen (an alpha channel would change SDL's sums).
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    Uint32 format = info.num_texture_formats > 0 ? info.texture_formats[0] : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      if (info.texture_formats[i] == screenFormat_) format = screenFormat_;
    }
    layer_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!layer_) {
      Log::Warning(std::string("No settled layer (frames are drawn in full): ") + SDL_GetError());
      return false;
    }
    // Copied over the whole screen as it stands: no blending needed.
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
  }
  if (SDL_SetRenderTarget(renderer_, layer_) != 0) {
    Drop();
    return false;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  painter_.BeginFrame(clear);
  frame.Replay(painter_, 0, calls);
  painter_.FinishFrame();
  SDL_SetRenderTarget(renderer_, nullptr);
  layerCalls_ = calls;
  layerPrint_ = frame.PrefixFingerprint(calls);
  layerClear_ = clear;
  return true;
}

void SettledLayer::Draw(const RecordedFrame& frame, Color clear) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const std::size_t calls = frame.CallCount();
  const bool layerFits = layer_ && width == width_ && height == height_ && layerClear_ == clear &&
                         layerCalls_ <= calls && frame.PrefixFingerprint(layerCalls_) == layerPrint_;
  const std::size_t shared = SharedWithLastFrame(frame);
  used_ = layerFits ? layerCalls_ : 0;
  if (shared >= kFewestLayerCalls && (!layerFits || shared >= layerCalls_ + kGrowCalls)) {
    if (Remake(frame, shared, clear, width, height)) used_ = shared;
  }
  lastPrefixes_.resize(calls);
  for (std::size_t i = 0; i < calls; ++i) lastPrefixes_[i] = frame.PrefixFingerprint(i + 1);

  SDL_RenderSetClipRect(renderer_, nullptr);
  painter_.BeginFrame(clear);
  if (used_ > 0) {
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    painter_.SkipClear();  // the layer covers the whole screen
  }
  frame.Replay(painter_, used_, calls);
  painter_.FinishFrame();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace freecell::engine::sdl
