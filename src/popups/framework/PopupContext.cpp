/*
 * Fills a popup context with pointers into a live board and player model, so those objects must
 * outlive every copy of it.
 */
#include "popups/framework/PopupContext.h"

#include "board/BoardGame.h"
#include "ui/GameSkin.h"

namespace freecell::popups {

PopupContext PopupContext::ForBoard(board::BoardGame& board, GameModel& model, ProgressionController& progression,
                                    PopupController& requests, content::SpriteManager* sprites) {
  PopupContext context;
  context.Requests = &requests;
  context.Controller = &board.Controller();
  context.Model = &model;
  context.Progression = &progression;
  context.Screen = &board.Screen();
  context.Timer = &board.Timer();
  context.Orientation = &board.Orientations();
  context.Sprites = sprites;
  context.Sound = &board.Sound();
  context.Solver = &board.SolverSettings();
  context.Skin = ui::GameSkin(sprites);
  // Manager is still null here; PopupManager::Build sets it in its own copy.
  return context;
}

}  // namespace freecell::popups
