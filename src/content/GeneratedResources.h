#pragma once
// The resource source backed by the generators and their disk cache.
// Background loads run on a worker thread; IsDone is true once the worker
// has finished, which the caller sees when it next polls (a later frame).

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
