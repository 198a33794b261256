/*
 * Turns two stored preferences into the solver notice's state: each query reads the preferences
 * afresh, and a flip writes, applies and then announces.
 */
#include "board/hints/SolverSwitches.h"

#include <string>

#include "board/hints/SolverNotice.h"
#include "core/ports/ServicePorts.h"
#include "persistence/PreferenceKeys.h"

namespace freecell::board {

namespace {
bool IsOn(const PreferencesPort* preferences, std::string_view key) {
  // Only a stored 1 counts as on; an absent key reads as 0.
  return preferences != nullptr && preferences->GetInt(std::string(key), 0) == 1;
}
}  // namespace

SolverSwitches::SolverSwitches(PreferencesPort* preferences, SolverNotice& notice)
    : preferences_(preferences), notice_(notice) {}

void SolverSwitches::Apply() { notice_.Apply(IsWinnableCheckOn(), IsSolverHintOn()); }

bool SolverSwitches::IsWinnableCheckOn() const { return IsOn(preferences_, PreferenceKeys::SolverWinnableCheck); }

bool SolverSwitches::IsSolverHintOn() const { return IsOn(preferences_, PreferenceKeys::SolverHint); }

void SolverSwitches::RequestChangeWinnableCheck() {
  Flip(PreferenceKeys::SolverWinnableCheck, OnWinnableCheckChange);
}

void SolverSwitches::RequestChangeSolverHint() { Flip(PreferenceKeys::SolverHint, OnSolverHintChange); }

void SolverSwitches::Flip(std::string_view key, Event<bool>& changed) {
  if (preferences_ == nullptr) return;
  const bool isOn = !IsOn(preferences_, key);
  // Stored before Apply, which reads both switches back from the preferences; the event comes
  // last, so listeners find the notice already changed. From a stored 0 this writes 1 and raises
  // true.
  preferences_->SetInt(std::string(key), isOn ? 1 : 0);
  Apply();
  changed.Raise(isOn);
}

}  // namespace freecell::board
