#pragma once
// The themes the player has chosen, read live from the player model, so the
// pictures follow a choice the moment it is made (the sprite provider reads
// the selection when a choice arrives).

#include "content/ThemeSelection.h"

namespace freecell {
class GameModel;
}

namespace freecell::popups {

class PlayerThemes final : public content::ThemeSelection {
 public:
  explicit PlayerThemes(const GameModel& model) : model_(model) {}
  int CardFaceSelected() const override;
  int CardBackSelected() const override;

 private:
  const GameModel& model_;
};

}  // namespace freecell::popups
