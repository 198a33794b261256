// Goals: the held set, judging at a win, claiming and replacing.
#include <algorithm>
#include <set>
#include <sstream>

#include "base/Log.h"
#include "config/ConfigManager.h"
#include "model/GameModel.h"

namespace freecell {
namespace {

bool Holds(const std::vector<GoalPickup>& held, std::int32_t id) {
  return std::any_of(held.begin(), held.end(), [&](const GoalPickup& g) { return g.Id == id; });
}

// Table rows whose id no held goal has, one per id (the first row of an id
// is the one looked up everywhere).
std::vector<std::size_t> FreeRows(const std::vector<GoalData>& table, const std::vector<GoalPickup>& held) {
  // Collects row indexes, not ids. With table ids 4, 7, 4, 9 and goal 7 held, the result is 0 and
  // 3: row 1 is held and row 2 repeats id 4.
  std::vector<std::size_t> rows;
  std::set<std::int32_t> seen;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!Holds(held, table[i].Id) && seen.insert(table[i].Id).second) rows.push_back(i);
  }
  return rows;
}

// Stream formatting drops trailing zeros, so 90 is logged as "90" where std::to_string would give
// "90.000000".
std::string PlainNumber(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// A profile without a list gets an empty one here, so callers can add to the result directly. The
// const methods cannot do this and test the optional themselves.
std::vector<GoalPickup>& GameModel::ListGoalPickup() {
  auto& held = Profile().ListGoalPickup;
  if (!held) held.emplace();
  return *held;
}

std::optional<GoalPickup> GameModel::GetRandomGoal() {
  // Drawing until an id is free would never end on a table without one, so
  // the draw is made among the free ids. With a table of distinct ids this is
  // the same uniform choice as drawing again on a held id.
  const auto& table = Config().GoalConfig.ListGoal;
  const auto rows = FreeRows(table, ListGoalPickup());
  if (rows.empty()) return std::nullopt;
  // The draw picks a position in rows, which then gives the table row. The size is passed as the
  // upper bound, so this relies on Range leaving that bound out: with 3 free rows the draw must be
  // 0, 1 or 2.
  const GoalData& row = table[rows[static_cast<std::size_t>(Random().Range(0, static_cast<std::int32_t>(rows.size())))]];
  return GoalPickup{row.Id, StatusGoal::DOING, row};
}

// Tops the held set up to MaxGoalCanPick. Goals already held keep their place and status, and a
// set that is already larger is not cut down.
std::vector<GoalPickup>& GameModel::InitGoalPickup() {
  auto& held = ListGoalPickup();
  // A negative maximum counts as 0; cast to size_t unchanged, it would become a huge target.
  const auto wanted = static_cast<std::size_t>(std::max(Config().GoalConfig.MaxGoalCanPick, 0));
  while (held.size() < wanted) {
    // Each draw sees the goals pushed before it, which keeps the ids distinct.
    auto goal = GetRandomGoal();
    if (!goal) {
      Log::Warning("The goal table has too few distinct goals: holding " + std::to_string(held.size()) + " of " +
                   std::to_string(wanted));
      // Nothing changes between tries once no id is free, so going on would loop forever.
      break;
    }
    held.push_back(std::move(*goal));
  }
  return held;
}

void GameModel::RenewGoalPickup() {
  // Clearing first frees every id, so a goal held until now can be drawn again.
  ListGoalPickup().clear();
  InitGoalPickup();
}

// Replaces the held list instead of extending it. Every goal starts again at DOING, and an id
// given twice is held twice.
void GameModel::AddGoalPickup(const std::vector<std::int32_t>& listGoalId) {
  std::vector<GoalPickup> held;
  for (std::int32_t id : listGoalId) held.emplace_back(id, StatusGoal::DOING, Config().GoalConfig.GetGoalWithId(id));
  Profile().ListGoalPickup = std::move(held);
}

void GameModel::RemoveCompleteGoal() {
  auto& held = ListGoalPickup();
  held.erase(std::remove_if(held.begin(), held.end(), [](const GoalPickup& g) { return g.IsDone(); }), held.end());
}

int GameModel::CountGoalCompleted() const {
  const auto& held = Profile().ListGoalPickup;
  if (!held) return 0;
  return static_cast<std::int32_t>(std::count_if(held->begin(), held->end(), [](const GoalPickup& g) { return g.IsDone(); }));
}

// Only ever moves a goal to DONE; a goal finished in an earlier win stays so even if this game
// misses its limit.
void GameModel::CheckGoal(GoalPickup& goal) const {
  if (!goal.Data) return;
  const GoalData& data = *goal.Data;
  const float limit = data.Progress.ProgressRequire;
  float counter = 0.0f;
  switch (data.Type) {
    case TypeGoal::WIN_GAME_SECOND:
      counter = GoalFollowGame.TimePlayed;
      Log::Info("Time play: " + PlainNumber(counter) + "___" + PlainNumber(limit));
      break;
    case TypeGoal::WIN_GAME_MOVES: counter = GoalFollowGame.Moves; break;
    case TypeGoal::USE_UNDO_LESS: counter = GoalFollowGame.TimeUndoUsed; break;
    case TypeGoal::USE_LIMIT_FREECELL: counter = GoalFollowGame.FreeCellUsed; break;
    case TypeGoal::USE_HINT_LESS: counter = GoalFollowGame.TimeHintUsed; break;
    default: return;
  }
  // Each counter is an upper limit, and meeting it exactly is enough: with a limit of 90, a time
  // of 90 passes and 90.5 does not. Counters start at 0, so a game just begun would already pass,
  // which is why the judging waits for the win.
  if (counter <= limit) goal.SetStatusGoal(StatusGoal::DONE);
}

int GameModel::CheckGoalWhenWinGame() {
  for (GoalPickup& goal : ListGoalPickup()) CheckGoal(goal);
  // Includes goals finished in earlier wins that are still held, not just those this win
  // completed.
  return CountGoalCompleted();
}

std::optional<GameModel::Claim> GameModel::ClaimGoal(std::int32_t idGoal) {
  auto& held = ListGoalPickup();
  const auto it = std::find_if(held.begin(), held.end(), [&](const GoalPickup& g) { return g.Id == idGoal; });
  if (it == held.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator.
  Claim claim{*it, std::nullopt};
  held.erase(it);
  // Drawn after the erase, so the claimed id is free again and can come back as its own
  // replacement. The new goal goes to the end of the list, and the later goals move up one place.
  claim.Replacement = GetRandomGoal();
  if (claim.Replacement) {
    held.push_back(*claim.Replacement);
  } else {
    Log::Warning("No goal left to replace claimed goal " + std::to_string(idGoal));
  }
  return claim;
}

void GameModel::IncreaseGoalCounter(GoalCounter counter) {
  switch (counter) {
    case GoalCounter::Moves: GoalFollowGame.IncreaseMove(1); break;
    case GoalCounter::FreeCellUsed: GoalFollowGame.IncreaseFreecellUsed(1); break;
    case GoalCounter::TimeUndoUsed: GoalFollowGame.IncreaseTimeUndo(1); break;
    case GoalCounter::TimeHintUsed: GoalFollowGame.IncreaseTimeHint(1); break;
  }
}

float GameModel::GetGoalCounter(GoalCounter counter) const {
  switch (counter) {
    case GoalCounter::Moves: return GoalFollowGame.Moves;
    case GoalCounter::FreeCellUsed: return GoalFollowGame.FreeCellUsed;
    case GoalCounter::TimeUndoUsed: return GoalFollowGame.TimeUndoUsed;
    case GoalCounter::TimeHintUsed: return GoalFollowGame.TimeHintUsed;
  }
  // Reached only with a value outside the four cases above.
  return 0.0f;
}

// Reports the status as last judged, so CheckGoalWhenWinGame has to run first for this game's
// result to show.
std::vector<GoalOutcome> GameModel::ListGoalOutcome() const {
  std::vector<GoalOutcome> outcomes;
  if (const auto& held = Profile().ListGoalPickup) {
    for (const GoalPickup& goal : *held) outcomes.push_back({goal.Id, goal.IsDone()});
  }
  return outcomes;
}

}  // namespace freecell
