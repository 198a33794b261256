#pragma once
// The settled part of the picture kept in a texture: the calls a frame
// begins with that the frame before began with too (the table, the columns,
// the bars while one card is dragged over them) are drawn once into a
// layer, and each frame after copies the layer and draws only the calls
// that follow it (what moves is drawn last, on top). The picture is the one
// a full redraw makes; the layer is remade when its calls change, and grown
// when more of the picture has settled. Internal to src/engine.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "base/Color.h"

namespace freecell::engine {
class RecordedFrame;
}

namespace freecell::engine::sdl {

class SdlPainter;

class SettledLayer {
 public:
  // `screenFormat`: the pixel format of what the renderer draws into.
  SettledLayer(SDL_Renderer* renderer, SdlPainter& painter, Uint32 screenFormat);
  ~SettledLayer();
  SettledLayer(const SettledLayer&) = delete;
  SettledLayer& operator=(const SettledLayer&) = delete;

  // Draws `frame` into the back buffer (cleared to `clear`), from the layer
  // where it can.
  void Draw(const RecordedFrame& frame, Color clear);
  // Forgets the layer (the next frame draws in full).
  void Drop();
  // Calls the last frame took from the layer (0: drawn in full).
  std::size_t CallsFromLayer() const { return used_; }

 private:
  // The longest prefix this frame shares with the last one, ending outside
  // any clip.
  std::size_t SharedWithLastFrame(const RecordedFrame& frame) const;
  bool Remake(const RecordedFrame& frame, std::size_t calls, Color clear, int width, int height);

  SDL_Renderer* renderer_;
  SdlPainter& painter_;
  Uint32 screenFormat_;
  SDL_Texture* layer_ = nullptr;
  int width_ = 0, height_ = 0;
  std::size_t layerCalls_ = 0;
  std::uint64_t layerPrint_ = 0;
  Color layerClear_{};
  std::vector<std::uint64_t> lastPrefixes_;
  std::size_t used_ = 0;
};

}  // namespace freecell::engine::sdl
