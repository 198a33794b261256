// Deals and game start: choosing and loading deal files, putting a board on
// the table, and the three ways of leaving a game behind the interstitial gate.

#include <algorithm>

#include "base/Log.h"
#include "core/GameController.h"
#include "core/LevelData.h"

namespace freecell {

namespace {

// The gate asks for an ad only after a real game: 10 s on the clock and more than 9 moves.
constexpr float kGateMinSeconds = 10.0f;
constexpr int kGateMinMoves = 9;

}  // namespace

GameController::GameController(BoardState& board, const ControllerPorts& ports, std::uint32_t randomSeed)
    : board_(board), ports_(ports), random_(randomSeed) {
  // The other methods use the ports without checking them, so an incomplete set stops the program
  // here. The ports are copied, but the board is held by reference and must outlive the
  // controller.
  if (!ports_.IsComplete()) {
    Log::Error("GameController needs every port; pass a complete ControllerPorts (src/testing/HeadlessGame wires one)");
    std::abort();
  }
}

GameController::~GameController() = default;

// An absent tutorial key reads as 0, which counts as a first run; the key is written as soon as
// the popup is requested, so the tutorial shows once. When ResumeFirstGame returns true it must
// have dealt a board itself, since no first deal follows.
void GameController::InitGamePlay() {
  const int tutorial = ports_.Preferences->GetInt(kTutorialKey, 0);
  board_.IsTutorial = tutorial == 0;
  if (board_.IsTutorial) {
    RequestShowPopupHowToPlay();
    ports_.Preferences->SetInt(kTutorialKey, 1);
  }
  ports_.Screen->ChangeBg(ports_.Progression->GetIdBackGroundSelected());
  LoadSetting();
  if (!ResumeFirstGame || !ResumeFirstGame()) LoadMapFirstPlay();
  OnUpdateGoalDone.Raise(ports_.Goals->CountGoalCompleted());
}

void GameController::LoadMapFirstPlay() {
  const int tier = ports_.Progression->CaculatePlayerTier();
  board_.IsCompletedGame = false;
  LoadGamePlay(LoadDealOfTier(tier, nullptr));
}

// The argument is compared with LevelTier, not with the row's Level number. The empty check has to
// come before the draw, because rows.size() - 1 would wrap around. The result points into the deal
// table and is valid only while that list is unchanged.
const MapData* GameController::GetMapWithTierPlayer(int level) {
  std::vector<const MapData*> rows;
  for (const MapData& row : ports_.Deals->ListMapData()) {
    if (row.LevelTier == level) rows.push_back(&row);
  }
  if (rows.empty()) return nullptr;
  std::uniform_int_distribution<std::size_t> pick(0, rows.size() - 1);
  return rows[pick(random_)];
}

std::optional<DeckData> GameController::LoadMapData(const std::string& fileName) {
  return LoadDealFile(kDealFolder + fileName);
}

std::optional<DeckData> GameController::LoadDealFile(const std::string& path) {
  std::optional<std::string> text = ports_.Texts->ReadText(path);
  if (!text) {
    Log::Error("Deal file " + path + " is missing or unreadable; check the data folder");
    return std::nullopt;
  }
  LevelDataParse parsed = ParseLevelData(*text);
  if (!parsed.level) {
    Log::Error("Deal file " + path + " is not a playable deal: " + parsed.error);
    return std::nullopt;
  }
  tools_.LevelDataTest = *parsed.level;
  return tools_.ParseListNumberToDeckData(parsed.level->ListCard);
}

// For example, 7 reads "Data/RandomDeal/Map_7".
std::optional<DeckData> GameController::LoadMapData(int idMap) { return LoadMapData("Map_" + std::to_string(idMap)); }

std::optional<DeckData> GameController::LoadRow(const MapData& row) {
  // Set before the file is read, so each failed attempt is overwritten by the next and a
  // successful load leaves its own row current.
  board_.CurrentMapData = row;
  Log::Info("Load map: " + row.MapId);
  return LoadMapData(row.MapId);
}

// The row chosen for the tier first, then the tier's other rows in table
// order, then rows of other tiers, and a shuffled deck when no deal file can be read.
DeckData GameController::LoadDealOfTier(int tier, const MapData* failed) {
  const std::vector<MapData>& table = ports_.Deals->ListMapData();
  std::vector<const MapData*> sameTier;
  if (failed == nullptr) {
    if (const MapData* chosen = GetMapWithTierPlayer(tier)) sameTier.push_back(chosen);
  }
  // The randomly chosen row is listed a second time here, and the tried list filters it out. With
  // rows A, B, C and B chosen, the list is B, A, B, C and the files are read in the order B, A, C.
  for (const MapData& row : table) {
    if (row.LevelTier == tier) sameTier.push_back(&row);
  }
  std::vector<std::string> tried;
  if (failed != nullptr) tried.push_back(failed->MapId);
  // Both passes share the tried list, so the second one can be given the whole table without
  // rereading files. It is keyed by MapId, so two rows naming the same file cost one attempt.
  auto tryRows = [&](const std::vector<const MapData*>& rows) -> std::optional<DeckData> {
    for (const MapData* row : rows) {
      if (std::find(tried.begin(), tried.end(), row->MapId) != tried.end()) continue;
      tried.push_back(row->MapId);
      if (std::optional<DeckData> deck = LoadRow(*row)) return deck;
    }
    return std::nullopt;
  };
  // Moving the deck out of the optional avoids the deep copy that returning *deck would make.
  if (std::optional<DeckData> deck = tryRows(sameTier)) return std::move(*deck);
  if (!table.empty()) {
    Log::Error("No deal of tier " + std::to_string(tier) + " can be played; using a deal of another tier");
    std::vector<const MapData*> others;
    for (const MapData& row : table) others.push_back(&row);
    if (std::optional<DeckData> deck = tryRows(others)) return std::move(*deck);
  }
  return FallbackShuffle();
}

DeckData GameController::FallbackShuffle() {
  Log::Error("No deal file could be loaded; dealing a random shuffle instead");
  return tools_.ParseListNumberToDeckData(tools_.GenerateListNumber(random_));
}

// An unknown number falls back to the player's own tier, while a known row with an unusable file
// stays in that row's tier and is not tried again.
DeckData GameController::LoadMapDataWithLevel(int level) {
  const std::vector<MapData>& table = ports_.Deals->ListMapData();
  auto row = std::find_if(table.begin(), table.end(), [level](const MapData& r) { return r.Level == level; });
  if (row == table.end()) {
    Log::Error("The deal table has no deal numbered " + std::to_string(level) + "; dealing one of the player's tier");
    return LoadDealOfTier(ports_.Progression->CaculatePlayerTier(), nullptr);
  }
  if (std::optional<DeckData> deck = LoadRow(*row)) return std::move(*deck);
  const MapData failed = *row;
  return LoadDealOfTier(failed.LevelTier, &failed);
}

// The single way a board reaches the table. Hints, the auto-complete run and the flight count of
// the old board are shut down before the state is renewed, so that nothing left from it acts on
// the new cards. Play opens only when the deal animation reports its end.
void GameController::LoadGamePlay(const DeckData& deck) {
  // The input blocker raised at a win never outlives its board.
  OnBlockPannel.Raise(false);
  StopHintDisplay();
  StopAutoCompleteRun();
  // RequestCheckCompletedGame grants no win while this count is above zero, so a leftover from the
  // replaced board would hold back the new one's win.
  foundationFlights_ = 0;
  ++foundationFlightsBoard_;
  board_.RenewGamePlay();
  ports_.Goals->RenewGoalCounters();
  board_.SetDeskData(deck, true);
  ports_.Screen->RenewGamePlayUI(board_.DeckData, [this] { OnDealAnimationEnded(); });
  ports_.IdleClock->ResetTimeAutoHint();
}

void GameController::OnDealAnimationEnded() {
  ports_.Screen->DisableInput(false);
  SetCanUseItem(true);
  RecheckShowHighlightNextCardToHomeCell(true);
  CompleteLoadSceneMenu();
}

void GameController::LoadGamePlayWithDeck(const DeckData& deck) {
  tools_.ListStepData().clear();
  board_.IsCompletedGame = false;
  board_.CurrentMapData = MapData();
  ports_.Screen->SetGameStarted(false);
  LoadGamePlay(deck);
}

// The gain or loss is booked on CurrentMapData, so this must run before the next deal replaces
// that row. A win does not touch the streak here, because RequestCheckCompletedGame has already
// raised it.
void GameController::LeaveCurrentGame(bool isWin) {
  if (isWin) {
    ports_.Progression->AddGainTierCurrentMap(board_.CurrentMapData);
  } else {
    ports_.Progression->ResetWinStreak();
    ports_.Progression->AddLossTierCurrentMap(board_.CurrentMapData);
  }
}

// A chosen deal (by number or from a file) stops the game on the table at
// once, before the interstitial; the new deal is dealt when the ad closes.
void GameController::LeaveForChosenDeal(bool isWin) {
  RequestHideAllHighlightNextCard();
  ports_.Pool->StopFxWinning();
  IsCanPause = false;
  IsCanHint = false;
  IsCanRedo = false;
  ports_.Screen->DisableInput(true);
  RequestEndCinematic();
  LeaveCurrentGame(isWin);
}

void GameController::SendDealAnalytics(const char* name, bool isWin) {
  ports_.Analytics->LogEvent(name, {{"level_ID", std::to_string(ports_.Progression->GetLevelUser())},
                                    {"finished", isWin ? "true" : "false"}});
}

void GameController::RequestLoadNewDeal(bool isWin) {
  // The whole departure sits inside the callback, so the current game stays as it is until the
  // gate lets the request through.
  RequestShowIntersitialAds([this, isWin] {
    RequestHideAllHighlightNextCard();
    SetCanUseItem(false);
    StopHintDisplay();
    ports_.Pool->StopFxWinning();
    ports_.Screen->DisableInput(true);
    ports_.Screen->SetGameStarted(false);
    RequestEndCinematic();
    LeaveCurrentGame(isWin);
    tools_.ListStepData().clear();
    board_.IsCompletedGame = false;
    LoadMapFirstPlay();
    SendDealAnalytics("new_deal", isWin);
    ports_.Analytics->LogEvent("level_start", {{"level_ID", std::to_string(ports_.Progression->GetLevelUser())},
                                               {"player_tier", std::to_string(ports_.Progression->GetTierPlayer())}});
  });
}

void GameController::RequestReplay(bool isWin) {
  RequestShowIntersitialAds([this, isWin] {
    RequestHideAllHighlightNextCard();
    ports_.Pool->StopFxWinning();
    SetCanUseItem(false);
    ports_.Screen->DisableInput(true);
    ports_.Screen->SetGameStarted(false);
    RequestEndCinematic();
    LeaveCurrentGame(isWin);
    tools_.ListStepData().clear();
    std::optional<DeckData> deck = LoadMapData(board_.CurrentMapData.MapId);
    if (!deck) {
      Log::Warning("Replaying the deal as it was dealt");
      // The backup is copied into deck, so LoadGamePlay does not work from a reference into the
      // board state it is about to renew.
      deck = board_.BackupDeckData;
    }
    board_.IsCompletedGame = false;
    LoadGamePlay(*deck);
    SendDealAnalytics("replay", isWin);
  });
}

bool GameController::RequestLoadGamePlayWithLevel(int level, bool isWin) {
  if (level > kMaxLevel || level <= 0) return false;
  LeaveForChosenDeal(isWin);
  RequestShowIntersitialAds([this, level] {
    tools_.ListStepData().clear();
    DeckData deck = LoadMapDataWithLevel(level);
    board_.IsCompletedGame = false;
    ports_.Screen->SetGameStarted(false);
    LoadGamePlay(deck);
  });
  return true;
}

bool GameController::RequestLoadGamePlayWithFile(const std::string& dealPath, bool isWin) {
  // Read first: a deal that cannot be played leaves the current game as it is.
  std::optional<DeckData> deck = LoadDealFile(dealPath);
  if (!deck) return false;
  LeaveForChosenDeal(isWin);
  const std::string name = dealPath.substr(dealPath.find_last_of('/') + 1);
  RequestShowIntersitialAds([this, dealt = std::move(*deck), name] {
    tools_.ListStepData().clear();
    // No table row: the deal belongs to no tier and moves no tier score.
    board_.CurrentMapData = MapData();
    board_.CurrentMapData.MapId = name;
    board_.IsCompletedGame = false;
    ports_.Screen->SetGameStarted(false);
    LoadGamePlay(dealt);
  });
  return true;
}

// Both limits must be met: 10 seconds with 9 moves runs the callback at once, while 10 seconds
// with 10 moves hands it to the ads port, which then decides when it runs.
void GameController::RequestShowIntersitialAds(Action callback) {
  if (ports_.Screen->TimePlaying() >= kGateMinSeconds && board_.MyResult.Moves > kGateMinMoves) {
    ports_.Ads->RequestShowIntersitialAds(std::move(callback));
  } else {
    callback();
  }
}

void GameController::LoadMapWithTools(int idMapNormal) {
  // The file is loaded and checked before anything on the board changes, so a failure can simply
  // return.
  std::optional<DeckData> deck = LoadMapData(idMapNormal);
  if (!deck) {
    Log::Error("Map_" + std::to_string(idMapNormal) + " cannot be played; the board is left as it was");
    return;
  }
  LoadGamePlay(*deck);
}

}  // namespace freecell
