#pragma once
// Resources addressed by path: texts, pictures, picture atlases and sounds,
// loaded at once or in the background, cached by path.
//
// Where a path comes from, in order:
//  1. a registered provider whose prefix is the longest match of the path
//     (the content generators: "Atlast/CardFaceType" serves
//     "Atlast/CardFaceType0", "Atlast/CardFaceType1", ...); a provider that
//     returns nothing lets the search go on;
//  2. the data folder: <data>/<path> and, for paths starting "Data/",
//     <data>/<path without "Data/">, trying the kind's extensions (text:
//     none, .json, .csv, .txt; picture: .png; sound: .wav, .ogg; an atlas is
//     a folder of .png files named after their pictures).
//
//   resources.RegisterProvider("Background/", [](const std::string& path) {
//     return ProvidedResource::Picture(MakeBackground(path));
//   });
//   SpritePtr bg = resources.LoadSprite("Background/3");          // at once
//   resources.LoadAsync("Atlast/CardFaceType3", ResourceKind::Atlas,
//                       [](const ResourceRequest& r) { use(r.Atlas()); });
//
// Background loads complete on a later frame than the request, in the
// loop's delayed-call phase, on the main thread. With background threads on
// (the game) the work runs on a worker thread, so providers must not touch
// the scene; with them off (tests) it runs on the main thread on the next
// frame, which keeps frame counts deterministic.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/SoundClip.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace freecell::engine {

class DelayCall;

enum class ResourceKind { Text, Picture, Atlas, Sound };

struct NamedImage {
  std::string name;
  Image image;
  Borders borders{};
};

// What a provider hands back. A plain picture is named after the path's last
// component; a NamedImage keeps its own name and borders ("IconBG/
// theme_background_5" holds a picture named "5").
struct ProvidedResource {
  std::variant<std::monostate, std::string, Image, std::vector<NamedImage>, SoundClipPtr, NamedImage> value;

  static ProvidedResource Text(std::string text) { return {std::move(text)}; }
  static ProvidedResource Picture(Image image) { return {std::move(image)}; }
  static ProvidedResource Picture(NamedImage picture) { return {std::move(picture)}; }
  static ProvidedResource AtlasOf(std::vector<NamedImage> pictures) { return {std::move(pictures)}; }
  static ProvidedResource Sound(SoundClipPtr clip) { return {std::move(clip)}; }
  bool Empty() const { return std::holds_alternative<std::monostate>(value); }
};

using ResourceProvider = std::function<ProvidedResource(const std::string& path)>;

// A background load; copies share it.
class ResourceRequest {
 public:
  ResourceRequest() = default;

  bool IsDone() const;
  bool Succeeded() const;
  const std::string& Path() const;
  ResourceKind Kind() const;
  const std::optional<std::string>& Text() const;
  SpritePtr Sprite() const;
  AtlasPtr Atlas() const;
  SoundClipPtr Sound() const;

  struct State;

 private:
  friend class Resources;
  explicit ResourceRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

class Resources {
 public:
  Resources(DelayCall& delays, std::filesystem::path dataFolder);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // The data folder: FREECELL_DATA_DIR if set, else the first of ./data and
  // the source tree's data/ that exists.
  static std::filesystem::path DefaultDataFolder();
  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  void RegisterProvider(std::string prefix, ResourceProvider provider);
  void SetBackgroundThreads(bool enabled) { threaded_ = enabled; }

  // ---- at once (null / nothing when missing, logged)
  std::optional<std::string> LoadText(const std::string& path);
  SpritePtr LoadSprite(const std::string& path);
  AtlasPtr LoadAtlas(const std::string& path);
  SoundClipPtr LoadSound(const std::string& path);

  // ---- in the background; `done` runs on a later frame, on this thread
  ResourceRequest LoadAsync(const std::string& path, ResourceKind kind,
                            std::function<void(const ResourceRequest&)> done = {});

  bool IsCached(const std::string& path, ResourceKind kind) const;
  void ClearCache();

 private:
  struct Loaded;
  class Worker;

  Loaded Produce(const std::string& path, ResourceKind kind) const;
  std::optional<ResourceProvider> ProviderFor(const std::string& path) const;
  const Loaded* Cached(const std::string& path, ResourceKind kind) const;
  const Loaded& Store(const std::string& path, ResourceKind kind, Loaded loaded);
  void Finish(const std::shared_ptr<ResourceRequest::State>& state, Loaded loaded);

  DelayCall& delays_;
  std::filesystem::path dataFolder_;
  mutable std::mutex providersMutex_;
  std::map<std::string, ResourceProvider> providers_;
  std::map<std::pair<std::string, ResourceKind>, std::shared_ptr<Loaded>> cache_;
  std::map<std::pair<std::string, ResourceKind>, std::shared_ptr<ResourceRequest::State>> inFlight_;
  bool threaded_ = true;
  std::unique_ptr<Worker> worker_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// Packs named pictures into shared textures (pages up to 2048 pixels wide),
// each sprite a region of a page. Exposed for tests and tools.
AtlasPtr PackAtlas(const std::string& name, const std::vector<NamedImage>& pictures);

}  // namespace freecell::engine
