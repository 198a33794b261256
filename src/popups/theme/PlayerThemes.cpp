/*
 * Forwards the two selection queries to the model's current fields and caches nothing.
 */
#include "popups/theme/PlayerThemes.h"

#include "model/GameModel.h"

namespace freecell::popups {

int PlayerThemes::CardFaceSelected() const { return model_.IdCardFaceSelected; }
int PlayerThemes::CardBackSelected() const { return model_.IdCardBackSelected; }

}  // namespace freecell::popups
