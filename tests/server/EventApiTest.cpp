// The analytics endpoint and the report: batches stored whole with the
// account's token, refused whole when any event is wrong, a resent batch
// counted once, and the counts per day and name.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "EventReport.h"
#include "ServerFixture.h"

// POSIX leaves it to the program to declare this. It is handed to posix_spawn so that the server
// program runs with the test's own environment.
extern char** environ;

namespace freecell::server::testing {
namespace {

// Seconds in a day. Dividing a Unix time by it gives the day number that the report counts by:
// 172805 / 86400 is day 2.
constexpr std::int64_t kDay = 86400;

// The parameters are a list of [key, value] pairs and not an object, so that their order is part
// of the data.
Json Event(const std::string& id, const std::string& name, std::int64_t time, Json params = Json::array()) {
  return Json{{"id", id}, {"name", name}, {"time", time}, {"params", std::move(params)}};
}

std::string Batch(std::initializer_list<Json> events) {
  Json list = Json::array();
  for (const Json& event : events) list.push_back(event);
  return Json{{"events", list}}.dump();
}

class EventApiTest : public ServerFixture {
 protected:
  HttpAnswer Post(const std::string& token, const std::string& body) {
    return Call("POST", "/v1/events?auth=" + token, body);
  }
  std::vector<EventCount> Counts() {
    // Counting from day 0, 1970-01-01, takes in all stored days.
    Store store(Pool());
    return store.EventCounts(0);
  }
  // Opened on first use from the running server's settings, so the counts are read from the
  // storage the server writes to.
  ConnectionPool& Pool() {
    if (!pool_) pool_ = ServerApp::OpenStorage(Server().Settings());
    return *pool_;
  }
  // The server's own clock, which tests can move, so event times agree with what the server takes
  // for now.
  std::int64_t Now() { return Server().Clock().NowSeconds(); }

  std::unique_ptr<ConnectionPool> pool_;
};

TEST_P(EventApiTest, StoresABatchWithItsParametersInOrder) {
  const Account me = SignUp();
  const Json params = Json::array({Json::array({"level_ID", "3"}), Json::array({"finished", "true"})});
  const HttpAnswer answer =
      Post(me.IdToken, Batch({Event("e1", "new_deal", Now(), params), Event("e2", "how_to_play", Now())}));
  ASSERT_EQ(answer.Status, 200) << answer.Body;
  EXPECT_EQ(answer.Value()["stored"], 2);

  // Sorted by id so that e1 comes before e2, whatever order the database would give by itself.
  const auto rows = Server().Inspect()->Query("SELECT uid, name, params FROM events ORDER BY event_id");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], me.Uid);
  EXPECT_EQ(rows[0][1], "new_deal");
  // Compared as parsed JSON, so spacing in the stored text does not matter, but the order of the
  // pairs does.
  EXPECT_EQ(Json::parse(*rows[0][2]), params) << "the pairs keep their order";
  EXPECT_EQ(Json::parse(*rows[1][2]), Json::array());
}

TEST_P(EventApiTest, ABatchSentAgainIsCountedOnce) {
  const Account me = SignUp();
  const std::string body = Batch({Event("a", "replay", Now()), Event("b", "replay", Now())});
  ASSERT_EQ(Post(me.IdToken, body).Value()["stored"], 2);
  EXPECT_EQ(Post(me.IdToken, body).Value()["stored"], 0) << "the answer was lost and the client sent it again";
  // Another account's ids are its own.
  EXPECT_EQ(Post(SignUp().IdToken, body).Value()["stored"], 2);
  // Two from each account. The batch sent again added none, so an id is unique within its account
  // and not across the table.
  EXPECT_EQ(Server().Inspect()->Query("SELECT COUNT(*) FROM events")[0][0], "4");
}

TEST_P(EventApiTest, RefusesWithoutAValidToken) {
  const Account me = SignUp();
  const std::string body = Batch({Event("a", "replay", Now())});
  EXPECT_EQ(Call("POST", "/v1/events", body).Status, 401);
  EXPECT_EQ(Post("not-a-token", body).Status, 401);
  EXPECT_EQ(Call("POST", "/v1/events", body, "application/json").Status, 401);
  // Two hours outlast the token, which is then refused with an error text of its own.
  Server().Clock().Advance(2 * 3600);
  const HttpAnswer expired = Post(me.IdToken, body);
  EXPECT_EQ(expired.Status, 401);
  EXPECT_EQ(expired.ErrorText(), ErrorText::TokenExpired);
  EXPECT_EQ(Server().Inspect()->Query("SELECT COUNT(*) FROM events")[0][0], "0");
}

TEST_P(EventApiTest, RefusesTheWholeBatchWhenAnyEventIsWrong) {
  const Account me = SignUp();
  // Put first in the batches below that have one wrong event. If events were stored as they were
  // read, this one would be left behind and the final count would not be 0.
  const Json good = Event("ok", "replay", Now());
  // 17 well-formed pairs with keys k0 to k16, so that their number is all that can be refused.
  const Json manyParams = [] {
    Json list = Json::array();
    for (int i = 0; i < 17; ++i) list.push_back(Json::array({"k" + std::to_string(i), "v"}));
    return list;
  }();
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"not JSON", "{"},
      {"no list", R"({"events": 3})"},
      {"empty list", R"({"events": []})"},
      {"other members", R"({"events": [], "more": 1})"},
      {"bad name", Batch({good, Event("x", "drop table", Now())})},
      {"bad id", Batch({good, Event("../x", "replay", Now())})},
      {"time as text", Batch({good, Json{{"id", "t"}, {"name", "replay"}, {"time", "now"}, {"params", Json::array()}}})},
      {"unknown member", Batch({good, Json{{"id", "t"}, {"name", "r"}, {"time", 1}, {"params", Json::array()}, {"x", 1}}})},
      {"params not pairs", Batch({good, Event("p", "replay", Now(), Json::array({"level_ID"}))})},
      {"number value", Batch({good, Event("p", "replay", Now(), Json::array({Json::array({"level_ID", 3})}))})},
      {"control character", Batch({good, Event("p", "replay", Now(), Json::array({Json::array({"k", "a\nb"})}))})},
      {"too many params", Batch({good, Event("p", "replay", Now(), manyParams)})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Post(me.IdToken, c.body).Status, 400) << c.what;
  }
  // Ids n0 to n100, all valid on their own, make one event more than the limit.
  Json hundredOne = Json::array();
  for (int i = 0; i < 101; ++i) hundredOne.push_back(Event("n" + std::to_string(i), "replay", Now()));
  EXPECT_EQ(Post(me.IdToken, Json{{"events", hundredOne}}.dump()).Status, 400) << "more than 100 events";
  EXPECT_EQ(Server().Inspect()->Query("SELECT COUNT(*) FROM events")[0][0], "0");
}

TEST_P(EventApiTest, CountsPerDayAndNameWithTheClientsTimeWhenBelievable) {
  const Account me = SignUp();
  const std::int64_t now = Now();
  const std::int64_t today = now / kDay;
  // The last two times lie 10 days ahead and 400 days back. They are stored all the same, but
  // counted under today, which gives replay its 2.
  ASSERT_EQ(Post(me.IdToken, Batch({Event("1", "new_deal", now - kDay), Event("2", "new_deal", now - kDay),
                                    Event("3", "level_start", now - kDay), Event("4", "new_deal", now),
                                    // Times a client cannot mean count as received.
                                    Event("5", "replay", now + 10 * kDay), Event("6", "replay", now - 400 * kDay)}))
                .Status,
            200);
  const std::vector<EventCount> counts = Counts();
  ASSERT_EQ(counts.size(), 4u);
  // Ordered by day and then by name, so level_start precedes new_deal although it was sent after
  // it.
  const struct {
    std::int64_t day;
    const char* name;
    std::int64_t count;
  } expected[] = {{today - 1, "level_start", 1}, {today - 1, "new_deal", 2}, {today, "new_deal", 1}, {today, "replay", 2}};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(counts[i].Day, expected[i].day) << i;
    EXPECT_EQ(counts[i].Name, expected[i].name) << i;
    EXPECT_EQ(counts[i].Count, expected[i].count) << i;
  }
  Store store(Pool());
  EXPECT_EQ(store.EventCounts(today).size(), 2u) << "from today on";

  const std::string table = EventReport::Format(counts);
  // The gap between name and count is matched exactly, so a change to the report's columns fails
  // here.
  EXPECT_NE(table.find(EventReport::DayText(today - 1) + "  level_start         1"), std::string::npos) << table;
  EXPECT_NE(table.find("total"), std::string::npos);
  // The total line: 1 + 2 + 1 + 2, one for each event sent.
  EXPECT_NE(table.find("       6\n"), std::string::npos) << table;
}

// A TEST_P runs only through an instantiation. This one covers the whole suite, so a test added
// above is run on both engines too.
FREECELL_ON_BOTH_ENGINES(EventApiTest);

// The program's standard output and exit code for `args`.
std::pair<std::string, int> RunServerProgram(std::vector<std::string> args) {
  // The program's path becomes argv[0], which posix_spawn also takes as the file to run, without
  // searching PATH.
  args.insert(args.begin(), FREECELL_SERVER_PROGRAM);
  int fds[2];
  if (pipe(fds) != 0) return {"", -1};
  // Carried out in the child, in the order they are added: standard output goes into the pipe, the
  // unused read end is closed, and error messages are dropped.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, which must stay unchanged until the program
  // has been started. The null pointer ends the list.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Must come before the reading: while this process holds a write end, read never reports the end
  // and the loop would wait forever. After a failed start it lets the loop end at once.
  close(fds[1]);
  std::string out;
  char buffer[512];
  // The output is read to its end before waitpid. A program that fills the pipe would otherwise
  // block on writing while the test waits for it to exit.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  // After a failed start there is no child, so waitpid is skipped. A program ended by a signal
  // also gives -1, which no normal exit code can be.
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return {out, -1};
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(EventReportTest, TheReportCommandPrintsTheStoredCounts) {
  TestServer server(Engine::Sqlite);
  httplib::Client client("127.0.0.1", server.Port());
  const auto signUp = client.Post((std::string("/v1/accounts:signUp?key=") + TestServer::kApiKey).c_str(), "{}",
                                  "application/json");
  // The result is empty when no answer came, so it is checked before its body is read.
  ASSERT_TRUE(signUp);
  const std::string token = Json::parse(signUp->body)["idToken"];
  // Today by the system clock: the command counts what happened from a day on.
  const std::int64_t now = SystemClock().NowSeconds();
  // Moves the server's clock by the difference, so that both agree on today: from 1000 to 1600 it
  // advances by 600.
  server.Clock().Advance(now - server.Clock().NowSeconds());
  ASSERT_EQ(client.Post(("/v1/events?auth=" + token).c_str(),
                        Batch({Event("1", "new_deal", now), Event("2", "new_deal", now), Event("3", "rate_now", now)}),
                        "application/json")
                ->status,
            200);
  const std::string folder = server.Settings().DataFolder.string();
  // Runs as a separate process on the server's data folder while the server is still up. One day
  // means today alone.
  const auto [table, code] = RunServerProgram({"report", "--data", folder, "--days", "1"});
  EXPECT_EQ(code, 0);
  const std::string today = EventReport::DayText(now / kDay);
  EXPECT_NE(table.find(today + "  new_deal         2"), std::string::npos) << table;
  EXPECT_NE(table.find(today + "  rate_now         1"), std::string::npos) << table;
  // The exit codes tell the failures apart: 2 for a number of days that is not a number, 1 for a
  // data folder that does not exist.
  EXPECT_EQ(RunServerProgram({"report", "--data", folder, "--days", "x"}).second, 2);
  EXPECT_EQ(RunServerProgram({"report", "--data", "/nonexistent/freecell"}).second, 1);
}

TEST(EventReportTest, DayTexts) {
  EXPECT_EQ(EventReport::DayText(0), "1970-01-01");
  EXPECT_EQ(EventReport::DayText(20821), "2027-01-03");
  // 2000 is a leap year although it ends a century. 1 January 2000 is day 10957, and 59 days later
  // is 29 February.
  EXPECT_EQ(EventReport::DayText(11016), "2000-02-29");
}

}  // namespace
}  // namespace freecell::server::testing
