#pragma once
// The player's two switches of the exact solver at the table (SolverNotice): the "can it still be
// won?" check and the solver's hint. Kept in the preferences (PreferenceKeys::SolverWinnableCheck,
// PreferenceKeys::SolverHint; 1 = on, absent = off) and applied to the live board at once: no
// restart, and a check turned off mid-solve stops its background solve.
//
// Like the controller's settings, a change is a request and the new value comes back through the
// switch's change event, which the settings page's marks follow.
#include <string_view>

#include "base/Event.h"

namespace freecell {
class PreferencesPort;
}

namespace freecell::board {

class SolverNotice;

class SolverSwitches {
 public:
  // Without preferences both stay off and the requests change nothing.
  SolverSwitches(PreferencesPort* preferences, SolverNotice& notice);

  // The stored switches, applied to the notice (the board's start).
  void Apply();

  bool IsWinnableCheckOn() const;
  bool IsSolverHintOn() const;
  void RequestChangeWinnableCheck();
  void RequestChangeSolverHint();

  Event<bool> OnWinnableCheckChange;
  Event<bool> OnSolverHintChange;

 private:
  void Flip(std::string_view key, Event<bool>& changed);

  PreferencesPort* preferences_;
  SolverNotice& notice_;
};

}  // namespace freecell::board
