#pragma once
// The keys of the preferences store, each named as its text.

#include <string_view>

namespace freecell::PreferenceKeys {

// 1 once the first profile initialisation ran; absence marks a new player.
inline constexpr std::string_view KEY_FIRST_INIT = "KEY_FIRST_INIT";
// 1 after a profile deletion, until the next start has treated the player as new.
inline constexpr std::string_view ForceDeleteProfile = "ForceDeleteProfile";
// 1 from the start after a profile deletion until the new player's profile has replaced the
// deleted player's online copy (which is never merged back).
inline constexpr std::string_view ReplaceOnlineProfile = "ReplaceOnlineProfile";
// Count of deals played.
inline constexpr std::string_view KEY_TOTALDEALPLAYED = "KEY_TOTALDEALPLAYED";
// 1 once the first game has shown the how-to-play help.
inline constexpr std::string_view KEY_TUTORIAL = "KEY_TUTORIAL";
// 1 once the player chose to rate the game.
inline constexpr std::string_view KEY_RATING = "KEY_RATING";
// Number of times the rating popup has been opened.
inline constexpr std::string_view TIME_OPEN_RATING = "TIME_OPEN_RATING";
// 0 or absent on the very first launch, then 1.
inline constexpr std::string_view KEY_FIRST_LOAD_APP = "KEY_FIRST_LOAD_APP";
// 1 once the notification permission was asked.
inline constexpr std::string_view LocalPushPermissionRequested = "LocalPushPermissionRequested";
inline constexpr std::string_view IOS_RequestAuthorization = "IOS_RequestAuthorization";
// 1: the board solves each position in the background and says quietly when the game is lost.
inline constexpr std::string_view SolverWinnableCheck = "SolverWinnableCheck";
// 1: when the hint search finds no useful move, Hint shows the exact solver's next move.
inline constexpr std::string_view SolverHint = "SolverHint";

}  // namespace freecell::PreferenceKeys
