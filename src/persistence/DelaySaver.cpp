#include "persistence/DelaySaver.h"

#include <cmath>
#include <exception>
#include <string>

#include "base/Log.h"

namespace freecell {

void DelaySaver::DelaySave() {
  if (!remaining_) remaining_ = DelayInSeconds;
}

void DelaySaver::CancelCurrentDelaySaveIfAny() { remaining_.reset(); }

void DelaySaver::forceSave() {
  if (ForceSave) ForceSave();
}

void DelaySaver::Tick(double gameSeconds) {
  if (!remaining_ || !std::isfinite(gameSeconds) || gameSeconds <= 0.0) return;
  *remaining_ -= gameSeconds;
  if (*remaining_ > 0.0) return;
  remaining_.reset();  // before the save, so a save that asks for another wait gets one
  RunSave("deferred");
}

void DelaySaver::OnApplicationPause() { FlushPending(); }

void DelaySaver::OnApplicationQuit() { FlushPending(); }

void DelaySaver::FlushPending() {
  if (!remaining_) return;
  remaining_.reset();
  RunSave("pending");
}

// Nothing above the saver can handle a failure of a timed or lifecycle save, so
// it is logged here instead of escaping into the frame loop.
void DelaySaver::RunSave(const char* why) {
  if (!ForceSave) return;
  try {
    ForceSave();
  } catch (const std::exception& error) {
    Log::Error(std::string("The ") + why + " save failed: " + error.what());
  }
}

}  // namespace freecell
