#include "content/GeneratedResources.h"

#include <chrono>
#include <future>

#include "content/art/UiArt.h"

namespace freecell::content {
namespace {

class WorkerLoad : public PendingResource {
 public:
  explicit WorkerLoad(std::future<ResourcePtr> future) : future_(std::move(future)) {}

  bool IsDone() const override {
    if (result_) return true;
    if (future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    result_ = future_.get();
    if (!result_) result_ = std::make_shared<const Resource>();
    return true;
  }
  ResourcePtr Result() const override { return IsDone() ? result_ : nullptr; }

 private:
  mutable std::future<ResourcePtr> future_;
  mutable ResourcePtr result_;
};

// Panels and buttons stretch as nine-slice pictures.
engine::Borders BordersOf(const std::string& name) {
  if (name == "Panel") return {kPanelSlice, kPanelSlice, kPanelSlice, kPanelSlice};
  if (name == "ButtonPrimary" || name == "ButtonSecondary")
    return {kButtonSlice, kButtonSlice, kButtonSlice, kButtonSlice};
  return {};
}

// Drawing renders text, and the font library is not safe to share with the
// main thread's text, so a picture not on disk yet is drawn on the main
// thread when the next frame polls it.
class DeferredLoad : public PendingResource {
 public:
  DeferredLoad(GeneratedResources& source, std::string path) : source_(source), path_(std::move(path)) {}
  bool IsDone() const override {
    if (!result_) result_ = source_.Load(path_);
    return true;
  }
  ResourcePtr Result() const override { return IsDone() ? result_ : nullptr; }

 private:
  GeneratedResources& source_;
  std::string path_;
  mutable ResourcePtr result_;
};

}  // namespace

ResourcePtr ToResource(ContentResource content) {
  auto resource = std::make_shared<Resource>();
  resource->path = content.path;
  if (content.atlas) {
    auto atlas = std::make_shared<Atlas>(content.path);
    for (ContentPicture& p : content.pictures) {
      atlas->Add(Sprite::FromImage(std::move(p.image), p.name, BordersOf(p.name)));
    }
    resource->atlas = std::move(atlas);
  } else if (!content.pictures.empty()) {
    resource->picture = Sprite::FromImage(std::move(content.pictures.front().image), content.pictures.front().name);
  }
  return resource;
}

ResourcePtr GeneratedResources::Load(const std::string& path) {
  std::optional<ContentResource> content = cache_.Get(path);
  if (!content) return std::make_shared<const Resource>(Resource{path, nullptr, nullptr});
  return ToResource(std::move(*content));
}

std::shared_ptr<PendingResource> GeneratedResources::LoadInBackground(const std::string& path) {
  if (!cache_.IsCached(path)) return std::make_shared<DeferredLoad>(*this, path);
  // On disk: reading PNGs needs no fonts, so a worker reads them.
  ContentCache* cache = &cache_;
  return std::make_shared<WorkerLoad>(std::async(std::launch::async, [cache, path]() -> ResourcePtr {
    std::optional<ContentResource> content = cache->Get(path);
    if (!content) return std::make_shared<const Resource>(Resource{path, nullptr, nullptr});
    return ToResource(std::move(*content));
  }));
}

}  // namespace freecell::content
