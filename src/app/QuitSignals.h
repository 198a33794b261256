#pragma once
// SIGHUP (the terminal or session went away) and SIGQUIT end the game the way
// SIGTERM does, which the platform turns into a quit event: the frame loop
// stops and the profile is saved. Without this they would end the process at
// once and lose everything since the last save.
//
// A handler may only set a flag; the game looks at it once a frame.

namespace freecell::app {

class QuitSignals {
 public:
  // Installs the handlers (once per process; later calls change nothing).
  static void Install();
  // The signal that asked to quit since the last call, or 0.
  static int Take();
};

}  // namespace freecell::app
