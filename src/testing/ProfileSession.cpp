/*
 * Loads a profile, joins it to a headless game and reports it as JSON. The constructor builds the
 * model on the tables and preferences, then the binding on the model; the game is built from the
 * binding's ports, so it can only be joined afterwards, in Attach. Quit and State then work on
 * that same model.
 */
#include "testing/ProfileSession.h"

#include "base/Log.h"
#include "config/GoalConfigManager.h"

namespace freecell {
namespace {

const char* StatusName(StatusGoal status) {
  switch (status) {
    case StatusGoal::NOT_AVAIABLE: return "NOT_AVAIABLE";
    case StatusGoal::AVAIABLE: return "AVAIABLE";
    case StatusGoal::DOING: return "DOING";
    case StatusGoal::DONE: return "DONE";
    case StatusGoal::CLAIMED: return "CLAIMED";
    case StatusGoal::OUT_TIME: return "OUT_TIME";
  }
  return "";
}

}  // namespace

ProfileSession::ProfileSession(const ProfileSessionOptions& options)
    : config_(LoadTablesFrom(options.TablesFolder, options.Tables)), preferences_(options.DataFolder) {
  // The recording store starts out reachable, so it is switched off here before the binding can
  // use it.
  online_.Reachable = false;
  model_ = std::make_unique<GameModel>(
      ModelContext{*config_, preferences_, options.DataFolder.string(), dates_, random_, nullptr});
  binding_ = std::make_unique<ProfileBinding>(*model_, options.Online ? *options.Online : online_);
  model_->IdUser = options.DeviceId;
  const bool isNew = model_->LoadProfileData();
  Log::Info(std::string("Profile loaded from ") + options.DataFolder.string() + (isNew ? " (new player)" : ""));
}

ProfileSession::~ProfileSession() = default;

void ProfileSession::Attach(HeadlessGame& game, const std::string& onlineText) {
  // This must come first: the progression controller used below is valid only once the binding is
  // attached. Analytics also wait until now, since the game that provides them is built after the
  // model.
  binding_->Attach(game);
  model_->SetAnalytics(&game.Services());
  binding_->Progression().RequestParseProfileData(onlineText, nullptr);
}

bool ProfileSession::Quit() {
  // Closing first lets the rank points of a result still open go into the save.
  binding_->CloseResult();
  return model_->OnApplicationQuit();
}

nlohmann::ordered_json ProfileSession::State() const {
  const GameModel& m = *model_;
  const MineRankData rank = m.MineRank();
  nlohmann::ordered_json tiers = nlohmann::ordered_json::array();
  // A profile without this list gives an empty array, not null; the goals below do the same.
  if (const auto& list = m.Profile().ListTierData) {
    for (const TierData& t : *list) tiers.push_back(t.Score);
  }
  nlohmann::ordered_json goals = nlohmann::ordered_json::array();
  if (const auto& held = m.Profile().ListGoalPickup) {
    for (const GoalPickup& g : *held) {
      goals.push_back({{"id", g.Id},
                       {"status", StatusName(g.Status)},
                       {"text", g.Data ? GoalConfigManager::GetDescriptionGoal(*g.Data) : std::string()}});
    }
  }
  return {{"level", m.LevelUser},
          {"exp", m.ExpUser},
          {"rank", {{"id", rank.Rank.Id}, {"title", rank.Rank.Title}, {"progress", rank.CurrentProgress},
                    {"require", rank.Rank.ScoreRequire}}},
          {"tier", m.TierPlayer},
          {"tierScores", std::move(tiers)},
          {"winStreak", m.Profile().WinStreak},
          {"goals", std::move(goals)}};
}

}  // namespace freecell
