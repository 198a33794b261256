/*
 * Connects the game to its web page. Storage state lives in Module.freecellStore, which the mount
 * creates and the write reads, so mounting must come before the first flush. Browser events reach
 * the game through handlers held in function-local statics, replaced by each new registration.
 */
#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

#include "base/FileWrites.h"
#include "base/Log.h"

namespace freecell::engine::web {
namespace {

std::function<void(bool)>& VisibilityHandler() {
  static std::function<void(bool)> handler;
  return handler;
}

std::function<void()>& BackHandler() {
  static std::function<void()> handler;
  return handler;
}

// The write count at the last flush; a different count means files have been written since.
std::uint64_t flushedWrites = 0;

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (VisibilityHandler()) VisibilityHandler()(event->hidden != 0);
  return EM_FALSE;
}

// The page may run where IndexedDB is refused (private windows of some
// browsers): the game then plays on the in-memory folder and says so.
EM_JS(void, MountIndexedDb, (const char* where), {
  const path = UTF8ToString(where);
  Module.freecellStore = {ready : false, busy : false, again : false};
  FS.mkdirTree(path);
  try {
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    console.warn("freecell: no lasting storage (" + e + "); the profile lasts this visit only");
    // Ready is set on failure too, or a game waiting for the folder would never start.
    Module.freecellStore.ready = true;
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) console.warn("freecell: the stored profile could not be read: " + error);
    Module.freecellStore.ready = true;
  });
});

EM_JS(int, IndexedDbRead, (), { return Module.freecellStore && Module.freecellStore.ready ? 1 : 0; });

// One write at a time; a write asked for meanwhile follows it.
EM_JS(void, WriteIndexedDb, (), {
  const store = Module.freecellStore;
  const flush = function() {
    store.busy = true;
    // Cleared before the sync starts, so a request made during it sets the flag anew. Three
    // requests during one write lead to a single further write.
    store.again = false;
    FS.syncfs(false, function(error) {
      store.busy = false;
      if (error) console.error("freecell: the profile could not be stored: " + error);
      // The page hears of a finished store only when no further write is waiting.
      if (store.again) flush();
      else if (Module.onFreecellStored) Module.onFreecellStored();
    });
  };
  if (store.busy) store.again = true;
  else flush();
});

EM_JS(void, MarkPageStage, (const char* name), {
  const stage = UTF8ToString(name);
  Module.freecellStages = Module.freecellStages || {};
  Module.freecellStages[stage] = performance.now();
  if (Module.onFreecellStage) Module.onFreecellStage(stage);
});

}  // namespace

void MountLastingFolder(const char* path) { MountIndexedDb(path); }

bool LastingFolderReady() { return IndexedDbRead() != 0; }

void FlushLastingFolderIfWritten() {
  const std::uint64_t writes = FileWriteCount();
  if (writes == flushedWrites) return;
  // Recorded before the write starts, so a file written while it runs changes the count and brings
  // another flush.
  flushedWrites = writes;
  WriteIndexedDb();
}

void OnVisibilityChange(std::function<void(bool hidden)> onChange) {
  VisibilityHandler() = std::move(onChange);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
}

void OnBack(std::function<void()> onBack) { BackHandler() = std::move(onBack); }

void CanvasCssSize(int& width, int& height) {
  double w = 0, h = 0;
  // A size below one pixel is treated like a failed query, so the caller gets at least 1 by 1.
  // Fractions are dropped below: 390.6 becomes 390.
  if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 || h < 1) {
    Log::Warning("The page has no canvas size; a phone's portrait size is used");
    w = 390;
    h = 844;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

void MarkStage(const char* stage) { MarkPageStage(stage); }

}  // namespace freecell::engine::web
// The page's back: its popstate handler calls this (see web/index.html).
extern "C" EMSCRIPTEN_KEEPALIVE void freecell_back() {
  // A back step before OnBack has set a handler does nothing.
  if (freecell::engine::web::BackHandler()) freecell::engine::web::BackHandler()();
}
