#pragma once

namespace freecell {

// What the held goals are judged by at a win, counted during one game.
struct GoalFollowGame {
  float TimePlayed = 0.0f;
  float Moves = 0.0f;
  float TimeUndoUsed = 0.0f;
  float FreeCellUsed = 0.0f;
  float TimeHintUsed = 0.0f;

  void Reset() { *this = GoalFollowGame{}; }
  void UpdateTimePlayed(float value) { TimePlayed = value; }
  void IncreaseMove(float value) { Moves += value; }
  void IncreaseTimeUndo(float value) { TimeUndoUsed += value; }
  void IncreaseTimeHint(float value) { TimeHintUsed += value; }
  void IncreaseFreecellUsed(float value) { FreeCellUsed += value; }
};

}  // namespace freecell
