/*
 * Gives each card sound a fixed text name; a value outside the enumerators yields "unknown".
 */
#include "core/ports/BoardViewPorts.h"

namespace freecell {

const char* ToString(CardSound sound) {
  switch (sound) {
    case CardSound::EndDrag: return "end_drag";
    case CardSound::EnterFoundation: return "enter_foundation";
    case CardSound::NoMove: return "no_move";
  }
  return "unknown";
}

}  // namespace freecell
