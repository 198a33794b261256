#pragma once
// The game's sound effects, synthesised: one clip per TypeSound (none for
// `none`), all matched to one loudness.
//
//   card slide    tap_card, deal_card     drop          end_drag
//   foundation    enter_foundation, card_to_foundation (a chime)
//   refusal       no_move, wrong_card     deal shuffle  share_card
//   win fanfare   winning, cinematic_win  buttons       sfx_button_click, tap
//   popups        open_popup, close_popup goal done     finish_goal
//   coin          close_goal (a goal paid out)
//   others        hint, undo, level_up, unlock, bgm_ingame (a calm loop)

#include <cstdint>
#include <vector>

#include "content/audio/TypeSound.h"

namespace freecell::content {

// Mono samples at kSampleRate, -1..1; empty for `none` and unknown values.
std::vector<float> SynthesiseSound(TypeSound type);
// The same as a 16-bit PCM WAV file in memory; empty when there is no clip.
std::vector<std::uint8_t> SoundWav(TypeSound type);

}  // namespace freecell::content
