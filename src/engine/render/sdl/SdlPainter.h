#pragma once
// The Painter over an SDL renderer: triangles batched by texture into
// SDL_RenderGeometry calls, clips as SDL clip rectangles, textures uploaded
// on first use and kept with the Texture. Internal to src/engine.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Painter.h"

namespace freecell::engine::sdl {

class SdlPainter final : public Painter {
 public:
  // `software`: the renderer is SDL's software one, which copies
  // rectangles far faster than it fills triangles.
  SdlPainter(SDL_Renderer* renderer, bool software);
  ~SdlPainter() override;

  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void DrawQuad(const Texture* texture, const Vertex (&corners)[4]) override;
  void PushClip(const Rect& pixels) override;
  void PopClip() override;

  // Sends what is batched to the renderer (before reading or presenting).
  void Flush();
  int DrawCallsThisFrame() const { return drawCalls_; }
  void BeginFrame() { drawCalls_ = 0; }

 private:
  SDL_Texture* Upload(const Texture& texture);
  SDL_Texture* White();
  void ApplyClip();

  SDL_Renderer* renderer_;
  bool software_;
  SDL_Texture* white_ = nullptr;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Rect> clips_;
  bool clippedOut_ = false;
  int drawCalls_ = 0;
};

}  // namespace freecell::engine::sdl
