#pragma once
// The resource source backed by the generators and their disk cache.
// A background load of a cached path reads its files on a worker thread;
// one not cached yet is drawn when first polled (drawing uses the fonts,
// which belong to the main thread). Either way the caller sees it done when
// it polls on a later frame.

#include <string>

#include "content/ContentCache.h"
#include "content/ResourceSource.h"

namespace freecell::content {

// The catalogue's pictures as sprites and atlases.
ResourcePtr ToResource(ContentResource content);

class GeneratedResources : public ResourceSource {
 public:
  explicit GeneratedResources(ContentCache& cache) : cache_(cache) {}

  ResourcePtr Load(const std::string& path) override;
  std::shared_ptr<PendingResource> LoadInBackground(const std::string& path) override;

 private:
  ContentCache& cache_;
};

}  // namespace freecell::content
