#pragma once
// The moves waiting to be tried, by the score of the position they lead to: one stack per score,
// so the lowest score comes first and, among equals, the newest (the search dives along its best
// line before it widens). An entry is whatever 64 bits the search packs into it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace freecell::solver {

class OpenList {
 public:
  explicit OpenList(int maxScore);

  void Clear();
  bool Empty() const { return count_ == 0; }
  void Push(int score, std::uint64_t entry);
  std::uint64_t Pop();
  // The memory the queues hold (they keep it from search to search).
  std::size_t Bytes() const { return bytes_; }

 private:
  std::vector<std::vector<std::uint64_t>> buckets_;
  int lowest_ = 0;
  int highest_ = -1;  // highest score pushed since Clear
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace freecell::solver
