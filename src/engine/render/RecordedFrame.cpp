/*
 * Stores painter calls in flat arrays and hashes them as they arrive, so two frames can be
 * compared without being drawn. Each recording method appends a call, mixes its kind and data into
 * the running hash, then ends with EndCall, which keeps the per-call arrays in step with the call
 * list. Clear must run before a frame is recorded, as the hash starts at 0 rather than the offset.
 * Textures are held as plain pointers and must outlive the replay.
 */
#include "engine/render/RecordedFrame.h"

#include "engine/render/Texture.h"

namespace freecell::engine {
namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

void RecordedFrame::Clear() {
  calls_.clear();
  vertices_.clear();
  indices_.clear();
  prefixes_.clear();
  depths_.clear();
  hash_ = kFnvOffset;
}

void RecordedFrame::EndCall(int depthChange) {
  prefixes_.push_back(hash_);
  // Push, quad, pop gives depths 1, 1, 0.
  depths_.push_back((depths_.empty() ? 0 : depths_.back()) + depthChange);
}

std::uint64_t RecordedFrame::PrefixFingerprint(std::size_t count) const {
  // `count` must not exceed CallCount(); zero gives the hash of an empty frame.
  return count == 0 ? kFnvOffset : prefixes_[count - 1];
}

void RecordedFrame::Mix(const void* bytes, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * kFnvPrime;
}

void RecordedFrame::MixTexture(const Texture* texture) {
  // The version makes a Replace() or SetSmooth() change the hash though the texture's id stays the
  // same.
  const std::uint64_t id = texture ? texture->Id() : 0, version = texture ? texture->Version() : 0;
  Mix(&id, sizeof id);
  Mix(&version, sizeof version);
}

void RecordedFrame::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
  // An empty call leaves the hash alone, and Replay can rely on a first vertex and index existing.
  if (vertexCount <= 0 || indexCount <= 0) return;
  calls_.push_back({Kind::Triangles, texture, static_cast<int>(vertices_.size()), vertexCount,
                    static_cast<int>(indices_.size()), indexCount, {}});
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  // Indices stay relative to their own call's first vertex, since Replay passes a pointer to that
  // vertex.
  indices_.insert(indices_.end(), indices, indices + indexCount);
  const std::uint8_t kind = 0;
  Mix(&kind, 1);
  MixTexture(texture);
  for (int i = 0; i < vertexCount; ++i) {
    Mix(&vertices[i].position, sizeof(Vec2));
    Mix(&vertices[i].color, sizeof(Color));
    Mix(&vertices[i].uv, sizeof(Vec2));
  }
  Mix(indices, sizeof(int) * static_cast<std::size_t>(indexCount));
  EndCall(0);
}

void RecordedFrame::DrawQuad(const Texture* texture, const Vertex (&corners)[4]) {
  calls_.push_back({Kind::Quad, texture, static_cast<int>(vertices_.size()), 4, 0, 0, {}});
  vertices_.insert(vertices_.end(), corners, corners + 4);
  const std::uint8_t kind = 1;
  Mix(&kind, 1);
  MixTexture(texture);
  for (const Vertex& v : corners) {
    Mix(&v.position, sizeof(Vec2));
    Mix(&v.color, sizeof(Color));
    Mix(&v.uv, sizeof(Vec2));
  }
  EndCall(0);
}

void RecordedFrame::PushClip(const Rect& pixels) {
  calls_.push_back({Kind::PushClip, nullptr, 0, 0, 0, 0, pixels});
  const std::uint8_t kind = 2;
  Mix(&kind, 1);
  const float box[4] = {pixels.x, pixels.y, pixels.width, pixels.height};
  Mix(box, sizeof box);
  EndCall(1);
}

void RecordedFrame::PopClip() {
  calls_.push_back({Kind::PopClip, nullptr, 0, 0, 0, 0, {}});
  const std::uint8_t kind = 3;
  Mix(&kind, 1);
  EndCall(-1);
}

void RecordedFrame::Replay(Painter& painter, std::size_t begin, std::size_t end) const {
  // An `end` past the last call is cut short.
  for (std::size_t i = begin; i < end && i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    switch (c.kind) {
      case Kind::Triangles:
        painter.DrawTriangles(c.texture, &vertices_[static_cast<std::size_t>(c.firstVertex)], c.vertexCount,
                              &indices_[static_cast<std::size_t>(c.firstIndex)], c.indexCount);
        break;
      case Kind::Quad: {
        const Vertex* v = &vertices_[static_cast<std::size_t>(c.firstVertex)];
        // DrawQuad takes an array of exactly four, which a pointer into the list cannot bind to.
        const Vertex corners[4] = {v[0], v[1], v[2], v[3]};
        painter.DrawQuad(c.texture, corners);
        break;
      }
      case Kind::PushClip: painter.PushClip(c.clip); break;
      case Kind::PopClip: painter.PopClip(); break;
    }
  }
}

}  // namespace freecell::engine
