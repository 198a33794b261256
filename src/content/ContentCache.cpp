/*
 * Serves generated pictures and sounds from a versioned folder, drawing whatever is not there yet.
 * Get holds the lock of its path, tries Load, and otherwise generates the resource, queues Store
 * in writes_ and returns at once. WarmUp stores directly instead, and SoundWav keeps single files
 * without an index. A picture folder counts as cached once its index exists, so Store writes that
 * last. Queued writes use this object, which is why the destructor has to wait for them.
 */
#include "content/ContentCache.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/Threads.h"
#include "base/Log.h"
#include "content/audio/SoundBank.h"

namespace freecell::content {
namespace {

constexpr const char* kIndexFile = "index.txt";
// Upper limit on the decoding strands of one Load, counting the calling thread.
constexpr std::size_t kDecodeStrands = 4;

bool WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

// Version 6 gives root / "content-v6", so a new version starts with an empty folder and files of
// another version are not read. Nothing is created on disk until something is stored.
ContentCache::ContentCache(std::filesystem::path root)
    : folder_(std::move(root) / ("content-v" + std::to_string(kContentVersion))) {
  link_->cache_ = this;
}

// The link is cut before the flush. The exclusive lock waits for With calls under way, and later
// ones find null, so no call through the link can queue another write after Flush has taken the
// list.
ContentCache::~ContentCache() {
  {
    std::unique_lock lock(link_->mutex_);
    link_->cache_ = nullptr;
  }
  Flush();
}

void ContentCache::Flush() {
  std::vector<std::future<void>> writes;
  {
    std::lock_guard lock(writesMutex_);
    // Taking the list out under the lock lets Get queue more while this waits. Writes queued after
    // the swap are not waited for.
    writes.swap(writes_);
  }
  for (auto& w : writes) w.wait();
}

// Removes the write from the list before waiting, so the mutex is free meanwhile and no other call
// waits on the same future.
bool ContentCache::WriteOneWaiting() {
  std::future<void> write;
  {
    std::lock_guard lock(writesMutex_);
    if (writes_.empty()) return false;
    write = std::move(writes_.front());
    writes_.erase(writes_.begin());
  }
  write.wait();
  return true;
}

// A variable that is set but empty counts as unset. FREECELL_CACHE_DIR is used as it stands, while
// the other two get a subfolder added.
std::filesystem::path ContentCache::DefaultRoot() {
  if (const char* dir = std::getenv("FREECELL_CACHE_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "freecell";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "freecell";
  return std::filesystem::temp_directory_path() / "freecell-cache";
}

// Looks for the index only; a damaged picture is not noticed until Load decodes it. A file system
// error reads as not cached.
bool ContentCache::IsCached(std::string_view path) const {
  std::error_code ec;
  return std::filesystem::exists(folder_ / path / kIndexFile, ec);
}

// Entries are never erased, so the reference stays valid after pathsMutex_ is released. That lock
// covers just the lookup, and a long load of one path does not block others.
std::mutex& ContentCache::PathMutex(std::string_view path) {
  std::lock_guard lock(pathsMutex_);
  auto it = pathMutexes_.find(path);
  if (it == pathMutexes_.end()) it = pathMutexes_.emplace(std::string(path), std::make_unique<std::mutex>()).first;
  return *it->second;
}

std::optional<ContentResource> ContentCache::Get(std::string_view path) {
  std::lock_guard lock(PathMutex(path));
  if (!InCatalog(path)) {
    Log::Warning("No generated content at \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  if (auto cached = Load(path)) return cached;
  std::optional<ContentResource> made = GenerateResource(path);
  if (made) {
    // Without threads the write waits for Flush or WriteOneWaiting on the main loop.
    std::lock_guard writesLock(writesMutex_);
    // The task owns a copy of the pictures because the caller receives the original and may change
    // or drop it before the write runs.
    writes_.push_back(std::async(AsyncLaunch(), [this, copy = *made] { Store(copy); }));
  }
  return made;
}

void ContentCache::WarmUp(const std::vector<std::string>& paths) {
  // Already on a worker: write as it goes rather than queueing every picture.
  for (const std::string& path : paths) {
    // Held until Store returns, so a Get for the same path waits and then finds the files. It is
    // released between paths.
    std::lock_guard lock(PathMutex(path));
    if (IsCached(path) || !InCatalog(path)) continue;
    if (std::optional<ContentResource> made = GenerateResource(path)) Store(*made);
  }
}

// Returns nothing for a missing index, an undecodable picture or an empty list, and Get then draws
// the resource again.
std::optional<ContentResource> ContentCache::Load(std::string_view path) const {
  const std::filesystem::path dir = folder_ / path;
  std::ifstream index(dir / kIndexFile);
  if (!index) return std::nullopt;
  ContentResource r;
  r.path = std::string(path);
  std::string kind;
  std::getline(index, kind);
  r.atlas = kind == "atlas";
  std::vector<std::string> names;
  for (std::string name; std::getline(index, name);) {
    if (!name.empty()) names.push_back(std::move(name));
  }
  // Decoding dominates a warm start (52 faces in a set), so a large atlas
  // is decoded in a few strands side by side.
  std::vector<std::optional<engine::Image>> images(names.size());
  // About one strand per eight pictures, rounded up: 8 names give 1, 9 give 2, and 52 give 7, cut
  // to 4. No names give 0, hence the step of at least 1 in the loop below.
  const std::size_t strands = std::min<std::size_t>(kDecodeStrands, (names.size() + 7) / 8);
  auto decode = [&](std::size_t first) {
    // With 4 strands, strand 1 takes pictures 1, 5, 9 and so on. No two strands write the same
    // element, so `images` needs no lock.
    for (std::size_t i = first; i < names.size(); i += std::max<std::size_t>(strands, 1)) {
      images[i] = engine::LoadPng((dir / (names[i] + ".png")).string());
    }
  };
  std::vector<std::future<void>> others;
  for (std::size_t k = 1; k < strands; ++k) others.push_back(std::async(AsyncLaunch(), decode, k));
  decode(0);
  // All strands must finish before the results are read, and before `names` and `images`, which
  // they use by reference, go out of scope.
  for (auto& f : others) f.wait();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!images[i]) {
      Log::Warning("Cached content \"" + r.path + "\" is damaged; drawing it again");
      return std::nullopt;
    }
    r.pictures.push_back({std::move(names[i]), std::move(*images[i])});
  }
  if (r.pictures.empty()) return std::nullopt;
  return r;
}

// Writes queued by Get run without the path's lock, so storeMutex_ is what keeps them apart from
// each other and from WarmUp.
void ContentCache::Store(const ContentResource& resource) const {
  std::lock_guard lock(storeMutex_);  // two writers of one folder would interleave
  const std::filesystem::path dir = folder_ / resource.path;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log::Warning("Cannot cache content in " + dir.string() + ": " + ec.message());
    return;
  }
  std::ostringstream index;
  index << (resource.atlas ? "atlas" : "picture") << '\n';
  for (const ContentPicture& p : resource.pictures) {
    // A failed picture ends the write before the index is touched, so a new folder stays uncached.
    if (!engine::SavePng(p.image, (dir / (p.name + ".png")).string())) return;
    index << p.name << '\n';
  }
  // The index goes last, whole or not at all: a folder without one is an
  // interrupted write, and a reader never sees half a list.
  std::string error;
  if (!WriteFileAtomically(dir / kIndexFile, index.str(), &error)) {
    Log::Warning("Cannot cache content in " + dir.string() + ": " + error);
  }
}

// Failing to create the folder or write the file only costs the caching: the generated bytes are
// returned either way.
std::vector<std::uint8_t> ContentCache::SoundWav(TypeSound type) {
  if (type == TypeSound::none || NameOf(type).empty()) return {};
  std::lock_guard lock(PathMutex("Sound/" + std::string(NameOf(type))));
  const std::filesystem::path file = folder_ / "Sound" / (std::string(NameOf(type)) + ".wav");
  if (std::ifstream in{file, std::ios::binary}) {
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file of 44 bytes or fewer is not accepted, and the sound is generated again.
    if (bytes.size() > 44) return bytes;
  }
  std::vector<std::uint8_t> wav = content::SoundWav(type);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Writing under another name and renaming afterwards keeps a file still being written from
  // appearing under its final name.
  const std::filesystem::path part = file.string() + ".part";
  if (!ec && WriteBytes(part, wav)) std::filesystem::rename(part, file, ec);
  return wav;
}

}  // namespace freecell::content
