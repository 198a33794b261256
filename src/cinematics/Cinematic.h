#pragma once
// One win cinematic as the manager sees it: nodes built once, a designed run
// started as one of the manager's routines, and what its end puts back.
//
// A run ends itself: when its designed show is over it calls
// CinematicManager::RaiseEnd(), the same end the board asks for with a new
// deal or a turn. The manager then stops every routine, hides the cards
// (animations killed, scale 1, no rotation), calls End() and reports the
// completion once.
#include "engine/time/Routine.h"

namespace freecell::engine {
class Node;
}

namespace freecell::cinematics {

class CinematicManager;

class Cinematic {
 public:
  explicit Cinematic(CinematicManager& manager) : manager_(manager) {}
  virtual ~Cinematic() = default;
  Cinematic(const Cinematic&) = delete;
  Cinematic& operator=(const Cinematic&) = delete;

  virtual const char* Name() const = 0;
  // Its own nodes under the manager's root (the canvas); once.
  virtual void Build(engine::Node* /*root*/) {}
  virtual engine::Routine Run() = 0;
  // Puts back its containers and pivots; the cards are the manager's job.
  virtual void End() {}

 protected:
  CinematicManager& manager_;
};

}  // namespace freecell::cinematics
