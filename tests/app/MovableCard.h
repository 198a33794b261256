#pragma once
// A card the player can pick up on its own (nothing stacked on it), or null.

#include "app/GameApp.h"
#include "board/views/CardView.h"

namespace freecell::app {

inline board::CardView* MovableCard(GameApp& app) {
  for (board::CardView* c : app.Board().Pool().ListCardViewUsing()) {
    if (app.Board().Controller().IsCanDragCard(c->Id) && c->StackedCard() == nullptr) return c;
  }
  return nullptr;
}

}  // namespace freecell::app
