#pragma once
// The settings' switches, one row each: what the row says, the request its
// switch makes, the change event its mark follows and the setting it shows.
// The game's settings go through the controller; the exact solver's two
// switches are the board's (kept in the preferences, not in SettingData).

#include <array>

#include "board/hints/SolverSwitches.h"
#include "core/GameController.h"

namespace freecell::popups {

struct SettingToggle {
  const char* Name;
  const char* Caption;
  const char* Detail;  // what the setting does, under the caption
  void (GameController::*Request)();
  Event<bool> ControllerEvents::*Changed;
  bool SettingData::*Value;
};

inline constexpr std::array<SettingToggle, 6> kSettingToggles{{
    {"BtnSoundEff", "SOUND EFFECTS", "Cards, buttons and wins make sounds", &GameController::RequestChangeSoundEff,
     &ControllerEvents::OnSoundEffChange, &SettingData::IsSoundEffOn},
    {"BtnCardHighlight", "CARD HIGHLIGHT", "Cards that cannot move are greyed",
     &GameController::RequestChangeCardHighlight, &ControllerEvents::OnCardHighlightChange,
     &SettingData::IsCardHightLightOn},
    {"BtnEmptyTableau", "EMPTY COLUMN HIGHLIGHT", "Empty columns glow",
     &GameController::RequestChangeEmptyTableauHighlight, &ControllerEvents::OnEmptyTableauChange,
     &SettingData::IsEmptyTableauOn},
    {"BtnHighlightNextCard", "NEXT CARD HOME", "The cards that can go home next are marked",
     &GameController::RequestChangeHighlightNextCard, &ControllerEvents::OnHighlightNextCardChange,
     &SettingData::IsHighlightNextCardOn},
    {"BtnAutoHint", "AUTO HINT", "A hint shows when you have not moved for a while",
     &GameController::RequestChangeAutoHint, &ControllerEvents::OnAutoHintChange, &SettingData::IsAutoHintOn},
    {"BtnAutoCollect", "AUTO COLLECT GOALS", "Finished goals are collected by themselves",
     &GameController::RequestChangeAutoCollectGoal, &ControllerEvents::OnAutoCollectGoalsChange,
     &SettingData::IsAutoCollectGoals},
}};

struct SolverToggle {
  const char* Name;
  const char* Caption;
  const char* Detail;
  void (board::SolverSwitches::*Request)();
  Event<bool> board::SolverSwitches::*Changed;
  bool (board::SolverSwitches::*Value)() const;
};

// Their rows come right after the game's switches.
inline constexpr std::array<SolverToggle, 2> kSolverToggles{{
    {"BtnWinnableCheck", "WINNABLE CHECK", "Says when a game can no longer be won",
     &board::SolverSwitches::RequestChangeWinnableCheck, &board::SolverSwitches::OnWinnableCheckChange,
     &board::SolverSwitches::IsWinnableCheckOn},
    {"BtnSolverHint", "SOLVER HINT", "Hint asks the solver when no move helps",
     &board::SolverSwitches::RequestChangeSolverHint, &board::SolverSwitches::OnSolverHintChange,
     &board::SolverSwitches::IsSolverHintOn},
}};

}  // namespace freecell::popups
