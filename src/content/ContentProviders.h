#pragma once
// Serves the generated content through the engine's resource store: once
// registered, every path of the catalogue loads like a packaged resource.
//
//   "Atlast/CardFaceType" + t     atlas "0".."51"
//   "Atlast/CardBack"             atlas "0".."3"
//   "Atlast/CardFaceIcon"         atlas "theme_card_" + t
//   "Atlast/Tutorial"             atlas "0".."4"
//   "Atlast/Ui"                   atlas of the designed pictures (Panel and
//                                 the buttons carry their nine-slice borders)
//   "Background/" + g             picture named g
//   "IconBG/theme_background_" + g   picture named g
//   "Sound/" + name               sound clip, name as NameOf(TypeSound)
//
// Providers run on the store's worker thread. That is safe: the cache locks
// each path (two threads never make the same one), the art keeps no mutable
// state, and its text goes
// through the engine's font lock, which every engine text call holds too, so
// the worker and the main thread never use the font library at once.

#include <string>

#include "content/ContentCache.h"
#include "engine/platform/Resources.h"

namespace freecell::content {

// Registers the providers. They reach `cache` through its Link, so either
// may go first: once the cache is destroyed its paths simply load nothing
// (keep it alive as long as the game wants content).
void RegisterContentProviders(engine::Resources& resources, ContentCache& cache);

// The store's path of a sound effect: "Sound/" + its name ("Sound/tap").
std::string SoundPath(TypeSound type);

// A catalogue resource as the store wants it (with the nine-slice borders).
engine::ProvidedResource ToProvided(ContentResource content);

}  // namespace freecell::content
