#pragma once
// Pictures as the screens use them are the engine's sprites and atlases
// (an atlas is a named set: "Atlast/CardFaceType0" holds "0".."51").

#include "engine/render/Sprite.h"

namespace freecell::content {

using Sprite = engine::Sprite;
using SpritePtr = engine::SpritePtr;
using Atlas = engine::Atlas;
using AtlasPtr = engine::AtlasPtr;

}  // namespace freecell::content
