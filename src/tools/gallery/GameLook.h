#pragma once
// The game's interface pictures for the gallery: the content's cache and
// providers on the engine's store, a sprite provider, and the kit's skin
// made from it.

#include "content/ContentCache.h"
#include "content/SpriteManager.h"
#include "content/ThemeSelection.h"
#include "ui/Skin.h"

namespace freecell::engine {
class Engine;
}

namespace freecell::gallery {

class GameLook {
 public:
  explicit GameLook(engine::Engine& engine);

  ui::Skin Skin() { return skin_; }
  content::SpriteManager* Sprites() { return &sprites_; }

 private:
  content::ContentCache cache_;
  content::SelectedThemes themes_;
  content::SpriteManager sprites_;
  ui::Skin skin_;
};

}  // namespace freecell::gallery
