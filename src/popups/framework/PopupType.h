#pragma once
// The popup types (fixed 16-bit values) and how a popup leaves, both from
// the one table (PopupTable.h).

#include <cstdint>

#include "popups/framework/PopupTable.h"

namespace freecell::popups {

enum class PopupType : std::int16_t {
#define FREECELL_POPUP_ENUM(name, value, popup, layer, leaving) name = value,
  FREECELL_POPUP_TABLE(FREECELL_POPUP_ENUM)
#undef FREECELL_POPUP_ENUM
};

// The type's name as written in the table ("Popup_Result"); "?" for a value
// that is no type.
const char* NameOf(PopupType type);

// Only FadeOut changes anything: the popup fades before it hides.
enum class TypeAnim { None = 0, FadeIn = 1, FadeOut = 2, ZoomIn = 3, ZoomOut = 4 };

}  // namespace freecell::popups
