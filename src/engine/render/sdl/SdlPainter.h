#pragma once
// The Painter over an SDL renderer: triangles batched by texture into
// SDL_RenderGeometry calls, clips as SDL clip rectangles, textures uploaded
// on first use and kept with the Texture (on the software renderer with
// their scaled copies). On the software renderer, turned pictures and mostly
// opaque upright ones are drawn straight into the window's surface, as SDL
// would draw them but in a fraction of the time. Internal to src/engine.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/sdl/CopyOnto.h"
#include "engine/render/sdl/TurnPixels.h"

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
  // A frame cleared to `clear`; the clear is left out when the first
  // picture drawn covers the whole screen without blending (a background).
  void BeginFrame(Color clear);
  // Clears if nothing did, and sends what is batched (ends Display::Render).
  void FinishFrame();
  // The frame's background is down already (a settled layer): no clear.
  void SkipClear() { clearPending_ = false; }

 private:
  SDL_Texture* Upload(const Texture& texture);
  // Copies the picture's source part stretched to the target (and tinted)
  // from a kept copy or the scratch texture; false when SDL should (see the
  // .cpp).
  bool CopyScaled(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, Color tint,
                  SDL_BlendMode mode);
  // The copy at w x h with the tint baked in, made when asked for on two frames running.
  SDL_Texture* KeptCopy(const Texture& texture, const SDL_Rect& source, int w, int h, Color tint);
  bool CopyThroughScratch(const Texture& texture, const SDL_Rect& source, int w, int h, Color tint,
                          SDL_BlendMode mode, const SDL_FRect& at);
  // The same from pixels already at w x h (a kept copy's).
  bool CopyThroughScratch(const std::vector<std::uint32_t>& pixels, int w, int h, Color tint, SDL_BlendMode mode,
                          const SDL_FRect& at);
  // From a copy kept at another size, nearest pixel; false when there is none.
  bool CopyFromOtherSize(const Texture& texture, const SDL_Rect& source, int w, int h, Color tint, SDL_BlendMode mode,
                         const SDL_FRect& at);
  // The pixels of the kept untinted copy at w x h, or null.
  static const std::vector<std::uint32_t>* KeptPixels(const Texture& texture, const SDL_Rect& source, int w, int h);
  // The source part stretched (or copied) into `sized`, the tint baked in.
  static bool StretchInto(const Texture& texture, const SDL_Rect& source, SDL_Surface* sized, Color tint);
  bool GrowScratch(int w, int h);
  // The same, turned clockwise by `angle` degrees into the box around it.
  SDL_Texture* TurnedCopy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, double angle);
  TurnBox CutForTurning(const Texture& texture, const SDL_Rect& source, int w, int h);
  // Turns it this once into the scratch texture and copies it from
  // there; false when it cannot (SDL turns it then).
  bool TurnNow(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, double angle, bool mirrored,
               Color color);
  // The window's surface, when the renderer draws into it as it stands (not
  // into a layer, not scaled) in a 32-bit RGB format; else null.
  SDL_Surface* DirectScreen();
  PixelBox ClipOn(const SDL_Surface& surface) const;
  // The part at its own size, untinted, copied straight onto the window's
  // surface when it is mostly opaque; false when SDL should copy it.
  bool CopyPartOntoScreen(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, Color tint);
  bool CopyOntoScreen(const std::uint32_t* pixels, int pitch, const OpaqueRuns& runs, const SDL_FRect& at);
  // Turns it (or flat colour, without a texture) straight onto the window's
  // surface; false when drawing elsewhere (a layer) or in another format.
  bool TurnOntoScreen(const Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle,
                      bool mirrored, Color color);
  SDL_Texture* White();
  void ApplyClip();
  void ClearIfPending();

  SDL_Renderer* renderer_;
  bool software_;
  SDL_Texture* white_ = nullptr;
  // Streaming, grown to the largest picture turned or stretched in it.
  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0;
  std::uint64_t frame_ = 1;
  std::vector<int> columns_;  // of the copy each column is taken from
  Color clear_;
  bool clearPending_ = false;
  int outputW_ = 0, outputH_ = 0;
  std::vector<std::uint32_t> part_;  // the part being turned, cut out of its page
  std::vector<std::uint32_t> stretched_;  // a part stretched to be turned
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Rect> clips_;
  bool clippedOut_ = false;
  int drawCalls_ = 0;
};

}  // namespace freecell::engine::sdl
