#pragma once
// Pixels the renderer can draw: an Image plus an identity. The renderer
// uploads a texture on first use and again after Replace(); the GPU copy is
// freed with the texture.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace freecell::engine {

class Texture {
 public:
  // Whatever a renderer keeps with a texture (its GPU copy).
  struct RendererData {
    virtual ~RendererData() = default;
  };

  explicit Texture(Image pixels, std::string name = {});

  const std::string& Name() const { return name_; }
  const Image& Pixels() const { return pixels_; }
  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  std::uint64_t Id() const { return id_; }
  // Bumps on every Replace().
  std::uint64_t Version() const { return version_; }
  void Replace(Image pixels);

  // Linear filtering (the default) or nearest pixel.
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool smooth) { smooth_ = smooth; ++version_; }

  RendererData* GetRendererData() const { return rendererData_.get(); }
  void SetRendererData(std::unique_ptr<RendererData> data) const { rendererData_ = std::move(data); }

 private:
  std::string name_;
  Image pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  bool smooth_ = true;
  mutable std::unique_ptr<RendererData> rendererData_;
};

}  // namespace freecell::engine
