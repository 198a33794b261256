#pragma once
// Reading a whole file that may have been tampered with: only a regular file
// is read (a FIFO would block for ever, a device such as /dev/zero never
// ends), and only up to a size fit for its kind, so a hostile path can
// neither hang the reader nor fill its memory. Symbolic links are followed:
// what they lead to must be a regular file too.

#include <cstddef>
#include <filesystem>
#include <string>

namespace freecell {

// Sizes fit for each kind of file the game reads, with room to spare.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{1} << 20;   // a profile is a few kilobytes
inline constexpr std::size_t kMaxTableBytes = std::size_t{16} << 20;     // the deal table is about 1 MB
inline constexpr std::size_t kMaxDealFileBytes = std::size_t{1} << 20;   // a deal file is a few hundred bytes

struct BoundedRead {
  enum class Status { Missing, Failed, Read };
  Status status = Status::Missing;
  std::string content;  // the bytes, when Read
  std::string error;    // why, when Failed ("it is not a regular file", "it is larger than ...")
};

BoundedRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace freecell
