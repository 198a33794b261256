#pragma once
// Whether this build may start threads, and the launch policy that follows.
// The browser build has none: WebAssembly threads need SharedArrayBuffer and
// so a cross-origin isolated page on every host that serves the game, and the
// game's background work (drawing the first card set, decoding the cache) is
// short enough to run on the main loop there. Work handed to std::async with
// AsyncLaunch() then runs when its result is waited for.
#include <future>

namespace freecell {

#ifdef __EMSCRIPTEN__
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

inline constexpr std::launch AsyncLaunch() {
  return kThreadsAvailable ? std::launch::async : std::launch::deferred;
}

}  // namespace freecell
