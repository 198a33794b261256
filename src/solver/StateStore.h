#pragma once
// Every position a search has reached, stored once by its exact key with the move that first
// reached it and the position it came from (so a win is read back along the parents). Nodes live
// in fixed blocks that never move; a hash table of node numbers finds a key. Memory is counted so
// a search can stop at its limit instead of running the machine out.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/PositionKey.h"

namespace freecell::solver {

class StateStore {
 public:
  struct Node {
    PositionKey key;
    std::uint32_t parent;
    std::uint16_t move;  // SolverMove::Pack
    std::uint16_t depth; // moves from the start (not counting the automatic ones)
  };
  static constexpr std::uint32_t kNoParent = 0xFFFFFFFF;

  StateStore();

  // Forgets every position (keeps a little memory for the next search).
  void Clear();
  // The node number of the key; `inserted` tells whether it is new (then parent and move are
  // stored with it).
  std::uint32_t Insert(const PositionKey& key, std::uint64_t hash, std::uint32_t parent, std::uint16_t move,
                       std::uint16_t depth, bool& inserted);
  const Node& At(std::uint32_t index) const { return blocks_[index >> kBlockBits][index & kBlockMask]; }
  std::size_t Size() const { return size_; }
  std::size_t Bytes() const;

 private:
  static constexpr int kBlockBits = 15;
  static constexpr std::uint32_t kBlockMask = (1u << kBlockBits) - 1;
  static constexpr std::size_t kInitialSlots = 1u << 10;

  void Grow();

  std::vector<std::unique_ptr<Node[]>> blocks_;
  std::vector<std::uint64_t> slots_;  // hash tag (high half of the hash) << 32 | node number + 1; 0 is free
  std::size_t size_ = 0;
};

}  // namespace freecell::solver
