#pragma once
// The Painter over an SDL renderer: triangles batched by texture into
// SDL_RenderGeometry calls, clips as SDL clip rectangles, textures uploaded
// on first use and kept with the Texture (on the software renderer with
// their scaled copies). Internal to src/engine.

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
  // The picture's source part already stretched to the target's size, or
  // null when it is not worth keeping (see the .cpp).
  SDL_Texture* ScaledCopy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target);
  // The same, turned clockwise by `angle` degrees into the box around it.
  SDL_Texture* TurnedCopy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, double angle);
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
