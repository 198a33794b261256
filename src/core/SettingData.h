/*
 * Holds the player's choices with their starting values, each paired with a method that stores a
 * new value and returns it. The methods neither save nor notify, so the caller has to do both
 * where needed.
 */
#pragma once
// The player's settings, kept in the profile; the controller's toggles change them.

namespace freecell {

// The numbers are written out, so reordering the names does not change the integer values.
enum class Orientation : int { NONE = 0, POTRAIT = 1, LANDSCAPE = 2, AUTO = 3 };

enum class FreeCellLocation : int { LEFT = 0, RIGHT = 1 };

struct SettingData {
  bool IsSoundEffOn = true;
  bool IsCardHightLightOn = true;
  bool IsEmptyTableauOn = true;
  bool IsHighlightNextCardOn = true;
  bool IsAutoHintOn = true;
  bool IsAutoCollectGoals = true;
  ::freecell::Orientation Orientation = Orientation::POTRAIT;
  FreeCellLocation FreecellLocation = FreeCellLocation::RIGHT;

  // The single = assigns, and the stored value is the result: ChangeSoundEff(false) returns false,
  // which does not mean failure.
  bool ChangeSoundEff(bool value) { return IsSoundEffOn = value; }
  bool ChangeCardHighlightOn(bool value) { return IsCardHightLightOn = value; }
  bool ChangeEmptyTableauOn(bool value) { return IsEmptyTableauOn = value; }
  bool ChangeHighlightNextCard(bool value) { return IsHighlightNextCardOn = value; }
  bool ChangeAutoHint(bool value) { return IsAutoHintOn = value; }
  bool ChangeAutoCollectGoals(bool value) { return IsAutoCollectGoals = value; }
  ::freecell::Orientation ChangeOrientation(::freecell::Orientation value) { return Orientation = value; }
  FreeCellLocation ChangeFreeCellLocation(FreeCellLocation value) { return FreecellLocation = value; }
};

}  // namespace freecell
