/*
 * Finds a popup type's name with a switch whose cases are expanded from the table, one for each
 * row.
 */
#include "popups/framework/PopupType.h"

namespace freecell::popups {

const char* NameOf(PopupType type) {
  switch (type) {
#define FREECELL_POPUP_NAME(name, value, popup, layer, leaving) \
  case PopupType::name:                                         \
    return #name;
    FREECELL_POPUP_TABLE(FREECELL_POPUP_NAME)
#undef FREECELL_POPUP_NAME
  }
  return "?";
}

}  // namespace freecell::popups
