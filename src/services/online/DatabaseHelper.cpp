/*
 * Signs the player in, then keeps the profile text under "up/" and the leaderboard scores under
 * "bs/" in the hosted database. LoginAnonymous sets IsDoneAuth and IsAuthSuccess, and the profile
 * reads, the leaderboard load and the token requests wait for the first of these flags. WaitUntil
 * links the stages by checking once a frame, and the last stage sends its request through
 * database_. Loaded scores go into loadedLeaderboard, are sorted and turned into rows, and the
 * rows are handed to the model.
 */
#include "services/online/DatabaseHelper.h"

#include <chrono>
#include <limits>

#include "base/Log.h"
#include "model/GameModel.h"
#include "services/online/PlainName.h"

namespace freecell::services {
namespace {

using Json = nlohmann::ordered_json;

DatabaseHelper* instance = nullptr;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Player ids become path keys: nothing but [A-Za-z0-9_-], 1 to 128 long.
bool IsKey(const std::string& id) {
  if (id.empty() || id.size() > 128) return false;
  for (char c : id) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) {
      return false;
    }
  }
  return true;
}

// "sc" as the hosted database may hold it: a number, or a number in text.
std::int32_t ScoreOf(const Json& record) {
  const auto sc = record.find("sc");
  if (sc == record.end()) return 0;
  if (sc->is_number_integer()) {
    const auto value = sc->get<std::int64_t>();
    return value < 0 || value > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(value);
  }
  if (sc->is_string()) {
    try {
      std::size_t used = 0;
      const long value = std::stol(sc->get<std::string>(), &used);
      // The whole text has to be the number: "120" gives 120, while "12a" stops after 2 of 3
      // characters and ends as 0. Text that stol cannot read, or that overflows long, throws and
      // ends as 0 too.
      if (used == sc->get<std::string>().size() && value >= 0 && value <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(value);
      }
    } catch (const std::exception&) {
    }
  }
  return 0;
}

std::string TextOf(const Json& record, const char* member) {
  const auto it = record.find(member);
  if (it == record.end()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

// Members are initialised in declaration order, and firebaseHelper comes before setup_, so it
// reads the parameter while that is still whole. Later members must use setup_, because the
// parameter has been moved from by then. The scheduler must not be null, since it is dereferenced
// here.
DatabaseHelper::DatabaseHelper(GameModel& model, Setup setup)
    : firebaseHelper(setup.Settings, *setup.Scheduler),
      model_(model),
      setup_(std::move(setup)),
      http_(HttpTimeouts{setup_.Settings.ConnectTimeoutMs, setup_.Settings.TotalTimeoutMs}, setup_.Post),
      auth_(http_, setup_.Settings, OnlineAccountFile(setup_.PrivateFolder),
            setup_.Clock ? setup_.Clock : AnonymousAuth::Clock(SteadySeconds)),
      database_(http_, auth_, setup_.Settings.DbBase) {
  if (instance != nullptr) Log::Warning("A second DatabaseHelper was made; the newest answers to Instance()");
  instance = this;
}

DatabaseHelper::~DatabaseHelper() {
  // An older helper that goes away must not unregister a newer one.
  if (instance == this) instance = nullptr;
}

DatabaseHelper* DatabaseHelper::Instance() { return instance; }

void DatabaseHelper::WaitUntil(std::function<bool()> condition, std::function<void()> then) {
  if (condition()) {
    then();
    return;
  }
  // The guard ends the polling once this object is gone. A condition that stays false is checked
  // again each frame, without limit.
  setup_.Scheduler->NextFrame(guard_.Wrap([this, condition, then] { WaitUntil(condition, then); }));
}

void DatabaseHelper::FreshIdToken(AnonymousAuth::TokenUse use) {
  WaitUntil([this] { return IsDoneAuth; }, [this, use = std::move(use)] {
    if (!IsAuthSuccess) {
      use("");
      return;
    }
    auth_.FreshToken(use);
  });
}

LeaderboardView::Player DatabaseHelper::Player() const {
  return {model_.IdUser, PlainName(model_.UserName), model_.ScoreLeaderboard};
}

bool DatabaseHelper::IsNetworkReachable() const {
  if (setup_.Settings.IsLoopback()) return true;
  return setup_.DeviceReachable ? setup_.DeviceReachable() : true;
}

// ---- Sign-in and the profile -------------------------------------------------------

void DatabaseHelper::LoginAnonymous(const std::string& id, ProfileCallback callBack) {
  WaitUntil([this] { return firebaseHelper.doneInit; }, [this, id, callBack] {
    if (!firebaseHelper.firebaseReady) return;
    auth_.SignIn(guard_.Wrap([this, id, callBack](bool success) {
      // Set before the success check, so a failed sign-in also releases those waiting on it; they
      // tell the two cases apart by IsAuthSuccess.
      IsDoneAuth = true;
      if (!success) return;  // logged by the sign-in; no callback
      Log::Info("User signed in successfully:  (" + auth_.LocalId() + ")");
      IsAuthSuccess = true;
      ReadProfile(id, callBack);
    }));
  });
}

void DatabaseHelper::ReadProfile(const std::string& id, ProfileCallback callBack) {
  WaitUntil([this] { return IsDoneAuth; }, [this, id, callBack] {
    if (!IsKey(id)) {
      Log::Error("The player id \"" + id + "\" cannot name an online record");
      callBack(false, "");
      return;
    }
    database_.Get("up/" + id, "", [callBack](const DatabaseAnswer& answer) {
      if (!answer.Ok) {
        Log::Warning("Profile read failed: " + answer.Error);
        callBack(false, "");
      } else if (!answer.Value.is_object() || answer.Value.empty()) {
        // The read worked but nothing is stored: true with an empty text, unlike the false of a
        // failed read.
        callBack(true, "");
      } else {
        const auto data = answer.Value.find("data");
        callBack(true, data != answer.Value.end() && data->is_string() ? data->get<std::string>() : "");
      }
    });
  });
}

void DatabaseHelper::LoaduserProfile(const std::string& id, ProfileCallback callBack) {
  // The read and the time-out race; whichever ends first answers, once.
  auto answered = std::make_shared<bool>(false);
  auto once = [answered, callBack](bool isSuccess, const std::string& text) {
    if (*answered) return;
    *answered = true;
    callBack(isSuccess, text);
  };
  ReadProfile(id, once);
  // The five seconds include any wait for the sign-in inside ReadProfile. The flag is shared by
  // both copies of the lambda, so an answer arriving after the time-out is dropped.
  setup_.Scheduler->After(kProfileReadSeconds, guard_.Wrap([once] { once(false, ""); }));
}

void DatabaseHelper::PostUserProfile(const std::string& id, const std::string& cryptoData) {
  // Counted before the frame's delay, so a quit in between already sees the post as pending. Each
  // way out of the posted call must take it off exactly once.
  ++profilePosts_;
  setup_.Scheduler->NextFrame(guard_.Wrap([this, id, cryptoData] {
    auto dropped = [this] { --profilePosts_; };
    if (!IsAuthSuccess) return dropped();
    // A push of nothing would wipe the online copy the next start-up merges from.
    if (cryptoData.empty() || !Json::parse(cryptoData, nullptr, false).is_object()) {
      // The parse is told not to throw; broken text yields a discarded value, which is not an
      // object and so ends here, as an array or a bare number does.
      Log::Warning("The profile text is empty or not a JSON object; the online copy is kept");
      return dropped();
    }
    if (!IsKey(id)) {
      Log::Error("The player id \"" + id + "\" cannot name an online record");
      return dropped();
    }
    database_.Update(Json{{"up/" + id, userProfileData{cryptoData}.ToDictionary()}},
                     [this](const DatabaseAnswer& answer) {
                       --profilePosts_;
                       if (!answer.Ok) Log::Warning("Profile post failed: " + answer.Error);
                     });
  }));
}

// ---- The leaderboard ---------------------------------------------------------------

void DatabaseHelper::LoadBestScore(std::function<void()> onCompleted) {
  loadedLeaderboard.bestScore.clear();
  WaitUntil([this] { return firebaseHelper.doneInit; }, [this, onCompleted] {
    if (!firebaseHelper.firebaseReady) return;
    Log::Info("Done init to load");
    if (!IsNetworkReachable()) {
      IsFetchedScoreDone = false;
      if (onCompleted) onCompleted();
      return;
    }
    WaitUntil([this] { return IsDoneAuth; }, [this, onCompleted] {
      database_.Get("bs", "orderBy=%22sc%22&limitToLast=10", [this, onCompleted](const DatabaseAnswer& answer) {
        // Null is accepted as an empty board, so it counts as a successful load with no entries.
        if (!answer.Ok || !(answer.Value.is_object() || answer.Value.is_null())) {
          Log::Error("load leaderboard error " + (answer.Ok ? std::string("the answer is not a list") : answer.Error));
          IsFetchedScoreDone = false;
        } else {
          // Cleared again because UpdateLeaderboard may have merged a score while the request was
          // under way; the player could otherwise be listed twice.
          loadedLeaderboard.bestScore.clear();
          if (answer.Value.is_object()) {
            for (const auto& [key, record] : answer.Value.items()) {
              if (!record.is_object()) continue;
              // The record's key is the player id and "uid" holds the name: {"p7": {"sc": "120",
              // "uid": "Ann"}} becomes name Ann, id p7, score 120.
              loadedLeaderboard.bestScore.push_back({PlainName(TextOf(record, "uid")), key, ScoreOf(record)});
            }
          }
          LeaderboardView::SortBestFirst(loadedLeaderboard.bestScore);
          RequestReloadDataLeaderBoard();
          IsFetchedScoreDone = true;
          Log::Info("Best core load completed of firebase");
        }
        if (onCompleted) onCompleted();
      });
    });
  });
}

void DatabaseHelper::UpdateLeaderboard(std::int32_t score, std::int32_t mapID) {
  // Compared at the time of the call, before any waiting, so a score from another board never
  // reaches the loaded list.
  if (mapID != loadedLeaderboard.mapID) return;
  WaitUntil([this] { return firebaseHelper.doneInit; }, [this, score] {
    if (!firebaseHelper.firebaseReady) return;
    const LeaderboardView::Player player = Player();
    // MergeScore changes the loaded list itself and reports whether the score must go online; the
    // rows are rebuilt in either case.
    if (LeaderboardView::MergeScore(loadedLeaderboard.bestScore, player, score)) {
      PushScoreLeaderBoard(score, player.UserName, player.IdUser);
    }
    RequestReloadDataLeaderBoard();
  });
}

void DatabaseHelper::PushScoreLeaderBoard(std::int32_t score, const std::string& uName, const std::string& userID) {
  if (!IsAuthSuccess) {
    Log::Warning("post error not signed in; the score stays on this device");
    return;
  }
  if (!IsKey(userID)) {
    Log::Error("post error the player id \"" + userID + "\" cannot name an online record");
    return;
  }
  const scoreData record{score, PlainName(uName)};
  database_.Update(Json{{"bs/" + userID, record.ToDictionary()}}, [](const DatabaseAnswer& answer) {
    if (!answer.Ok) Log::Error("post error " + answer.Error);
  });
}

std::vector<LeaderboardData> DatabaseHelper::GetViewLeaderboardData() {
  // Rows may raise the player's own entry in the loaded list, so this call can change
  // loadedLeaderboard.
  return LeaderboardView::Rows(loadedLeaderboard.bestScore, Player());
}

void DatabaseHelper::RequestReloadDataLeaderBoard() { model_.ListLeaderboardData = GetViewLeaderboardData(); }

}  // namespace freecell::services
