// Analytics through a real server on loopback: the whole event catalogue
// with its parameters in order, the queue kept on disk across a restart
// while the server is down, back-off on one retry chain, the toggle that
// stops everything, and the queue's bound.
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "services/analytics/AnalyticsConsent.h"
#include "services/analytics/TrackingLog.h"
#include "testing/HeadlessServices.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"

namespace freecell::services::testing {
namespace {

using Json = nlohmann::ordered_json;

// Every event the game sends, with parameters as the game fills them in.
const std::vector<std::pair<std::string, AnalyticsParams>>& Catalogue() {
  // Built on the first call and kept for the whole run, so callers may hold the reference and
  // index into it. "goal" appears twice with different parameters, so a name alone does not
  // identify an entry.
  static const std::vector<std::pair<std::string, AnalyticsParams>> events = {
      {"new_deal", {{"level_ID", "4"}, {"finished", "true"}}},
      {"level_start", {{"level_ID", "4"}, {"player_tier", "2"}}},
      {"replay", {{"level_ID", "4"}, {"finished", "false"}}},
      {"end_level", {{"level_ID", "4"}, {"time", "95.5"}, {"move", "88"}, {"undo", "3"}, {"hint", "1"}}},
      {"goal", {{"status", "Finish"}}},
      {"goal", {{"status", "Unfinished_12"}}},
      {"rank_up", {{"rank", "Silver"}}},
      {"settings",
       {{"sound", "On"}, {"card_highlight", "Off"}, {"empty_highlight", "On"}, {"auto_hint", "Off"},
        {"orientation", "Potrait"}, {"fc_location", "Right"}, {"card", "3"}, {"background", "7"}}},
      {"how_to_play", {}},
      {"no_rate", {{"counter", "1"}}},
      {"rate_now", {{"counter", "2"}}},
      {"af_ad_view", {}},
      {"ad_watched", {}},
  };
  return events;
}

// A file that does not exist gives an empty list, the same as an empty file; tests that care about
// the difference check for existence themselves.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TrackingLogTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // Results are posted to queue_ and so run on the test's own thread, when Frame drains it. A
    // test that runs no frames sees no answer.
    http_ = std::make_unique<HttpClient>(HttpTimeouts{kConnectMs, kTotalMs},
                                         [this](std::function<void()> call) { queue_.Post(std::move(call)); });
  }
  void TearDown() override {
    // The service holds a raw pointer to http_, so it has to go first.
    tracking_.reset();
    http_.reset();
  }

  // The service as the game makes it, on the player's folder, with `client`'s account.
  TrackingLog& MakeTracking(DatabaseHelper& client, bool enabled = true) {
    TrackingLog::Setup setup;
    // Every service made in a test shares this folder, which is how a second one finds the queue
    // the first left behind.
    setup.PrivateFolder = world_.Folder.Path();
    setup.AppId = "freecell.test";
    setup.Enabled = enabled;
    setup.Now = [] { return std::int64_t{1'800'000'000}; };
    setup.Http = http_.get();
    setup.Scheduler = &scheduler_;
    setup.Server.EventsUrl = server_->Base() + "/v1/events";
    setup.Server.FreshToken = [&client](auto use) { client.FreshIdToken(use); };
    setup.Server.RefreshToken = [&client](auto use) { client.RefreshIdToken(use); };
    // The new service is constructed before the assignment destroys the old one. Tests that act
    // out a restart therefore reset tracking_ first, or two services would work on the same queue
    // file at once.
    tracking_ = std::make_unique<TrackingLog>(std::move(setup));
    return *tracking_;
  }

  // Waits for both conditions: an empty queue and a sender at rest. It gives up with false after
  // RunUntil's 20 s of real time.
  bool Delivered() {
    return RunUntil([&] { return tracking_->Queue()->Empty() && !tracking_->Server()->IsSending(); });
  }
  std::vector<server::SqlRow> Stored() {
    return server_->Inspect()->Query("SELECT name, params FROM events ORDER BY name, params");
  }
  // COUNT gives exactly one row, and never NULL, so taking the first value without a check is
  // fine. It arrives as text and is converted here.
  std::int64_t StoredCount() { return std::stoll(server_->Inspect()->Query("SELECT COUNT(*) FROM events")[0][0].value()); }

  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<TrackingLog> tracking_;
};

TEST_P(TrackingLogTest, EveryCatalogueEventReachesBothSinksWithItsParametersInOrder) {
  auto client = MakeClient();
  SignIn(*client, "device0001");
  TrackingLog& tracking = MakeTracking(*client);
  tracking.Start();
  for (const auto& [name, params] : Catalogue()) {
    // SendEvent takes keys and values in one alternating list, so {"status", "Finish"} becomes two
    // strings and an event without parameters an empty list.
    std::vector<std::string> flat;
    for (const auto& [key, value] : params) {
      flat.push_back(key);
      flat.push_back(value);
    }
    tracking.SendEvent(name, flat);
  }
  ASSERT_TRUE(Delivered());

  // The server: every event once, under this account, its pairs in order.
  ASSERT_EQ(StoredCount(), static_cast<std::int64_t>(Catalogue().size()));
  // Multisets, because the rows come back sorted by name instead of in sending order, and because
  // repeated entries have to count: a plain set would hide an event stored twice.
  std::multiset<std::pair<std::string, std::string>> expected, stored;
  for (const auto& [name, params] : Catalogue()) {
    Json pairs = Json::array();
    // The expected form is an array of pairs, such as [["status","Finish"]], so a change in the
    // order of parameters makes the comparison fail.
    for (const auto& [key, value] : params) pairs.push_back(Json::array({key, value}));
    expected.emplace(name, pairs.dump());
  }
  // Parsing and dumping again evens out white space, so the comparison does not depend on how a
  // database engine prints the stored text.
  for (const server::SqlRow& row : Stored()) stored.emplace(*row[0], Json::parse(*row[1]).dump());
  EXPECT_EQ(stored, expected);

  // The attribution file: one line per event, in the order sent.
  const std::vector<std::string> lines = ReadLines(tracking.Attribution().Path());
  // Guards the loop, which indexes the catalogue by line number.
  ASSERT_EQ(lines.size(), Catalogue().size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Json is the ordered kind here, so the keys come out as written in the file. The default
    // nlohmann type would sort them and hide a wrong order.
    const Json line = Json::parse(lines[i]);
    EXPECT_EQ(line["event"], Catalogue()[i].first);
    EXPECT_EQ(line["app_id"], "freecell.test");
    std::vector<std::string> keys;
    for (const auto& [key, value] : line["params"].items()) keys.push_back(key);
    std::vector<std::string> want;
    for (const auto& [key, value] : Catalogue()[i].second) want.push_back(key);
    EXPECT_EQ(keys, want) << Catalogue()[i].first;
  }
  // An exact comparison: the owner may read and write, and nobody else has any access.
  EXPECT_EQ(std::filesystem::status(tracking.Attribution().Path()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_P(TrackingLogTest, TheQueueSurvivesARestartWhileTheServerIsDownAndBacksOff) {
  auto client = MakeClient();
  SignIn(*client, "device0001");
  // Stopped only after the sign-in, which needs the server. From here on every attempt to send
  // fails.
  server_->Stop();
  {
    LogCapture log;
    TrackingLog& tracking = MakeTracking(*client);
    tracking.Start();
    tracking.SendEvent("new_deal", {"level_ID", "1", "finished", "false"});
    tracking.SendEvent("level_start", {"level_ID", "1", "player_tier", "0"});
    ASSERT_TRUE(RunUntil([&] { return tracking.Server()->IsWaitingToRetry(); }));
    EXPECT_EQ(tracking.Server()->FailuresInARow(), 1);
    // More events while a retry waits start no second chain.
    tracking.SendEvent("replay", {"level_ID", "1", "finished", "false"});
    EXPECT_FALSE(tracking.Server()->IsSending());
    const struct {
      double wait;
      int failures;
      float next;
    } steps[] = {{4.9, 1, 10}, {0.2, 2, 20}, {10.0, 3, 40}};
    for (const auto& step : steps) {
      scheduler_.Advance(step.wait);
      // Returns at once when no retry has started, as in the first step; otherwise it runs frames
      // until the attempt has failed.
      ASSERT_TRUE(RunUntil([&] { return !tracking.Server()->IsSending(); }));
      EXPECT_EQ(tracking.Server()->FailuresInARow(), step.failures) << "after " << scheduler_.Now() << " s";
      EXPECT_FLOAT_EQ(tracking.Server()->NextRetrySeconds(), step.next);
    }
    // A failed attempt removes nothing, so all three events are still queued, including the one
    // added during the wait.
    EXPECT_EQ(tracking.Queue()->Size(), 3u);
    EXPECT_TRUE(log.Contains("events not sent"));
  }
  tracking_.reset();  // the game quits

  server_->Restart();
  TrackingLog& again = MakeTracking(*client);
  // Checked before Start: the constructor alone reads the queue back from disk.
  EXPECT_EQ(again.Queue()->Size(), 3u) << "the events of the last run are still waiting";
  again.Start();
  ASSERT_TRUE(Delivered());
  // Exactly three, so the failed attempts left no duplicates on the server.
  EXPECT_EQ(StoredCount(), 3);
}

TEST_P(TrackingLogTest, TurnedOffNothingIsQueuedWrittenOrSentAndWhatWaitedGoes) {
  auto client = MakeClient();
  SignIn(*client, "device0001");
  server_->Stop();
  TrackingLog& tracking = MakeTracking(*client);
  // Sent before Start: the event is already queued and on disk, but nothing tries to deliver it
  // yet.
  tracking.SendEvent("new_deal", {"level_ID", "1", "finished", "false"});
  ASSERT_EQ(tracking.Queue()->Size(), 1u);
  const auto queueFile = world_.Folder.Path() / EventQueue::kFileName;
  EXPECT_TRUE(std::filesystem::exists(queueFile));

  // Switching off also discards what was waiting, both in memory and on disk.
  tracking.SetEnabled(false);
  EXPECT_EQ(tracking.Queue()->Size(), 0u);
  EXPECT_FALSE(std::filesystem::exists(queueFile));
  tracking.Start();
  for (const auto& [name, params] : Catalogue()) tracking.LogEvent(name, params);
  // The server is back before the long wait, so the zero count below cannot be put down to an
  // unreachable server. 600 s is far beyond the first retry waits of 5, 10 and 20 s, so a leftover
  // retry would have shown itself.
  server_->Restart();
  scheduler_.Advance(600);
  EXPECT_TRUE(Settle(*client));
  EXPECT_EQ(tracking.Queue()->Size(), 0u);
  EXPECT_FALSE(std::filesystem::exists(queueFile));
  EXPECT_FALSE(std::filesystem::exists(tracking.Attribution().Path()));
  EXPECT_EQ(StoredCount(), 0);

  // A later run that starts off does not send an older run's queue either.
  tracking_.reset();
  tracking_ = nullptr;
  {
    TrackingLog& on = MakeTracking(*client);
    // This service is never started, so its event stays on disk for the next one to find.
    on.SendEvent("replay", {"level_ID", "1", "finished", "false"});
  }
  tracking_.reset();
  TrackingLog& off = MakeTracking(*client, false);
  // A service constructed as disabled drops the stored queue right away, before Start.
  EXPECT_EQ(off.Queue()->Size(), 0u);
  off.Start();
  scheduler_.Advance(10);
  EXPECT_TRUE(Settle(*client));
  EXPECT_EQ(StoredCount(), 0);
}

// Runs each TEST_P above once on SQLite and once on PostgreSQL; without it none of them would run.
// The tests below need no server and are plain TESTs.
FREECELL_ONLINE_ON_BOTH_ENGINES(TrackingLogTest);

TEST(EventQueueTest, KeepsTheNewestWithinItsBoundAcrossARestart) {
  freecell::testing::TempFolder folder;
  LogCapture log;
  {
    EventQueue queue(folder.Path(), 3);
    // With room for three, pushing e3 drops e0 and pushing e4 drops e1, leaving e2, e3 and e4.
    for (int i = 0; i < 5; ++i) queue.Push({"id" + std::to_string(i), "e" + std::to_string(i), {{"n", "v"}}, i});
    EXPECT_EQ(queue.Size(), 3u);
    EXPECT_EQ(queue.Dropped(), 2u);
    EXPECT_EQ(queue.Front(1)[0].Name, "e2") << "the oldest went first";
  }
  EXPECT_TRUE(log.Contains("the oldest event was dropped, 2 so far"));
  // A torn or foreign line is skipped, not fatal.
  std::ofstream(folder.Path() / EventQueue::kFileName, std::ios::app) << "{not json\n";
  EventQueue again(folder.Path(), 3);
  // The unreadable line takes up no place within the bound, so none of the three real events is
  // pushed out.
  ASSERT_EQ(again.Size(), 3u);
  EXPECT_EQ(again.Front(3)[2].Name, "e4");
  EXPECT_EQ(again.Front(3)[0].Params, (AnalyticsParams{{"n", "v"}}));
  again.PopFront(2);
  // Removing events reaches the disk at once: a fresh queue finds only e4 while the other one is
  // still alive.
  EXPECT_EQ(EventQueue(folder.Path(), 3).Size(), 1u);
  EXPECT_TRUE(log.Contains("skipped 1 unreadable lines"));
}

TEST(TrackingLogOfflineTest, AKeyWithoutAValueIsLeftOut) {
  freecell::testing::TempFolder folder;
  LogCapture log;
  // No HTTP client, scheduler or server is set, so this also shows that the attribution file works
  // without them.
  TrackingLog::Setup setup;
  setup.PrivateFolder = folder.Path();
  setup.AppId = "app";
  TrackingLog tracking(setup);
  tracking.Start();
  // Three strings make one pair and a leftover key. Only the leftover is dropped; the event is
  // still written with its complete pair.
  tracking.SendEvent("rate_now", {"counter", "2", "dangling"});
  const std::vector<std::string> lines = ReadLines(tracking.Attribution().Path());
  ASSERT_EQ(lines.size(), 1u);
  // The nested braces build an object with the single key "counter", not an array.
  EXPECT_EQ(Json::parse(lines[0])["params"], (Json{{"counter", "2"}}));
  EXPECT_TRUE(log.Contains("has a key without a value"));
}

}  // namespace
}  // namespace freecell::services::testing

namespace freecell::services::testing {
namespace {

TEST(AnalyticsConsentTest, ThePlayersChoiceIsKeptAndStopsTheService) {
  freecell::testing::TempFolder folder;
  RequestLog log;
  HeadlessServices preferences(log);
  EXPECT_TRUE(AnalyticsConsent::Stored(preferences)) << "on until the player says otherwise";
  TrackingLog::Setup setup;
  setup.PrivateFolder = folder.Path();
  // The stored choice is read before the service is built, the order a new run needs so that it
  // starts off when the player has said no.
  setup.Enabled = AnalyticsConsent::Stored(preferences);
  TrackingLog tracking(setup);
  tracking.Start();
  AnalyticsConsent consent(preferences, tracking);
  consent.SetAnalyticsOn(false);
  // The fallback is 1, so a 0 can only come from a stored value.
  EXPECT_EQ(preferences.GetInt(AnalyticsConsent::kPreferenceKey, 1), 0);
  EXPECT_FALSE(consent.IsAnalyticsOn());
  tracking.SendEvent("how_to_play", {});
  EXPECT_FALSE(std::filesystem::exists(tracking.Attribution().Path()));
  EXPECT_FALSE(AnalyticsConsent::Stored(preferences)) << "the next run starts off";
  // Switching on again takes effect in the running service, without another Start; the file
  // appears with the next event.
  consent.SetAnalyticsOn(true);
  tracking.SendEvent("how_to_play", {});
  EXPECT_TRUE(std::filesystem::exists(tracking.Attribution().Path()));
}

}  // namespace
}  // namespace freecell::services::testing
