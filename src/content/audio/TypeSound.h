#pragma once
// The sound effects the game plays, by the integer values the sound table
// and the buttons store. Every value but `none` has a clip in the SoundBank.

#include <optional>
#include <string_view>

namespace freecell {

enum class TypeSound {
  sfx_button_click = 0,
  bgm_ingame = 1,
  open_popup = 2,
  close_popup = 3,
  wrong_card = 4,
  deal_card = 5,
  card_to_foundation = 6,
  hint = 7,
  undo = 8,
  winning = 9,
  tap = 10,
  level_up = 11,
  unlock = 12,
  tap_card = 13,
  cinematic_win = 14,
  share_card = 15,
  end_drag = 16,
  no_move = 17,
  none = 18,
  enter_foundation = 19,
  finish_goal = 20,
  close_goal = 21,
};

constexpr int kTypeSoundCount = 22;

// The clip name of a type, e.g. "no_move" (what IsSoundPlaying compares).
std::string_view NameOf(TypeSound type);
std::optional<TypeSound> TypeSoundFromName(std::string_view name);

}  // namespace freecell
