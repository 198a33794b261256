#pragma once
// The board screen: two complete layouts (portrait and landscape), of which
// one is shown, each with its top bar (score, time, moves), its row or side
// columns of free cells and foundations, its eight columns, its bottom bar
// (Undo, Hint, Settings, Play, Goals) and its drag board on top. The live
// views move between the layouts when the screen turns.
//
// It is the rules' BoardScreenPort (deal, clock, bars, spacing) and their
// CardFlightPort (the card views fly what the controller has moved).
//
// Sections of GamePlayUI.cpp: building the layouts, geometry, the deal,
// spacing, counters and bars, flights, orientation and free-cell side. The
// bars themselves are TopBar and BottomBar; a layout's nodes, RectGamePlay.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "board/BoardContext.h"
#include "board/layout/BoardGeometry.h"
#include "board/screen/RectGamePlay.h"
#include "core/DeckData.h"
#include "core/SettingData.h"
#include "core/ports/BoardViewPorts.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

namespace freecell::engine {
class ImageView;
class Node;
}  // namespace freecell::engine

namespace freecell::board {

class CardView;
class CinematicPlayer;
class PileView;
class PlaceView;

class GamePlayUI final : public engine::Behaviour, public BoardScreenPort, public CardFlightPort {
 public:
  static constexpr float kShowBottomBarCd = 10.0f;
  static constexpr float kBarSlideSeconds = 0.3f;
  static constexpr float kTopBarSlideSeconds = 0.2f;
  static constexpr float kBoardFadeSeconds = 0.2f;
  static constexpr float kReadyDelay = 0.35f;          // after the deal, before play
  static constexpr float kSpacingAfterTurnDelay = 0.2f;
  static constexpr float kDealCardInterval = 0.02f;

  explicit GamePlayUI(BoardContext& context);
  ~GamePlayUI() override;

  // Builds both layouts under the canvas and the background under its own.
  void Build(engine::Node* canvas, engine::Node* backgroundCanvas);
  // Subscribes to the controller (call once it exists); Stop lets go.
  void Start();
  void Stop() { subscriptions_.clear(); }

  // Runs when a dealt board opens for play (the goal check of the player model).
  std::function<void()> OnBoardReady;
  // The Goals button: the app opens the goal popup.
  std::function<void()> OnClickGoal;
  // Plays the win cinematic; null: the board fades and reports the win.
  void SetCinematicPlayer(CinematicPlayer* player) { cinematicPlayer_ = player; }

  // ---- BoardScreenPort
  void RenewGamePlayUI(const DeckData& deck, std::function<void()> onDealAnimationEnded) override;
  void DisableInput(bool isDisabled) override;
  bool IsGameStarted() const override { return isGameStarted_; }
  void SetGameStarted(bool isStarted) override { isGameStarted_ = isStarted; }
  bool IsGamePaused() const override { return isGamePaused_; }
  float TimePlaying() const override { return timePlaying_; }
  void ShowTopBar(bool isShown) override;
  void BlockBottomBoard(bool isBlocked) override;
  void SetCardsTouchable(bool isTouchable) override;
  void ChangeBg(int idBackground) override;
  void PlayCinematicWin(std::function<void()> onEnded) override;
  void ReloadPaddingAllPile() override;
  void ReloadPaddingPile(int idPile) override;

  // ---- CardFlightPort
  void FlyCard(const CardFlight& flight, std::function<void()> onArrived) override;
  void ShakeCard(int idCard, std::function<void()> onEnded) override;

  // ---- screen state
  void SetGamePaused(bool paused) { isGamePaused_ = paused; }
  bool IsSharingCard() const { return isSharingCard_; }
  bool IsInputDisabled() const { return isInputDisabled_; }
  bool IsShowingBottomBar() const { return isShowingBottomBar_; }
  float ShowBottomBarDuration() const { return showBottomBarDuration_; }
  const RectGamePlay& RectGameplay() const { return *rectGameplay_; }
  const RectGamePlay& RectPotrait() const { return rectPotrait_; }
  const RectGamePlay& RectLandscape() const { return rectLandscape_; }
  bool IsPortraitShown() const { return rectGameplay_ == &rectPotrait_; }
  const engine::ImageView* BackgroundImage() const { return imgBackground_; }
  const BoardGeometry& Geometry() const { return geometry_; }
  Vec2 CardSize() const { return geometry_.card; }
  float Aspect() const;

  PileView* GetPileView(int idPile) const;
  PlaceView* GetSlotView(int idSlot) const;
  PlaceView* GetFoundationView(int idFoundation) const;
  engine::Node* GetContentSlotView(int idSlot) const;
  const std::array<PlaceView*, 4>& SlotViews() const { return listSlotView_; }
  const std::array<PlaceView*, 4>& FoundationViews() const { return listFoundationView_; }

  void ShowBottomBar(bool show);
  void ShowBoardCard(bool show);
  void ChangeToPotrait(bool isFirstInit);
  void ChangeToLandscape(bool isFirstInit);
  void ChangeFreecellLocation(FreeCellLocation location);
  // Every card's blocked-card tint, as the rules see the board now.
  void RefreshCardTints();
  FreeCellLocation CurrentFreeCellLocation() const { return freeCellLocation_; }

  // Button handlers (both layouts are wired to these).
  void ClickUndo();
  void ClickHintGame();
  void ClickSetting();
  void ClickPlayGame();
  void ClickGoal();
  void ClickBackground();

  // Re-lays the shown layout for the screen's current canvas size.
  void ApplyGeometry();

 protected:
  void Update(float deltaTime) override;

 private:
  void BuildLayout(RectGamePlay& rect, Orientation orientation, engine::Node* canvas);
  void LayOut(RectGamePlay& rect, const BoardGeometry& g);
  void MoveViews(RectGamePlay& from, RectGamePlay& to);
  void TurnTo(RectGamePlay& to, bool isFirstInit);
  void OnOrientationChange(Orientation orientation);
  void RenewUI();
  engine::Routine BuildBoard(std::function<void()> onDealAnimationEnded);
  // The deal: every real card flies in, in the order the board took them.
  engine::Routine AppearCards(std::function<void()> onCompleted);
  std::vector<engine::Node*> FoundationCards() const;
  engine::Node* FlightDestination(const CardFlight& flight) const;
  BoardGeometry ComputeGeometry(bool portrait) const;
  void ForEachLayout(const std::function<void(RectGamePlay&)>& fn);

  BoardContext& context_;
  RectGamePlay rectPotrait_;
  RectGamePlay rectLandscape_;
  RectGamePlay* rectGameplay_ = &rectPotrait_;
  BoardGeometry geometry_;
  engine::Node* canvas_ = nullptr;
  engine::Node* disableInputTrans_ = nullptr;
  engine::ImageView* imgBackground_ = nullptr;
  std::array<PlaceView*, 4> listSlotView_{};
  std::array<PlaceView*, 4> listFoundationView_{};
  FreeCellLocation freeCellLocation_ = FreeCellLocation::RIGHT;
  bool isGameStarted_ = false;
  bool isGamePaused_ = false;
  bool isSharingCard_ = false;
  bool isInputDisabled_ = false;
  bool isShowingBottomBar_ = true;
  float showBottomBarDuration_ = kShowBottomBarCd;
  float timePlaying_ = 0.0f;
  CinematicPlayer* cinematicPlayer_ = nullptr;
  int boardsLaid_ = 0;  // a win's completion is dropped once a new board is laid
  Vec2 lastCanvasSize_{};
  engine::TweenHandle tweenMoveTopBar_;
  engine::TweenHandle tweenMoveBottom_;
  std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace freecell::board
