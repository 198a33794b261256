#pragma once
// Generated content kept on disk: the first request for a path draws it and
// writes PNGs (sounds: WAVs) under a folder named after the content
// version; later requests, in this run or the next, load those files.
// Bump kContentVersion whenever a generator's output changes.
//
// Drawing is quick; writing PNGs is not (noisy felt compresses slowly), so
// files are written on a worker while the drawn pictures are used at once.
//
// Thread-safe: one generation or load of a path at a time, different paths
// side by side, so a worker drawing or reading one resource does not hold up
// the main thread asking for another.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/audio/TypeSound.h"

namespace freecell::content {

constexpr int kContentVersion = 6;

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
  // Waits for the oldest write still waiting; false when none is. A build
  // without threads (the browser) writes this way, one a frame, once the
  // board is up.
  bool WriteOneWaiting();
  // True when `path` is already on disk.
  bool IsCached(std::string_view path) const;
  // Draws and stores whatever of `paths` is not on disk yet, so later
  // requests only read files.
  void WarmUp(const std::vector<std::string>& paths);

  // The WAV bytes of a sound effect; empty for `none`.
  std::vector<std::uint8_t> SoundWav(TypeSound type);

  // A way to reach the cache for code that may outlive it (the store's
  // providers, called on its worker until the store goes): With(fn) runs
  // fn(cache) while the cache lives, and destroying the cache waits for a
  // call under way; once it is gone With does nothing and returns false.
  class Link {
   public:
    template <typename Fn>
    bool With(Fn&& fn) {
      std::shared_lock lock(mutex_);
      if (!cache_) return false;
      fn(*cache_);
      return true;
    }

   private:
    friend class ContentCache;
    std::shared_mutex mutex_;
    ContentCache* cache_ = nullptr;
  };
  std::shared_ptr<Link> GetLink() const { return link_; }

 private:
  std::optional<ContentResource> Load(std::string_view path) const;
  void Store(const ContentResource& resource) const;
  // The lock of one path (made on first use, kept).
  std::mutex& PathMutex(std::string_view path);

  std::filesystem::path folder_;
  std::mutex pathsMutex_;
  std::map<std::string, std::unique_ptr<std::mutex>, std::less<>> pathMutexes_;
  mutable std::mutex storeMutex_;
  std::mutex writesMutex_;
  std::vector<std::future<void>> writes_;
  std::shared_ptr<Link> link_ = std::make_shared<Link>();
};

}  // namespace freecell::content
