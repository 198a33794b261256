#pragma once
// The font library is not safe to use from two threads at once; everything in
// the engine that touches it holds this lock. Internal to src/engine.

#include <mutex>

namespace freecell::engine::sdl {

std::recursive_mutex& TtfMutex();
// Initialises the font library on first use; false (logged) if it cannot.
bool EnsureTtf();

}  // namespace freecell::engine::sdl
