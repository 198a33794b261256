/*
 * A bucket queue with one stack per score; lowest_ and highest_ bound the part in use, so Pop and
 * Clear skip the rest. Pop needs a non-empty list, or its climb would run past the last bucket.
 */
#include "solver/OpenList.h"

namespace freecell::solver {

OpenList::OpenList(int maxScore) : buckets_(static_cast<std::size_t>(maxScore) + 1) { Clear(); }

void OpenList::Clear() {
  // Emptied vectors keep their capacity, which is why bytes_ is not reset.
  for (int score = 0; score <= highest_; ++score) buckets_[static_cast<std::size_t>(score)].clear();
  lowest_ = static_cast<int>(buckets_.size());
  highest_ = -1;
  count_ = 0;
}

void OpenList::Push(int score, std::uint64_t entry) {
  auto& bucket = buckets_[static_cast<std::size_t>(score)];
  const std::size_t capacity = bucket.capacity();
  bucket.push_back(entry);
  bytes_ += (bucket.capacity() - capacity) * sizeof(std::uint64_t);
  if (score < lowest_) lowest_ = score;
  if (score > highest_) highest_ = score;
  ++count_;
}

std::uint64_t OpenList::Pop() {
  while (buckets_[static_cast<std::size_t>(lowest_)].empty()) ++lowest_;
  auto& bucket = buckets_[static_cast<std::size_t>(lowest_)];
  const std::uint64_t entry = bucket.back();
  bucket.pop_back();
  --count_;
  return entry;
}

}  // namespace freecell::solver
