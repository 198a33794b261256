/*
 * Turns a path and a kind into a text, sprite, atlas or sound: from the cache if it is there, else
 * from a provider, else from the data folder. The blocking loaders and LoadAsync share Produce,
 * which leaves the cache and the in-flight map alone and so can run on the worker thread.
 * Background results come back through DelayCall, where they are cached and the callbacks run.
 * Only successes are cached, so a failed path is searched again on the next load. PackAtlas lays
 * out an atlas's pictures on shared texture pages.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "base/Log.h"
#include "engine/time/DelayCall.h"

namespace freecell::engine {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// What a load produced
// ---------------------------------------------------------------------------

struct Resources::Loaded {
  // Stays false until a source has delivered. The loaders test this flag, not the members below,
  // of which just the one for the requested kind is filled.
  bool ok = false;
  std::optional<std::string> text;
  SpritePtr sprite;
  AtlasPtr atlas;
  SoundClipPtr sound;
};

// Shared by the copies of a handle and by the pending closures, so a result can still land after
// the caller has dropped its handle.
struct ResourceRequest::State {
  std::string path;
  ResourceKind kind = ResourceKind::Text;
  bool done = false;
  bool ok = false;
  std::optional<std::string> text;
  SpritePtr sprite;
  AtlasPtr atlas;
  SoundClipPtr sound;
  // One entry for each LoadAsync call joined to this load, in call order. An entry may be an empty
  // function; Finish skips it.
  std::vector<std::function<void(const ResourceRequest&)>> callbacks;
};

namespace {

// Static, because Path() returns a reference and a default-constructed handle has no state to
// refer to.
const std::string& EmptyString() {
  static const std::string empty;
  return empty;
}

const std::optional<std::string>& NoText() {
  static const std::optional<std::string> none;
  return none;
}

const char* KindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return "text";
    case ResourceKind::Picture: return "picture";
    case ResourceKind::Atlas: return "atlas";
    case ResourceKind::Sound: return "sound";
  }
  return "?";
}

// "Background/3" gives "3"; a path without a slash comes back whole.
std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The literal path comes first: "Data/a/b" gives root/Data/a/b, then root/a/b.
std::vector<fs::path> Candidates(const fs::path& root, const std::string& path) {
  std::vector<fs::path> bases{root / path};
  constexpr std::string_view kDataPrefix = "Data/";
  if (path.starts_with(kDataPrefix)) bases.push_back(root / path.substr(kDataPrefix.size()));
  return bases;
}

// The order is the priority. An empty extension serves paths that already carry one: picture
// "a/b.png" is tried as a/b.png.png, then as a/b.png.
std::vector<const char*> Extensions(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return {"", ".json", ".csv", ".txt"};
    case ResourceKind::Picture: return {".png", ""};
    case ResourceKind::Sound: return {".wav", ".ogg", ""};
    case ResourceKind::Atlas: return {""};
  }
  return {""};
}

}  // namespace

// ---------------------------------------------------------------------------
// Request handle
// ---------------------------------------------------------------------------

bool ResourceRequest::IsDone() const { return state_ && state_->done; }
// Also false while the load is pending; IsDone() tells a failure from a wait.
bool ResourceRequest::Succeeded() const { return state_ && state_->ok; }
const std::string& ResourceRequest::Path() const { return state_ ? state_->path : EmptyString(); }
ResourceKind ResourceRequest::Kind() const { return state_ ? state_->kind : ResourceKind::Text; }
const std::optional<std::string>& ResourceRequest::Text() const { return state_ ? state_->text : NoText(); }
SpritePtr ResourceRequest::Sprite() const { return state_ ? state_->sprite : nullptr; }
AtlasPtr ResourceRequest::Atlas() const { return state_ ? state_->atlas : nullptr; }
SoundClipPtr ResourceRequest::Sound() const { return state_ ? state_->sound : nullptr; }

// ---------------------------------------------------------------------------
// The worker thread
// ---------------------------------------------------------------------------

class Resources::Worker {
 public:
  Worker() : thread_([this] { Run(); }) {}
  // The flag is set under the lock so that a worker about to sleep cannot miss the wake-up. The
  // join waits for a job already running.
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Push(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        // Stopping wins over a non-empty queue, so jobs not yet begun are dropped unrun.
        if (stop_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Runs outside the lock, so Push never waits for a slow load.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stop_ = false;
  // Declared last: the thread starts in the constructor and uses the mutex, condition variable,
  // queue and flag at once, so they must be built before it.
  std::thread thread_;
};

// ---------------------------------------------------------------------------
// Resources
// ---------------------------------------------------------------------------

Resources::Resources(DelayCall& delays, fs::path dataFolder) : delays_(delays), dataFolder_(std::move(dataFolder)) {}

// The token expires first, so delayed calls still queued return before they touch this object. The
// other members stay intact while the join waits for a running Produce, and delays_ must still be
// alive, because that job posts its result there.
Resources::~Resources() {
  life_.reset();
  worker_.reset();  // joins: no job touches this object afterwards
}

// The environment value and the compiled-in fallback are returned without a check that they exist.
// A local data folder is made absolute, so a later change of working directory does not affect it.
fs::path Resources::DefaultDataFolder() {
  if (const char* env = std::getenv("FREECELL_DATA_DIR"); env && *env) return env;
  std::error_code ec;
  if (fs::is_directory("data", ec)) return fs::absolute("data", ec);
#ifdef FREECELL_SOURCE_DATA_DIR
  return FREECELL_SOURCE_DATA_DIR;
#else
  return "data";
#endif
}

// Registering a prefix again replaces its provider, but results already cached stay until
// ClearCache. The lock is needed because the worker reads this map too.
void Resources::RegisterProvider(std::string prefix, ResourceProvider provider) {
  std::lock_guard lock(providersMutex_);
  providers_[std::move(prefix)] = std::move(provider);
}

// Returns a copy, so the provider runs after the lock is released and survives being replaced
// during its call.
std::optional<ResourceProvider> Resources::ProviderFor(const std::string& path) const {
  std::lock_guard lock(providersMutex_);
  const ResourceProvider* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [prefix, provider] : providers_) {
    // With "A/" and "A/B" registered, "A/B3" picks "A/B" (3 characters over 2). The !best test
    // lets an empty prefix, of length 0, match when nothing longer does.
    if (path.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
      best = &provider;
      bestLength = prefix.size();
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

// Tries each source in turn and stops at the first that delivers. It may run on the worker, so it
// reads just the locked provider map and dataFolder_, which does not change after construction.
Resources::Loaded Resources::Produce(const std::string& path, ResourceKind kind) const {
  Loaded loaded;
  const std::string name = LastComponent(path);
  // 1. a provider
  if (auto provider = ProviderFor(path)) {
    ProvidedResource provided = (*provider)(path);
    if (!provided.Empty()) {
      bool fits = true;
      switch (kind) {
        case ResourceKind::Text:
          if (auto* text = std::get_if<std::string>(&provided.value)) loaded.text = std::move(*text);
          else fits = false;
          break;
        case ResourceKind::Picture:
          if (auto* image = std::get_if<Image>(&provided.value)) {
            loaded.sprite = Sprite::FromImage(std::move(*image), name);
          } else if (auto* named = std::get_if<NamedImage>(&provided.value)) {
            loaded.sprite = Sprite::FromImage(std::move(named->image), named->name, named->borders);
          } else {
            fits = false;
          }
          break;
        case ResourceKind::Atlas:
          if (auto* pictures = std::get_if<std::vector<NamedImage>>(&provided.value)) loaded.atlas = PackAtlas(path, *pictures);
          else fits = false;
          break;
        case ResourceKind::Sound:
          if (auto* clip = std::get_if<SoundClipPtr>(&provided.value)) loaded.sound = *clip;
          else fits = false;
          break;
      }
      // A provider that answers with the wrong type ends the search as a failure; only an empty
      // answer goes on to the data folder.
      if (!fits) {
        Log::Error("Resource '" + path + "' is not a " + KindName(kind) + " (its provider made something else).");
        return loaded;
      }
      loaded.ok = true;
      return loaded;
    }
  }
  // 2. the data folder
  std::error_code ec;
  for (const fs::path& base : Candidates(dataFolder_, path)) {
    if (kind == ResourceKind::Atlas) {
      if (!fs::is_directory(base, ec)) continue;
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(base, ec)) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
      }
      // Directory order is unspecified; sorting makes the packing repeatable, since PackAtlas
      // keeps input order among equal heights.
      std::sort(files.begin(), files.end());
      std::vector<NamedImage> pictures;
      for (const fs::path& file : files) {
        // A file that cannot be decoded is left out and the rest still form the atlas.
        if (auto image = LoadPng(file.string())) pictures.push_back({file.stem().string(), std::move(*image), {}});
      }
      // A folder without usable PNG files still succeeds, with an atlas that has no sprites.
      loaded.atlas = PackAtlas(path, pictures);
      loaded.ok = true;
      return loaded;
    }
    for (const char* extension : Extensions(kind)) {
      fs::path file = base;
      // Appends to the file name without a separator: a/b becomes a/b.png, where /= would give
      // a/b/.png.
      file += extension;
      if (!fs::is_regular_file(file, ec)) continue;
      if (kind == ResourceKind::Picture) {
        auto image = LoadPng(file.string());
        // An unreadable file does not end the search; the next extension or base may still serve.
        if (!image) continue;
        loaded.sprite = Sprite::FromImage(std::move(*image), name);
      } else {
        auto bytes = ReadFile(file);
        if (!bytes) continue;
        if (kind == ResourceKind::Text) {
          loaded.text = std::move(*bytes);
        } else {
          loaded.sound = std::make_shared<SoundClip>(name, std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
        }
      }
      loaded.ok = true;
      return loaded;
    }
  }
  Log::Error("Resource '" + path + "' (" + KindName(kind) + ") not found: no provider serves it and nothing matches it in " +
             dataFolder_.string() + " (reinstall data/ or register its generator).");
  return loaded;
}

// The pointer refers into the cache and dies with ClearCache or a Store under the same key. The
// kind is part of the key, so one path can be held as both text and picture. There is no lock, so
// the cache belongs to the main thread.
const Resources::Loaded* Resources::Cached(const std::string& path, ResourceKind kind) const {
  auto it = cache_.find({path, kind});
  return it == cache_.end() ? nullptr : it->second.get();
}

const Resources::Loaded& Resources::Store(const std::string& path, ResourceKind kind, Loaded loaded) {
  auto& slot = cache_[{path, kind}];
  slot = std::make_shared<Loaded>(std::move(loaded));
  return *slot;
}

bool Resources::IsCached(const std::string& path, ResourceKind kind) const { return Cached(path, kind) != nullptr; }

// Objects already handed out live on through their shared pointers. Loads in flight carry on and
// fill the cache again when they end.
void Resources::ClearCache() { cache_.clear(); }

// The pattern of all four blocking loaders: take the cached entry, or produce on the calling
// thread and store a success. It does not wait for a background load of the same key.
std::optional<std::string> Resources::LoadText(const std::string& path) {
  const Loaded* loaded = Cached(path, ResourceKind::Text);
  if (!loaded) {
    Loaded fresh = Produce(path, ResourceKind::Text);
    if (!fresh.ok) return std::nullopt;
    loaded = &Store(path, ResourceKind::Text, std::move(fresh));
  }
  return loaded->text;
}

SpritePtr Resources::LoadSprite(const std::string& path) {
  const Loaded* loaded = Cached(path, ResourceKind::Picture);
  if (!loaded) {
    Loaded fresh = Produce(path, ResourceKind::Picture);
    if (!fresh.ok) return nullptr;
    loaded = &Store(path, ResourceKind::Picture, std::move(fresh));
  }
  return loaded->sprite;
}

AtlasPtr Resources::LoadAtlas(const std::string& path) {
  const Loaded* loaded = Cached(path, ResourceKind::Atlas);
  if (!loaded) {
    Loaded fresh = Produce(path, ResourceKind::Atlas);
    if (!fresh.ok) return nullptr;
    loaded = &Store(path, ResourceKind::Atlas, std::move(fresh));
  }
  return loaded->atlas;
}

SoundClipPtr Resources::LoadSound(const std::string& path) {
  const Loaded* loaded = Cached(path, ResourceKind::Sound);
  if (!loaded) {
    Loaded fresh = Produce(path, ResourceKind::Sound);
    if (!fresh.ok) return nullptr;
    loaded = &Store(path, ResourceKind::Sound, std::move(fresh));
  }
  return loaded->sound;
}

// The results are in place before any callback runs, so a callback can read them from the request
// it is given.
void Resources::Finish(const std::shared_ptr<ResourceRequest::State>& state, Loaded loaded) {
  state->done = true;
  state->ok = loaded.ok;
  state->text = std::move(loaded.text);
  state->sprite = std::move(loaded.sprite);
  state->atlas = std::move(loaded.atlas);
  state->sound = std::move(loaded.sound);
  // Moved out so that the closures, and whatever they capture, are released on return even if a
  // handle keeps the state alive.
  auto callbacks = std::move(state->callbacks);
  state->callbacks.clear();
  const ResourceRequest request(state);
  for (auto& callback : callbacks) {
    if (callback) callback(request);
  }
}

// Has three routes: a cached result, the worker, or a load inside the delayed call when threads
// are off. Each finishes in a delayed call, so the returned handle is not yet done even for a
// cached path.
ResourceRequest Resources::LoadAsync(const std::string& path, ResourceKind kind,
                                     std::function<void(const ResourceRequest&)> done) {
  const auto key = std::make_pair(path, kind);
  // Joins a load of the same thing already under way.
  if (auto it = inFlight_.find(key); it != inFlight_.end()) {
    it->second->callbacks.push_back(std::move(done));
    return ResourceRequest(it->second);
  }
  auto state = std::make_shared<ResourceRequest::State>();
  state->path = path;
  state->kind = kind;
  state->callbacks.push_back(std::move(done));
  // The closures hold a bare this, so those that run later test this token first; being weak, it
  // does not keep itself alive.
  const std::weak_ptr<char> life = life_;

  // Completes the request from the main thread; a later frame than the
  // request is guaranteed by going through a zero delay.
  auto complete = [this, life, key, state](Loaded loaded) {
    delays_.DelayAction(0.0f, [this, life, key, state, loaded = std::move(loaded)]() mutable {
      if (life.expired()) return;
      // Erased before the callbacks run: one that asks for the same path again must not join a
      // request whose callbacks have already been taken.
      inFlight_.erase(key);
      // A blocking load may have stored this key meanwhile; its entry stays, so later loads keep
      // returning the object already handed out.
      if (loaded.ok && !Cached(key.first, key.second)) Store(key.first, key.second, loaded);
      Finish(state, std::move(loaded));
    });
  };

  if (const Loaded* cached = Cached(path, kind)) {
    // Passes a copy, so a ClearCache before the delayed call cannot take the result away.
    complete(*cached);
    return ResourceRequest(state);
  }
  inFlight_[key] = state;
  if (threaded_) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    // The job uses this without testing the token, which holds because the destructor joins the
    // worker before the members go.
    worker_->Push([this, life, path, kind, complete] {
      Loaded loaded = Produce(path, kind);
      delays_.Post([life, complete, loaded = std::move(loaded)]() mutable {
        if (!life.expired()) complete(std::move(loaded));
      });
    });
  } else {
    // Here the work itself waits for the delayed call, so calls made before then can still join
    // through inFlight_.
    delays_.DelayAction(0.0f, [this, life, key, state, path, kind]() {
      if (life.expired()) return;
      Loaded loaded = Produce(path, kind);
      inFlight_.erase(key);
      if (loaded.ok) Store(path, kind, loaded);
      Finish(state, std::move(loaded));
    });
  }
  return ResourceRequest(state);
}

// ---------------------------------------------------------------------------
// Atlas packing
// ---------------------------------------------------------------------------

namespace {

constexpr int kPageSize = 2048;
// Each picture gets a one-pixel copy of its own edge around it, so filtering
// at its border never samples a neighbour, and one more pixel of gap.
constexpr int kExtrude = 1;
constexpr int kGap = 1;

// The index refers to the caller's vector, not to the sorted order.
struct Placement {
  std::size_t picture;
  int page, x, y;  // the picture's top-left inside its page
};

// Clamping repeats the edge pixels: at width 3, x runs from -1 to 3 and reads columns 0, 0, 1, 2,
// 2. The picture must not be empty, or the clamp range would be inverted.
void CopyExtruded(Image& page, const Image& picture, int x0, int y0) {
  const int w = picture.Width(), h = picture.Height();
  for (int y = -kExtrude; y < h + kExtrude; ++y) {
    for (int x = -kExtrude; x < w + kExtrude; ++x) {
      page.Set(x0 + x, y0 + y, picture.At(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
    }
  }
}

}  // namespace

// Positions are settled before any page is created, so each page can be allocated at just the size
// it uses.
AtlasPtr PackAtlas(const std::string& name, const std::vector<NamedImage>& pictures) {
  auto atlas = std::make_shared<Atlas>(name);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Empty pictures get no sprite in the atlas.
    if (!pictures[i].image.Empty()) order.push_back(i);
  }
  // Tallest first, so pictures of similar height share a shelf and waste little space.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return pictures[a].image.Height() > pictures[b].image.Height();
  });

  // Shelves: rows of pictures, a new row when one is full, a new page when
  // the page is full. A picture too large for a page gets a page of its own.
  std::vector<Placement> placements;
  std::vector<std::pair<int, int>> pageSizes;  // used width and height
  int page = -1, x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    // A picture 10 pixels wide takes 13: one copied edge on each side and one gap. The widest that
    // still fits a shared page is 2045.
    const int w = pictures[i].image.Width() + 2 * kExtrude + kGap;
    const int h = pictures[i].image.Height() + 2 * kExtrude + kGap;
    if (w > kPageSize || h > kPageSize) {
      pageSizes.push_back({w, h});
      placements.push_back({i, static_cast<int>(pageSizes.size()) - 1, kExtrude, kExtrude});
      page = -1;  // the next picture starts a fresh page
      continue;
    }
    if (page < 0) {
      pageSizes.push_back({0, 0});
      page = static_cast<int>(pageSizes.size()) - 1;
      x = y = shelf = 0;
    }
    // Pictures 1000 wide take 1003 each: two reach 2006, and a third would reach 3009, so it opens
    // a new shelf.
    if (x + w > kPageSize) {
      y += shelf;
      x = 0;
      shelf = 0;
    }
    // Tested after the shelf change, which may just have moved y down.
    if (y + h > kPageSize) {
      pageSizes.push_back({0, 0});
      page = static_cast<int>(pageSizes.size()) - 1;
      x = y = shelf = 0;
    }
    placements.push_back({i, page, x + kExtrude, y + kExtrude});
    x += w;
    shelf = std::max(shelf, h);
    // x has already moved past this picture, so it is the used right edge.
    pageSizes[page].first = std::max(pageSizes[page].first, x);
    pageSizes[page].second = std::max(pageSizes[page].second, y + shelf);
  }

  std::vector<Image> pages;
  for (const auto& [w, h] : pageSizes) pages.emplace_back(w, h);
  for (const Placement& p : placements) CopyExtruded(pages[p.page], pictures[p.picture].image, p.x, p.y);
  std::vector<std::shared_ptr<const Texture>> textures;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Moves the pixels out, so all copying into the pages must be finished by now.
    textures.push_back(std::make_shared<Texture>(std::move(pages[i]), name + "#" + std::to_string(i)));
  }
  for (const Placement& p : placements) {
    const NamedImage& picture = pictures[p.picture];
    // Covers the picture alone; the copied edge lies just outside the region.
    const Rect region{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(picture.image.Width()),
                      static_cast<float>(picture.image.Height())};
    atlas->Add(std::make_shared<Sprite>(textures[p.page], region, picture.name, picture.borders));
  }
  return atlas;
}

}  // namespace freecell::engine
