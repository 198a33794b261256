#pragma once
// Generated content kept on disk: the first request for a path draws it and
// writes PNGs (sounds: WAVs) under a folder named after the content
// version; later requests, in this run or the next, load those files.
// Bump kContentVersion whenever a generator's output changes.
//
// Drawing is quick; writing PNGs is not (noisy felt compresses slowly), so
// files are written on a worker while the drawn pictures are used at once.
//
// Thread-safe: one generation or load at a time, so background loads on a
// worker and loads on the main thread may share a cache.

#include <cstdint>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/audio/TypeSound.h"

namespace freecell::content {

constexpr int kContentVersion = 2;

class ContentCache {
 public:
  // Files go to root / "content-v<version>".
  explicit ContentCache(std::filesystem::path root);
  ~ContentCache();  // waits for files still being written
  ContentCache(const ContentCache&) = delete;
  ContentCache& operator=(const ContentCache&) = delete;

  // FREECELL_CACHE_DIR, else $XDG_CACHE_HOME/freecell, else ~/.cache/freecell,
  // else a folder in the system's temporary directory.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Folder() const { return folder_; }

  // The resource at `path`, from disk when cached, else generated (and
  // written for next time). None, logged, for a path outside the catalogue.
  std::optional<ContentResource> Get(std::string_view path);
  // Waits until every file drawn so far is on disk.
  void Flush();
  // True when `path` is already on disk.
  bool IsCached(std::string_view path) const;
  // Draws and stores whatever of `paths` is not on disk yet, so later
  // requests only read files. Drawing renders text: run it where no other
  // text is being rendered at the same time (the font library is shared).
  void WarmUp(const std::vector<std::string>& paths);

  // The WAV bytes of a sound effect; empty for `none`.
  std::vector<std::uint8_t> SoundWav(TypeSound type);

 private:
  std::optional<ContentResource> Load(std::string_view path) const;
  void Store(const ContentResource& resource) const;

  std::filesystem::path folder_;
  mutable std::mutex mutex_;
  mutable std::mutex storeMutex_;
  std::mutex writesMutex_;
  std::vector<std::future<void>> writes_;
};

}  // namespace freecell::content
