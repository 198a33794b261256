#pragma once
// The page the browser build runs in: its lasting storage, its visibility,
// its back gesture and the canvas's size. Only the browser build has this.
//
//   MountLastingFolder("/persist");          // before anything reads it
//   ... each frame: if (!LastingFolderReady()) return; ...
//   FlushLastingFolderIfWritten();           // after each frame
#include <functional>

namespace freecell::engine::web {

// Mounts IndexedDB (Emscripten's IDBFS) at `path` and starts reading what an
// earlier visit left there; LastingFolderReady() turns true when it is in.
void MountLastingFolder(const char* path);
bool LastingFolderReady();
// Writes the folder back to IndexedDB when a file was written since the
// last time (base/FileWrites.h); one write at a time, the next one follows.
void FlushLastingFolderIfWritten();

// `onChange(true)` when the page is hidden (tab switched, phone locked,
// tab closing), `onChange(false)` when it shows again. Runs outside the
// frame loop: the browser stops frames while a page is hidden.
void OnVisibilityChange(std::function<void(bool hidden)> onChange);
// The browser's back (the page's history step) or the phone's back gesture.
void OnBack(std::function<void()> onBack);
// The canvas's size in CSS pixels.
void CanvasCssSize(int& width, int& height);
// Tells the page (and its tests) that a stage of the start is reached:
// "frame" for the first frame drawn, "board" for the playable board.
void MarkStage(const char* stage);

}  // namespace freecell::engine::web
