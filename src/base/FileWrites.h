#pragma once
// A count of the files the game has written. Where the private folder is a
// copy that must be flushed to lasting storage by hand (the browser's
// IndexedDB), the platform compares it between frames and flushes on change.
#include <atomic>
#include <cstdint>

namespace freecell {

inline std::atomic<std::uint64_t>& FileWriteCounter() {
  static std::atomic<std::uint64_t> count{0};
  return count;
}

inline void NoteFileWritten() { ++FileWriteCounter(); }
inline std::uint64_t FileWriteCount() { return FileWriteCounter().load(); }

}  // namespace freecell
