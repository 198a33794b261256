/*
 * Completes the binding once the game exists, since the progression controller needs the game's
 * controller and the popup gate needs both the game's services and that progression.
 */
#include "testing/ProfileBinding.h"

namespace freecell {

void ProfileBinding::Attach(HeadlessGame& game) {
  progression_ = std::make_unique<ProgressionController>(
      model_, game.Controller(), ProgressionController::Ports{progressionPopups_, online_});
  popups_.Attach(game.Services(), *progression_);
}

}  // namespace freecell
