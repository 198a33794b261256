#include "GameLook.h"

#include "content/ContentProviders.h"
#include "engine/platform/Engine.h"
#include "ui/GameSkin.h"

namespace freecell::gallery {

namespace {

// The providers go on the store before the sprite provider first asks it.
engine::Resources& WithContent(engine::Engine& engine, content::ContentCache& cache) {
  content::RegisterContentProviders(engine.GetResources(), cache);
  return engine.GetResources();
}

}  // namespace

GameLook::GameLook(engine::Engine& engine)
    : cache_(content::ContentCache::DefaultRoot()),
      sprites_(WithContent(engine, cache_), themes_),
      skin_(ui::GameSkin(&sprites_)) {}

}  // namespace freecell::gallery
