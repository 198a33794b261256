#pragma once
// A picture: a region of a texture with a name and, for nine-slice panels
// and buttons, the widths of its fixed borders. An atlas is a named set of
// sprites ("Atlast/CardFaceType0" holds "0".."51").

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace freecell::engine {

// Border widths in the sprite's pixels; the corners keep their size when a
// sliced picture is stretched.
struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
 public:
  // The whole texture.
  Sprite(std::shared_ptr<const Texture> texture, std::string name, Borders borders = {});
  // `region` in texture pixels, (x, y) its top-left corner.
  Sprite(std::shared_ptr<const Texture> texture, Rect region, std::string name, Borders borders = {});

  static std::shared_ptr<Sprite> FromImage(Image image, std::string name, Borders borders = {});

  const std::string& Name() const { return name_; }
  const Texture& GetTexture() const { return *texture_; }
  const std::shared_ptr<const Texture>& TexturePtr() const { return texture_; }
  Rect Region() const { return region_; }
  // Size in pixels (also its natural size in layout units).
  Vec2 Size() const { return {region_.width, region_.height}; }
  const Borders& GetBorders() const { return borders_; }

 private:
  std::shared_ptr<const Texture> texture_;
  Rect region_;
  std::string name_;
  Borders borders_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

class Atlas {
 public:
  explicit Atlas(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void Add(SpritePtr sprite);
  // The sprite of that name, or null.
  SpritePtr Find(const std::string& name) const;
  std::size_t Count() const { return sprites_.size(); }
  std::vector<std::string> Names() const;

 private:
  std::string name_;
  std::map<std::string, SpritePtr> sprites_;
};

using AtlasPtr = std::shared_ptr<const Atlas>;

}  // namespace freecell::engine
