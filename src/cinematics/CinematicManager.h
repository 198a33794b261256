#pragma once
// Plays one of six card animations over the board after a win, on the 52
// card views the board hands over from its foundations:
//   0 win circle, 1 line, 2 rotate, 3 clock, 4 square, 5 triangle.
// TestIndex picks one (-1: a random one each win).
//
//   manager.Play(cards, [] { /* show the result */ });
//   manager.OnEndCinematic();   // a new deal or a turn cuts it short
//
// Every cinematic ends by itself after its show and reports the completion
// given to Play exactly once; an end asked for from outside hides its cards
// and reports it too (the board drops it when a new deal caused the end).
// Ending when nothing plays does nothing.
//
// The manager is a component on a node stretched over the board's canvas
// and must stay enabled while it plays: its routines are the cinematics'.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "base/Event.h"
#include "cinematics/Cinematic.h"
#include "cinematics/CinematicLayout.h"
#include "core/SettingData.h"
#include "engine/scene/Behaviour.h"
#include "base/Geometry.h"

namespace freecell::content {
class SpriteManager;
}

namespace freecell::cinematics {

class WinStreakBoard;

// What the cinematics need from the game around them.
struct CinematicServices {
  std::function<int()> WinStreak;                    // the profile's streak, this win counted
  std::function<void()> PlayWinningSound;
  std::function<Orientation()> OrientationSetting;   // the player's setting, not the screen
  std::function<float()> BottomReserve;              // canvas units kept clear at the bottom (a bar)
  content::SpriteManager* Sprites = nullptr;         // null: plain rectangles (logic tests)
  std::uint32_t RandomSeed = 1;
};

class CinematicManager final : public engine::Behaviour {
 public:
  enum Index { kWinCircle, kLine, kRotate, kClock, kSquare, kTriangle, kCinematicCount };

  explicit CinematicManager(CinematicServices services);
  ~CinematicManager() override;

  // The cinematics' nodes under this node; once, before the first Play.
  void Build();

  // Keeps the completion now; next frame takes the cards and starts the
  // cinematic of TestIndex, or a random one.
  void Play(std::vector<engine::Node*> cardViews, std::function<void()> onCompleted);
  // Ends the running cinematic (the controller's OnEndCinematic).
  void OnEndCinematic() { RaiseEnd(); }
  void OnOrientationChange(Orientation) { RaiseEnd(); }
  // Ends what plays without reporting (the screen is going away).
  void Cancel();

  int TestIndex() const { return testindex_; }
  // -1 or 0..5; anything else is refused (logged) and leaves it as it was.
  void SetTestIndex(int index);
  bool IsPlaying() const { return endSubscription_ != 0; }
  // The cinematic started by the last Play, or -1 before the first start.
  int PlayedIndex() const { return playedIndex_; }
  Cinematic& At(int index) const { return *cinematicAction_[static_cast<std::size_t>(index)]; }

  // ---- for the cinematics (their names as designed) ---------------------------
  // Ends what plays (raises NotifyEndCinematic when anything listens).
  void RaiseEnd();
  Event<> NotifyEndCinematic;
  std::function<void()> OnCompleteCinematic;
  const std::vector<engine::Node*>& CardViews() const { return cardViews_; }
  int cardDoneMove = 0;
  float moveSpeed = 0.0f;
  float moveDistance = 0.0f;
  float RotateSpeed = 0.0f;
  std::array<Vec2, 2> CardStartPos{};
  std::array<Vec2, 2> CardEndPos{};
  engine::Node* CardHolder() const { return cardHolder_; }
  engine::Node* RotateCenter() const { return rotateCenter_; }
  WinStreakBoard& StreakBoard() const { return *streakBoard_; }
  // Laid out for the screen at every Play.
  const CinematicLayout& Layout() const { return layout_; }
  CinematicServices& Services() { return services_; }
  // Moves a card under `parent`, centred on it, keeping where it is on screen.
  static void AttachCard(engine::Node* card, engine::Node* parent);
  void ShowCard(engine::Node* card, bool show);

 protected:
  void OnDisable() override;

 private:
  engine::Routine StartNextFrame(std::vector<engine::Node*> cards);
  void StartCinematic(int index);
  void EndCinematic();
  void HideCard(engine::Node* card);
  void ReportCompletion();

  CinematicServices services_;
  std::array<std::unique_ptr<Cinematic>, kCinematicCount> cinematicAction_;
  std::unique_ptr<WinStreakBoard> streakBoard_;
  std::vector<engine::Node*> cardViews_;
  engine::Node* cardHolder_ = nullptr;
  engine::Node* rotateCenter_ = nullptr;
  CinematicLayout layout_;
  Cinematic* playing_ = nullptr;
  SubscriptionId endSubscription_ = 0;
  int testindex_ = -1;
  int playedIndex_ = -1;
  std::mt19937 random_;
};

}  // namespace freecell::cinematics
