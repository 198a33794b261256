#pragma once
// Where SpriteManager gets resources by path: at once, or in the background
// with the result picked up by polling on a later frame.

#include <memory>
#include <string>

#include "content/SpriteTypes.h"

namespace freecell::content {

class PendingResource {
 public:
  virtual ~PendingResource() = default;
  virtual bool IsDone() const = 0;
  // The loaded resource once done: null (or holding neither a picture nor an
  // atlas) when the path names nothing.
  virtual ResourcePtr Result() const = 0;
};

class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  virtual ResourcePtr Load(const std::string& path) = 0;
  virtual std::shared_ptr<PendingResource> LoadInBackground(const std::string& path) = 0;
};

}  // namespace freecell::content
