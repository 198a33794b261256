#pragma once
// A frame's drawing kept as a list of painter calls: the scene is walked
// once into it, its fingerprint says whether the picture differs from the
// last one shown, and Replay sends the calls to the real painter. A frame
// that draws exactly what the screen already shows need not be drawn.

#include <cstdint>
#include <vector>

#include "engine/render/Painter.h"

namespace freecell::engine {

class RecordedFrame final : public Painter {
 public:
  // Empties the list for a new frame.
  void Clear();

  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void DrawQuad(const Texture* texture, const Vertex (&corners)[4]) override;
  void PushClip(const Rect& pixels) override;
  void PopClip() override;

  // Of every call and the identity and version of every texture drawn.
  std::uint64_t Fingerprint() const { return hash_; }
  std::size_t CallCount() const { return calls_.size(); }
  // The fingerprint of the first `count` calls (a frame that begins the
  // same way as another shares its prefix fingerprints).
  std::uint64_t PrefixFingerprint(std::size_t count) const;
  // Clips still pushed after the first `count` calls.
  int ClipDepthAfter(std::size_t count) const { return count == 0 ? 0 : depths_[count - 1]; }
  void Replay(Painter& painter) const { Replay(painter, 0, calls_.size()); }
  // Calls [begin, end) only, `begin` at clip depth 0.
  void Replay(Painter& painter, std::size_t begin, std::size_t end) const;

 private:
  enum class Kind : std::uint8_t { Triangles, Quad, PushClip, PopClip };
  struct Call {
    Kind kind;
    const Texture* texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
    Rect clip;
  };
  void Mix(const void* bytes, std::size_t size);
  void MixTexture(const Texture* texture);
  void EndCall(int depthChange);

  std::vector<Call> calls_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::uint64_t hash_ = 0;
  std::vector<std::uint64_t> prefixes_;  // the hash after each call
  std::vector<int> depths_;              // the clip depth after each call
};

}  // namespace freecell::engine
