#pragma once
// The single entry point between the board views, the popups and the rules.
// Views call Request... operations; the controller changes the BoardState and
// answers through its events (ControllerEvents) and flags. Everything outside
// the rules goes through the ports, so the same controller runs with real
// views or headless.
//
// Sections (one source file each):
//   deals and game start      GameControllerDeals.cpp
//   legality                  GameControllerLegality.cpp
//   moves and their flights   GameControllerMoves.cpp
//   undo and counters         GameControllerUndo.cpp
//   tap-to-move and hints     GameControllerSearch.cpp
//   completion and win        GameControllerCompletion.cpp
//   settings and view support GameControllerSettings.cpp
//
// Cards are named by their ID wherever the views pass a card view.
// A solver worker does not need a controller: see BoardSearch, TapSearch,
// HintSearch, MoveRules and BoardMoves, which work on any DeckData.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/BoardState.h"
#include "core/ControllerEvents.h"
#include "core/ToolsCheat.h"
#include "core/ports/ControllerPorts.h"

namespace freecell {

class GameController : public ControllerEvents {
 public:
  using Action = std::function<void()>;

  static constexpr int kMaxLevel = 10000;
  static constexpr const char* kTutorialKey = "KEY_TUTORIAL";
  static constexpr const char* kDealFolder = "Data/RandomDeal/";

  // Card back picture; stays 0.
  int IdCardBackSelected = 0;
  // Undo, Hint and Pause allowed.
  bool IsCanHint = true;
  bool IsCanRedo = true;
  bool IsCanPause = true;
  bool IsShowedHintAfk = false;
  bool IsShowHint = false;
  bool IsCancelAutoComplete = false;

  GameController(BoardState& board, const ControllerPorts& ports, std::uint32_t randomSeed = std::random_device{}());
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;
  ~GameController();

  BoardState& Board() { return board_; }
  const BoardState& Board() const { return board_; }
  ToolsCheat& Tools() { return tools_; }
  const ControllerPorts& Ports() const { return ports_; }
  void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

  // --- Deals and game start --------------------------------------------------
  void InitGamePlay();
  // A game kept from the last run, dealt instead of the first deal; false when there is none.
  std::function<bool()> ResumeFirstGame;
  void LoadMapFirstPlay();
  const MapData* GetMapWithTierPlayer(int level);
  std::optional<DeckData> LoadMapData(const std::string& fileName);
  std::optional<DeckData> LoadMapData(int idMap);
  // A deal file by its whole resource path ("Data/DailyChallenge/...").
  std::optional<DeckData> LoadDealFile(const std::string& path);
  // Makes the row numbered `level` current and deals its file, falling back
  // to another deal of its tier when the row or its file is unusable.
  DeckData LoadMapDataWithLevel(int level);
  void LoadGamePlay(const DeckData& deck);
  // Starts a game on a deck that comes from no table row (command line, tools).
  void LoadGamePlayWithDeck(const DeckData& deck);
  void RequestLoadNewDeal(bool isWin);
  void RequestReplay(bool isWin);
  bool RequestLoadGamePlayWithLevel(int level, bool isWin);
  // Leaves the current game (won or not) for the deal file at `dealPath`,
  // which belongs to no table row (the daily challenges); false, with nothing
  // left, when the file cannot be played.
  bool RequestLoadGamePlayWithFile(const std::string& dealPath, bool isWin);
  void RequestShowIntersitialAds(Action callback);
  void LoadMapWithTools(int idMapNormal);

  // --- Legality ---------------------------------------------------------------
  bool IsCanDragCard(int idCard) const;
  bool RequestCheckCardCanMove(const CardData& data) const;
  bool IsCanMoveToPile(const CardData& card, const PileData& pile) const;
  bool IsCanMoveToPileSkipParent(const CardData& card, const PileData& pile) const;
  bool IsCanMoveCardSlotToPile(const CardData& card, const PileData& pile) const;
  int RequestCheckCanMoveToFoundation(int idCard) const;
  bool RequestCheckCanMoveToFoundationWithId(int idCard, int idFoundation);

  // --- Model moves -------------------------------------------------------------
  bool RequestMoveCardPileToNewPile(int id, int nextPile, bool isFromStock, const Action& onCompleted,
                                    const Action& onFail);
  bool RequestMoveCardSlotToNewPile(int id, int nextPile, bool isFromStock, const Action& onCompleted,
                                    const Action& onFail);
  bool RequestMoveCardDataToSlot(int idCard, int idSlotEmpty);
  bool RequestMoveCardToEmptySlot(int idCard, int targetSlotId);
  void RequestAutoMoveToFoundation(int idCard, int idFoundation, const std::function<void(int)>& onCompleted);
  void RequestMoveToTargetFoundation(int idCard, int idFoundation);
  void RequestMoveToTargetSlot(int idCard, int idSlot);
  void RequestMoveToTargetPile(int idCard, int idPile);
  void MoveCardWithStepData(const StepData& step);
  void RecheckToOpenLastCardInPile(int indexPile, bool isNotify);

  // --- The card view's moves: model move, history record, flight, landing ------
  bool MoveToPile(int idCard, int idPile, bool isDraging);
  void MoveToEmtpySlot(int idCard, int idTargetSlot, bool isDragging, Action onCompleted);
  void MoveToFoundation(int idCard, int idFoundation, bool isDraging, Action onCompleted);
  bool MoveToPileWithNoCondition(const StepData& step);
  bool MoveToEmptySlotWithNoCondition(const StepData& step);

  // --- Undo and counters ---------------------------------------------------------
  void RequestUndo();
  void RequestUndoToolsSolve();
  bool RequestMoveCardToNewPileNoCondition(const StepData& step, const Action& onCompleted, bool isUpdateView);
  bool RequestMoveCardToEmptySlotNoCondition(const StepData& step, const Action& onCompleted, bool isUpdateView);
  void RequestUpdateMove();
  void RequestUpdateScore(int value);
  float RequestUpdateTime();
  void RequestIncreaseMove();
  void RequestIncreaseFreecellMove();
  void RequestIncreaseUndoTime();
  void RequestIncreaseHintTime();
  void SetCanUseItem(bool canUse);

  // --- Tap-to-move and hints -------------------------------------------------------
  // True when the tap found a move (and made it); otherwise onFail has run.
  bool RequestAutoMoveCard(int idCard, const Action& onFail);
  void RequestHint(bool isClicked);
  void ResetTimeInteractGame();
  // Asked by RequestHint when the hint search finds no move: a move that still wins (the exact
  // solver's, when the board has one), shown as the hint. Unset: the empty places are pointed at.
  std::function<std::optional<HintData>()> HintWhenStuck;

  // --- Completion, auto-complete and win ---------------------------------------------
  bool IsWinGame() const { return board_.IsWinGame(); }
  bool RequestCheckCompletedGame();
  bool CanAutoCompleteGame() const;
  void RequestCheckAutoComplete();
  void RequestShowPopupAutoComplete();
  void RequestCancelAutoComplete();
  void ShowAutoCompleteAnim();
  std::vector<StepData> GetStepToMoveFoundationAutoComplete() const;
  void RequestHighLightNextCardToHomeCell(bool isFirst);
  void RecheckShowHighlightNextCardToHomeCell(bool isFirst);
  void RequestHideAllHighlightNextCard();
  void RequestEndCinematic();
  void RequestShowPopupResult(int finalScore, const ResultData& result);
  bool IsAutoCompleteRunning() const { return autoCompleteRunning_; }

  // --- Settings --------------------------------------------------------------------------
  void LoadSetting();
  void RequestChangeSoundEff();
  void RequestChangeCardHighlight();
  void RequestChangeEmptyTableauHighlight();
  void RequestChangeHighlightNextCard();
  void RequestChangeAutoHint();
  void RequestChangeAutoCollectGoal();
  void RequestChangeFreeCellLocation(FreeCellLocation location);
  bool IsCardHighlight() const;
  bool IsCardHighlightOn() const { return IsCardHighlight(); }
  bool IsEmptyTableauHighlight() const;

  // --- View support ----------------------------------------------------------------------
  const CardData* RequestGetLastCardInPile() const { return board_.LastCardInPileSelected; }
  void RequestDelayAction(float time, Action onCompleted);
  void RequestRecaculatePile();
  void RequestBlockInteract(bool isBlock);
  void CompleteLoadSceneMenu();
  void RequestShowPopupHowToPlay();
  void RequestReloadPaddingAllPile();
  void RequestReloadPaddingPile(int idPile);
  void NotifyOnScaleCardChange(int idCard, bool isScaled, int amountCardOpen);
  void NotifyOnBlockPannel(bool isBlock);
  void NotifyOnOrientationChange(Orientation orien);
  void NotifyOnRenewNotifyTheme();
  void NotifyOnSelectItemTheme(int id, ThemeType type);
  void NotifyOnReloadCardFace();
  void NotifyOnUpdateNewRankData(const MineRankData& data);
  void NotifyOnUnlockDailyChallenge(std::chrono::year_month_day day);

 private:
  void StopHintDisplay();
  void LeaveCurrentGame(bool isWin);
  void LeaveForChosenDeal(bool isWin);
  void SendDealAnalytics(const char* name, bool isWin);
  std::optional<DeckData> LoadRow(const MapData& row);
  DeckData LoadDealOfTier(int tier, const MapData* failed);
  DeckData FallbackShuffle();
  void OnDealAnimationEnded();

  void LandOnPile(int idCard, bool fromColumn);
  void LandOnSlot(const Action& onCompleted);
  void LandOnFoundation(const Action& onCompleted);
  void LandUndo(int idCard, bool intoColumn);
  void AutoCompleteStep(int run);
  void EndAutoCompleteRun();
  void StopAutoCompleteRun();

  BoardState& board_;
  ControllerPorts ports_;
  ToolsCheat tools_;
  std::mt19937 random_;
  bool autoCompleteRunning_ = false;
  int autoCompleteRun_ = 0;  // a new board invalidates the waits of a run in progress
  // Cards flying home that have not landed yet: a card is counted when it
  // lands, so the win waits for them. A new board disowns those in the air.
  int foundationFlights_ = 0;
  int foundationFlightsBoard_ = 0;
};

}  // namespace freecell
