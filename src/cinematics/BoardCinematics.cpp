/*
 * Joins the win cinematics to a board. The constructor gathers what the manager needs into
 * services, builds the manager on a canvas node, wires the controller's events to it and only then
 * registers itself as the screen's player. A win then arrives through Play and is passed on to the
 * manager.
 */
#include "cinematics/BoardCinematics.h"

#include <utility>

#include "board/BoardGame.h"
#include "cinematics/CinematicManager.h"
#include "content/audio/TypeSound.h"
#include "engine/scene/Node.h"

namespace freecell::cinematics {

BoardCinematics::BoardCinematics(board::BoardGame& board, BoardCinematicsSetup setup) : board_(board) {
  GameController& controller = board.Controller();
  CinematicServices services;
  services.WinStreak = std::move(setup.WinStreak);
  services.PlayWinningSound = [&board] { board.Sound().PlaySoundFx(TypeSound::winning); };
  services.OrientationSetting = [&controller] {
    return controller.Ports().Progression->GetSettingData().Orientation;
  };
  services.BottomReserve = [&board] {
    // The landscape bar stays through the win; the portrait one slides away.
    const board::GamePlayUI& screen = board.Screen();
    return screen.IsPortraitShown() ? 0.0f : screen.RectGameplay().Bottom.Node()->Size().y;
  };
  services.Sprites = board.Context().Sprites;
  services.RandomSeed = setup.RandomSeed;
  engine::Node* node = board.Canvas()->CreateChild("Cinematics");
  node->Stretch();
  // The services are moved into the manager, so they must be filled in before this line.
  manager_ = &node->Add<CinematicManager>(std::move(services));
  manager_->Build();
  manager_->SetTestIndex(setup.TestIndex);
  CinematicManager* manager = manager_;
  subscriptions_.emplace_back(controller.OnEndCinematic, [manager] { manager->OnEndCinematic(); });
  subscriptions_.emplace_back(controller.OnOrientationChange,
                              [manager](Orientation orientation) { manager->OnOrientationChange(orientation); });
  board.Screen().SetCinematicPlayer(this);
}

// The screen forgets this player first, so it cannot start another run through it, then the events
// are dropped, and the manager is cancelled last. The board and the manager's node must still
// exist here.
BoardCinematics::~BoardCinematics() {
  board_.Screen().SetCinematicPlayer(nullptr);
  subscriptions_.clear();
  manager_->Cancel();
}

void BoardCinematics::Play(std::vector<engine::Node*> cards, std::function<void()> onCompleted) {
  manager_->Play(std::move(cards), std::move(onCompleted));
}

}  // namespace freecell::cinematics
