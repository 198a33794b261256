#pragma once
// Pictures as the screens use them are the engine's sprites and atlases
// (an atlas is a named set: "Atlast/CardFaceType0" holds "0".."51"); a
// resource path loads to one or the other.

#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace freecell::content {

using Sprite = engine::Sprite;
using SpritePtr = engine::SpritePtr;
using Atlas = engine::Atlas;
using AtlasPtr = engine::AtlasPtr;

// What a resource path loaded to: a picture, an atlas, or (missing) neither.
struct Resource {
  std::string path;
  SpritePtr picture;
  AtlasPtr atlas;
};

using ResourcePtr = std::shared_ptr<const Resource>;

}  // namespace freecell::content
