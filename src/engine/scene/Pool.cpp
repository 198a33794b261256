/*
 * Recycles nodes between callers so that play reuses instances instead of building them. Create
 * runs the template's factory, marks the result with its pool and entry, and parks it under the
 * holder. Prewarm lists such nodes as free, Take pops one and moves it under the anchor, and Give
 * reads the mark to find the list it goes back to. The tree owns the nodes; the free lists hold
 * weak references, because a spare can be destroyed while it waits.
 */
#include "engine/scene/Pool.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"

namespace freecell::engine {
namespace {

// Marks an instance with the pool and template it came from.
class Pooled final : public Component {
 public:
  Pooled(const Pool* pool, int index) : pool(pool), index(index) {}
  const Pool* pool;
  int index;
};

}  // namespace

Pool::Pool(Node* holder) : holder_(holder) {
  // Give never deactivates a node itself: moving it under this inactive holder is what takes it
  // out of play.
  if (holder) holder->SetActive(false);
}

PoolTemplate Pool::Register(std::string name, Factory factory, int prewarm) {
  // Entries are only appended, so an index handed out here keeps naming the same template.
  entries_.push_back({std::move(name), std::move(factory), {}, 0, 0});
  PoolTemplate tpl{static_cast<int>(entries_.size()) - 1};
  Prewarm(tpl, prewarm);
  return tpl;
}

Pool::Entry* Pool::Find(PoolTemplate tpl) {
  return tpl.index >= 0 && tpl.index < static_cast<int>(entries_.size()) ? &entries_[tpl.index] : nullptr;
}

const Pool::Entry* Pool::Find(PoolTemplate tpl) const {
  return tpl.index >= 0 && tpl.index < static_cast<int>(entries_.size()) ? &entries_[tpl.index] : nullptr;
}

Node* Pool::Create(int index) {
  Entry& entry = entries_[index];
  Node* holder = holder_.Get();
  if (!holder) {
    Log::Error("Pool '" + entry.name + "': the holder node is gone; nothing can be pooled.");
    return nullptr;
  }
  std::unique_ptr<Node> instance = entry.factory ? entry.factory() : nullptr;
  if (!instance) {
    Log::Error("Pool '" + entry.name + "': the template made no node.");
    return nullptr;
  }
  instance->Add<Pooled>(this, index);
  ++entry.created;
  return holder->AddChild(std::move(instance));
}

void Pool::Prewarm(PoolTemplate tpl, int count) {
  Entry* entry = Find(tpl);
  if (!entry) return;
  for (int i = 0; i < count; ++i) {
    if (Node* node = Create(tpl.index)) entry->free.emplace_back(node);
  }
}

Node* Pool::Take(PoolTemplate tpl, Node* anchor) {
  Entry* entry = Find(tpl);
  if (!entry) {
    Log::Error("Pool::Take: unknown template; register it first.");
    return nullptr;
  }
  Node* node = nullptr;
  // A spare destroyed while waiting yields null and is dropped, so the loop goes on to the next
  // one back and ends with a live node or an empty list.
  while (!node && !entry->free.empty()) {
    node = entry->free.back().Get();
    entry->free.pop_back();
  }
  if (!node) {
    if (playing_) {
      ++createdWhilePlaying_;
      Log::Warning("Pool '" + entry->name + "' ran out during play and made another instance; prewarm more.");
    }
    node = Create(tpl.index);
    if (!node) return nullptr;
  }
  Node* parent = anchor;
  if (!parent) parent = node->GetScene() ? &node->GetScene()->Root() : holder_.Get();
  node->SetParent(parent);
  node->SetPosition({0, 0});
  node->SetActive(true);
  ++entry->inUse;
  return node;
}

void Pool::Give(Node* node) {
  if (!node) return;
  const Pooled* mark = node->Get<Pooled>();
  if (!mark || mark->pool != this) {
    Log::Error("Pool::Give: '" + node->Name() + "' was not made by this pool; it is left where it is.");
    return;
  }
  Entry& entry = entries_[mark->index];
  Node* holder = holder_.Get();
  if (!holder) return;
  // Without this check a second Give would list the node twice, and two later Takes would hand out
  // the same instance.
  if (node->Parent() == holder) return;  // already back
  node->SetParent(holder);
  entry.free.emplace_back(node);
  if (entry.inUse > 0) --entry.inUse;
}

std::size_t Pool::FreeCount(PoolTemplate tpl) const {
  const Entry* entry = Find(tpl);
  return entry ? entry->free.size() : 0;
}

std::size_t Pool::InUseCount(PoolTemplate tpl) const {
  const Entry* entry = Find(tpl);
  return entry ? entry->inUse : 0;
}

std::size_t Pool::CreatedCount(PoolTemplate tpl) const {
  const Entry* entry = Find(tpl);
  return entry ? entry->created : 0;
}

}  // namespace freecell::engine
