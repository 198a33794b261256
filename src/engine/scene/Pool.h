#pragma once
// An object pool: instances of templates, made before play and handed out
// and back, so that no view is created while the game runs.
//
//   Pool pool(scene.Root().CreateChild("Pool"));       // the holder
//   auto card = pool.Register("CardView", [] { return MakeCardView(); }, 60);
//   Node* view = pool.Take(card, columnAnchor);         // at (0, 0) under it
//   pool.Give(view);                                    // back to the holder
//
// Spare instances wait under the holder, which is kept inactive. Taking from
// an empty template makes a new instance; once MarkPlaying() has been called
// that is reported, because it means the pool was warmed too little.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

namespace freecell::engine {

struct PoolTemplate {
  int index = -1;
  bool Valid() const { return index >= 0; }
};

class Pool {
 public:
  using Factory = std::function<std::unique_ptr<Node>()>;

  explicit Pool(Node* holder);

  PoolTemplate Register(std::string name, Factory factory, int prewarm = 0);
  void Prewarm(PoolTemplate tpl, int count);
  // From now on, creating an instance is logged as a warning.
  void MarkPlaying(bool playing = true) { playing_ = playing; }

  // An instance under `anchor` (the scene root when null), active, at local
  // position (0, 0). Null for an unknown template.
  Node* Take(PoolTemplate tpl, Node* anchor = nullptr);
  template <typename T>
  T* Take(PoolTemplate tpl, Node* anchor = nullptr) {
    Node* node = Take(tpl, anchor);
    return node ? node->Get<T>() : nullptr;
  }
  // Back under the holder (inactive). Nodes this pool did not make are
  // refused with an error.
  void Give(Node* node);

  std::size_t FreeCount(PoolTemplate tpl) const;
  std::size_t InUseCount(PoolTemplate tpl) const;
  std::size_t CreatedCount(PoolTemplate tpl) const;
  // Instances made while playing (should stay 0).
  std::size_t CreatedWhilePlaying() const { return createdWhilePlaying_; }
  Node* Holder() const { return holder_.Get(); }

 private:
  struct Entry {
    std::string name;
    Factory factory;
    std::vector<Ref<Node>> free;
    std::size_t inUse = 0;
    std::size_t created = 0;
  };
  Node* Create(int index);
  Entry* Find(PoolTemplate tpl);
  const Entry* Find(PoolTemplate tpl) const;

  Ref<Node> holder_;
  std::vector<Entry> entries_;
  bool playing_ = false;
  std::size_t createdWhilePlaying_ = 0;
};

}  // namespace freecell::engine
