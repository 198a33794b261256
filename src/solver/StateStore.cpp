#include "solver/StateStore.h"

namespace freecell::solver {

namespace {
// Blocks kept between searches: a long search's memory goes back, a short one's stays warm.
constexpr std::size_t kKeptBlocks = 4;
}  // namespace

StateStore::StateStore() : slots_(kInitialSlots, 0) {}

// Old nodes are not wiped: with the size back at 0 and the slots empty, nothing refers to them and
// Insert writes over them.
void StateStore::Clear() {
  if (blocks_.size() > kKeptBlocks) blocks_.resize(kKeptBlocks);
  if (slots_.size() > kInitialSlots) {
    std::vector<std::uint64_t>(kInitialSlots, 0).swap(slots_);  // cheaper than clearing a big one
  } else {
    std::fill(slots_.begin(), slots_.end(), 0);
  }
  size_ = 0;
}

std::size_t StateStore::Bytes() const {
  return blocks_.size() * (sizeof(Node) << kBlockBits) + slots_.capacity() * sizeof(std::uint64_t);
}

// Entries are known to be distinct, so no keys are compared. Tag 13 sits at slot 5 among 8 slots
// and moves to slot 13 among 16.
void StateStore::Grow() {
  std::vector<std::uint64_t> old(slots_.size() * 2, 0);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (std::uint64_t entry : old) {
    if (entry == 0) continue;
    std::size_t slot = (entry >> 32) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = entry;
  }
}

std::uint32_t StateStore::Insert(const PositionKey& key, std::uint64_t hash, std::uint32_t parent,
                                 std::uint16_t move, std::uint16_t depth, bool& inserted) {
  const std::size_t mask = slots_.size() - 1;
  // The slot comes from the tag, so the table grows without touching the nodes.
  const std::uint64_t tag = hash >> 32;
  std::size_t slot = tag & mask;
  for (std::uint64_t entry = slots_[slot]; entry != 0; entry = slots_[slot]) {
    if (entry >> 32 == tag) {
      const std::uint32_t index = static_cast<std::uint32_t>(entry) - 1;
      if (At(index).key == key) {
        inserted = false;
        return index;
      }
    }
    slot = (slot + 1) & mask;
  }
  const std::uint32_t index = static_cast<std::uint32_t>(size_);
  if ((index >> kBlockBits) >= blocks_.size()) {
    // Left uninitialised as make_unique_for_overwrite would (which the browser build's library lacks).
    blocks_.push_back(std::unique_ptr<Node[]>(new Node[std::size_t{1} << kBlockBits]));
  }
  Node& node = blocks_[index >> kBlockBits][index & kBlockMask];
  node.key = key;
  node.parent = parent;
  node.move = move;
  node.depth = depth;
  slots_[slot] = tag << 32 | (static_cast<std::uint64_t>(index) + 1);
  ++size_;
  inserted = true;
  if (size_ * 2 > slots_.size()) Grow();
  return index;
}

}  // namespace freecell::solver
