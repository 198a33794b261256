#pragma once
// Pictures as the screens use them: a named sprite, and an atlas (a named
// set of sprites, "Atlast/CardFaceType0" holds "0".."51"), and the resource
// a path loads to, which is one or the other.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace freecell::content {

class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<const engine::Image> image)
      : name_(std::move(name)), image_(std::move(image)) {}
  static std::shared_ptr<Sprite> FromImage(engine::Image image, std::string name) {
    return std::make_shared<Sprite>(std::move(name), std::make_shared<const engine::Image>(std::move(image)));
  }

  const std::string& Name() const { return name_; }
  const engine::Image& Pixels() const { return *image_; }
  int Width() const { return image_->Width(); }
  int Height() const { return image_->Height(); }

 private:
  std::string name_;
  std::shared_ptr<const engine::Image> image_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

class Atlas {
 public:
  explicit Atlas(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void Add(SpritePtr sprite) {
    if (sprite) sprites_[sprite->Name()] = std::move(sprite);
  }
  // The sprite of that name, or null.
  SpritePtr Find(const std::string& name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
  }
  std::size_t Count() const { return sprites_.size(); }

 private:
  std::string name_;
  std::map<std::string, SpritePtr> sprites_;
};

using AtlasPtr = std::shared_ptr<const Atlas>;

// What a resource path loaded to: a picture, an atlas, or (missing) neither.
struct Resource {
  std::string path;
  SpritePtr picture;
  AtlasPtr atlas;
};

using ResourcePtr = std::shared_ptr<const Resource>;

}  // namespace freecell::content
