/*
 * Drives the online client from a program without a frame loop. The client hands calls over
 * through queue_ and times its waits on scheduler_, and neither moves unless RunUntil pumps them.
 * SignIn, LoadBestScore and Settle each start or await work and then pump until it ends or the
 * time limit passes. Connect must come before these, as they use client_ unchecked.
 */
#include "CliOnline.h"

#include <chrono>

#include "base/Log.h"
#include "model/GameModel.h"
#include "services/online/DatabaseHelper.h"
#include "services/online/PlainName.h"

namespace freecell {

CliOnline::CliOnline(std::filesystem::path privateFolder, services::OnlineSettings settings)
    : privateFolder_(std::move(privateFolder)), settings_(std::move(settings)) {}

CliOnline::~CliOnline() = default;

void CliOnline::Connect(GameModel& model) {
  model_ = &model;
  // Filled in before the client is made; a name the player already has is kept.
  if (model.UserName.empty()) model.UserName = services::DefaultName(model.IdUser);
  services::DatabaseHelper::Setup setup;
  setup.Settings = settings_;
  setup.PrivateFolder = privateFolder_;
  setup.Scheduler = &scheduler_;
  // The client keeps pointers into this object; client_ is the last member, so it is destroyed
  // before the queue and the scheduler.
  setup.Post = [this](std::function<void()> call) { queue_.Post(std::move(call)); };
  client_ = std::make_unique<services::DatabaseHelper>(model, std::move(setup));
}

// The limit is real time, while the client's clock moves one frame per pass. With time-outs of
// 5000 and 10000 ms, the loop gives up after 17 seconds.
template <typename Done>
void CliOnline::RunUntil(Done done) {
  // The longest a call may take, and the client's own waits around it.
  const auto giveUp = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(settings_.ConnectTimeoutMs + settings_.TotalTimeoutMs + 2000);
  while (!done() && std::chrono::steady_clock::now() < giveUp) {
    queue_.Drain();
    scheduler_.Advance(ManualScheduler::kFrameSeconds);
    // Game time runs on at once while nothing is on the wire.
    if (client_->InFlight() > 0) queue_.WaitForPost(std::chrono::milliseconds(5));
  }
  // Takes in what was posted after the last pass of the loop.
  queue_.Drain();
}

void CliOnline::Settle() {
  // Without this frame, a call still waiting in the scheduler would not count as in flight, and
  // RunUntil would return before it was sent.
  scheduler_.Advance(ManualScheduler::kFrameSeconds);  // calls that wait a frame go out
  RunUntil([this] { return client_->InFlight() == 0; });
}

std::optional<std::string> CliOnline::SignIn() {
  std::optional<std::string> text;
  bool answered = false;
  client_->LoginAnonymous(model_->IdUser, [&](bool isSuccess, const std::string& online) {
    answered = true;
    // Success with an empty text means there is no online profile, which differs from nullopt,
    // where no answer came.
    if (isSuccess) text = online;
  });
  RunUntil([&] {
    // Ends the wait early when start-up or sign-in has finished without success, since the
    // callback may then not come.
    const bool gaveUp = (client_->firebaseHelper.doneInit && !client_->firebaseHelper.firebaseReady) ||
                        (client_->IsDoneAuth && !client_->IsAuthSuccess);
    return answered || gaveUp;
  });
  if (!text) Log::Warning("The online services did not answer; playing on the local profile");
  return text;
}

void CliOnline::LoadBestScore() {
  bool loaded = false;
  client_->LoadBestScore([&] { loaded = true; });
  // A failed start-up also ends the wait, so an offline run does not sit out the whole limit.
  RunUntil([&] { return loaded || (client_->firebaseHelper.doneInit && !client_->firebaseHelper.firebaseReady); });
}

void CliOnline::AfterRequest() { Settle(); }

nlohmann::ordered_json CliOnline::Leaderboard() const {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const LeaderboardData& row : model_->ListLeaderboardData) {
    rows.push_back({{"rank", row.Rank}, {"name", row.Name}, {"score", row.Score}, {"mine", row.IsMine}});
  }
  return rows;
}

void CliOnline::Finish() { Settle(); }

// False until Connect has made the client. The profile is opened with this store before that, so
// the calls below also do nothing until then.
bool CliOnline::IsNetworkReachable() const { return client_ && client_->IsNetworkReachable(); }

void CliOnline::PostUserProfile(const std::string& idUser, const std::string& profileJson) {
  if (client_) client_->PostUserProfile(idUser, profileJson);
}

void CliOnline::UpdateLeaderboard(std::int32_t score, std::int32_t mapID) {
  if (client_) client_->UpdateLeaderboard(score, mapID);
}

}  // namespace freecell
