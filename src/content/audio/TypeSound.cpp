/*
 * Converts between sound types and their clip names through one table indexed by the enum's
 * integer value.
 */
#include "content/audio/TypeSound.h"

#include <array>

namespace freecell {
namespace {
// Entries must stay in enum order, because position is the only link: no_move is 17, so its name
// sits at index 17.
constexpr std::array<std::string_view, kTypeSoundCount> kNames = {
    "sfx_button_click", "bgm_ingame", "open_popup",  "close_popup",  "wrong_card",
    "deal_card",        "card_to_foundation", "hint", "undo",        "winning",
    "tap",              "level_up",   "unlock",      "tap_card",     "cinematic_win",
    "share_card",       "end_drag",   "no_move",     "none",         "enter_foundation",
    "finish_goal",      "close_goal",
};
}  // namespace

std::string_view NameOf(TypeSound type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kTypeSoundCount ? kNames[i] : std::string_view{};
}

// Matches exactly, and "none" yields TypeSound::none rather than an empty result.
std::optional<TypeSound> TypeSoundFromName(std::string_view name) {
  for (int i = 0; i < kTypeSoundCount; ++i) {
    if (kNames[i] == name) return static_cast<TypeSound>(i);
  }
  return std::nullopt;
}

}  // namespace freecell
