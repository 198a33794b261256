// The database calls a game makes, against a real server: records, the
// multi-path update, the score query, ownership.
#include "ServerFixture.h"

namespace freecell::server::testing {
namespace {

// Reads and writes player records over HTTP: profiles under /up, scores under /bs, one record by
// its path or several by a PATCH on the root. Two accounts are signed up before each test, so that
// a right can be tried both by the owner of an id and by someone else. The first write to an id
// claims it for the sending account in both lists, which is why tests choose ids that are still
// free. Tests of a limit start another server and sign up again there.
class DataApiTest : public ServerFixture {
 protected:
  void SetUp() override {
    // The server has to be up before the two accounts can sign up.
    ServerFixture::SetUp();
    ann_ = SignUp();
    bob_ = SignUp();
  }

  // Writes one score through the root update, so list and id form the key: p10 with 50 becomes
  // {"bs/p10":{"sc":50,"uid":"P0"}}. The uid member is the player's shown name, not the account's
  // id. With print=silent a success answers 204 and no body.
  HttpAnswer PostScore(const Account& account, const std::string& id, int score, const std::string& name) {
    return Call("PATCH", At("/", account.IdToken, "print=silent"),
                Json{{"bs/" + id, {{"sc", score}, {"uid", name}}}}.dump());
  }

  Account ann_;
  Account bob_;
};

TEST_P(DataApiTest, ProfileRoundTrip) {
  // The profile is JSON kept as text inside a JSON string, so it must come back character for
  // character.
  const std::string profile = R"({"Level":7,"Exp":120})";
  const HttpAnswer put = Call("PUT", At("/up/dev-ann", ann_.IdToken), Json{{"data", profile}}.dump());
  ASSERT_EQ(put.Status, 200) << put.Body;
  EXPECT_EQ(put.Value()["data"], profile) << "a write answers with what was written";
  const HttpAnswer got = Call("GET", At("/up/dev-ann", ann_.IdToken));
  ASSERT_EQ(got.Status, 200);
  EXPECT_EQ(got.Value()["data"], profile);
}

TEST_P(DataApiTest, AMissingRecordReadsAsNull) {
  EXPECT_EQ(Call("GET", At("/up/nobody", ann_.IdToken)).Body, "null");
  EXPECT_EQ(Call("GET", At("/bs/nobody", ann_.IdToken)).Body, "null");
}

TEST_P(DataApiTest, MultiPathUpdateWritesEveryPathWithOrWithoutTheLeadingSlash) {
  const HttpAnswer patch = Call("PATCH", At("/", ann_.IdToken, "print=silent"),
                                R"({"/up/dev-ann":{"data":"{}x"},"bs/dev-ann":{"sc":300,"uid":"Ann"}})");
  EXPECT_EQ(patch.Status, 204);
  EXPECT_TRUE(patch.Body.empty());
  EXPECT_EQ(Call("GET", At("/up/dev-ann", ann_.IdToken)).Value()["data"], "{}x");
  // Read with the second account's token, as scores are open to other accounts, and compared
  // whole, so that an extra member would fail.
  EXPECT_EQ(Call("GET", At("/bs/dev-ann", bob_.IdToken)).Value(), (Json{{"sc", 300}, {"uid", "Ann"}}));
}

TEST_P(DataApiTest, MultiPathUpdateLandsWholeOrNotAtAll) {
  // Gives dev-bob an owner and a score, so that the second case runs into somebody else's id.
  ASSERT_EQ(PostScore(bob_, "dev-bob", 100, "Bob").Status, 204);
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  // Each body begins with a valid profile write for dev-ann, which must vanish along with the part
  // that fails. Bad data gives 400; a missing right or an unknown list gives 401.
  const Case cases[] = {
      {"one record invalid", R"({"up/dev-ann":{"data":"p"},"bs/dev-ann":{"sc":"high","uid":"Ann"}})", 400},
      {"one record another's", R"({"up/dev-ann":{"data":"p"},"bs/dev-bob":{"sc":1,"uid":"Ann"}})", 401},
      {"one path refused", R"({"up/dev-ann":{"data":"p"},"xx/dev-ann":{"data":"p"}})", 401},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Call("PATCH", At("/", ann_.IdToken), c.body).Status, c.status);
    EXPECT_EQ(Call("GET", At("/up/dev-ann", ann_.IdToken)).Body, "null");
    EXPECT_EQ(Call("GET", At("/bs/dev-bob", ann_.IdToken)).Value()["sc"], 100);
  }
  // Asked of the database, because an id claimed without a record would still read as null over
  // HTTP.
  EXPECT_TRUE(Server().Inspect()->Query("SELECT id FROM owners WHERE id = $1", {"dev-ann"}).empty())
      << "a refused update claims no id";
}

TEST_P(DataApiTest, PatchOfOneMemberKeepsTheOthers) {
  ASSERT_EQ(PostScore(ann_, "dev-ann", 100, "Ann").Status, 204);
  // One member can be changed on the record's own path or by a root key that goes one level
  // deeper. From 100 and Ann, this call gives 150 and Ann, and the next 150 and Annie.
  ASSERT_EQ(Call("PATCH", At("/bs/dev-ann", ann_.IdToken), R"({"sc":150})").Status, 200);
  ASSERT_EQ(Call("PATCH", At("/", ann_.IdToken), R"({"bs/dev-ann/uid":"Annie"})").Status, 200);
  EXPECT_EQ(Call("GET", At("/bs/dev-ann", ann_.IdToken)).Value(), (Json{{"sc", 150}, {"uid", "Annie"}}));
}

TEST_P(DataApiTest, TheFirstWriterOfAnIdOwnsItInBothLists) {
  ASSERT_EQ(PostScore(ann_, "dev-ann", 100, "Ann").Status, 204);
  EXPECT_EQ(PostScore(bob_, "dev-ann", 999, "Bob").Status, 401);
  // The id was claimed by a score, yet the claim also covers the profile list, where nothing has
  // been written so far.
  EXPECT_EQ(Call("PUT", At("/up/dev-ann", bob_.IdToken), R"({"data":"mine"})").Status, 401);
  EXPECT_EQ(Call("PUT", At("/up/dev-ann", ann_.IdToken), R"({"data":"mine"})").Status, 200);
  EXPECT_EQ(Call("GET", At("/up/dev-ann", bob_.IdToken)).Status, 401) << "profiles are the owner's to read";
  EXPECT_EQ(Call("GET", At("/bs/dev-ann", bob_.IdToken)).Value()["sc"], 100) << "scores are for all to read";
}

TEST_P(DataApiTest, ScoreQueryGivesTheHighestInAscendingOrder) {
  // Twelve players; two share a score, and the larger key counts as higher.
  const int scores[] = {50, 900, 300, 300, 10, 700, 650, 120, 480, 1000, 75, 220};
  for (int i = 0; i < 12; ++i) {
    const Account player = i == 0 ? ann_ : SignUp();
    // Adding 10 gives every key two digits, so keys compare as text in the same order as the
    // numbers: p12 and p13 both hold 300, and p13 counts as the higher.
    ASSERT_EQ(PostScore(player, "p" + std::to_string(i + 10), scores[i], "P" + std::to_string(i)).Status, 204);
  }
  // %22 is an encoded quote, so the order is "sc". Ten of twelve are wanted, which drops p14 with
  // 10 and p10 with 50.
  const HttpAnswer top = Call("GET", At("/bs", bob_.IdToken, "orderBy=%22sc%22&limitToLast=10"));
  ASSERT_EQ(top.Status, 200) << top.Body;
  std::vector<std::pair<std::string, int>> got;
  const Json list = top.Value();
  // The order is part of the test, so this relies on Json keeping members as they were received
  // and not sorting them by key.
  for (const auto& [key, value] : list.items()) got.emplace_back(key, value["sc"].get<int>());
  const std::vector<std::pair<std::string, int>> expected = {
      {"p21", 220}, {"p12", 300}, {"p13", 300}, {"p18", 480}, {"p16", 650},
      {"p15", 700}, {"p11", 900}, {"p19", 1000}};
  // Must stop the test on a short list, because the lines below index into it and cut it at the
  // third entry.
  ASSERT_EQ(got.size(), 10u);
  EXPECT_EQ(got[0], (std::pair<std::string, int>{"p20", 75}));
  EXPECT_EQ(got[1], (std::pair<std::string, int>{"p17", 120}));
  EXPECT_EQ(std::vector(got.begin() + 2, got.end()), expected);

  const HttpAnswer bottom = Call("GET", At("/bs", bob_.IdToken, "orderBy=%22sc%22&limitToFirst=2"));
  EXPECT_EQ(bottom.Value(), (Json{{"p14", {{"sc", 10}, {"uid", "P4"}}}, {"p10", {{"sc", 50}, {"uid", "P0"}}}}));
}

TEST_P(DataApiTest, AnEmptyScoreListIsAnEmptyObject) {
  EXPECT_EQ(Call("GET", At("/bs", ann_.IdToken, "orderBy=%22sc%22&limitToLast=10")).Body, "{}");
}

TEST_P(DataApiTest, ScoreListTakesOnlyTheQueryItIndexes) {
  // The accepted form is an order by sc with one limit and nothing else. Each entry departs from
  // it: 0 and 101 are out of range, and two limits together are refused as well.
  const char* queries[] = {
      "",                                        // the whole list
      "orderBy=%22%24key%22&limitToLast=10",     // another order
      "orderBy=%22sc%22",                        // no limit
      "orderBy=%22sc%22&limitToLast=0",          // limit out of range
      "orderBy=%22sc%22&limitToLast=101",
      "orderBy=%22sc%22&limitToLast=ten",
      "orderBy=%22sc%22&limitToLast=5&limitToFirst=5",
      "orderBy=%22sc%22&limitToLast=5&startAt=3",
      "orderBy=%22sc%22&limitToLast=5&shallow=true",
  };
  for (const char* query : queries) {
    SCOPED_TRACE(query);
    EXPECT_EQ(Call("GET", At("/bs", ann_.IdToken, query)).Status, 400);
  }
}

TEST_P(DataApiTest, WritesPerAccountAreLimitedPerMinute) {
  ServerLimits limits = TestServer::RoomyLimits();
  limits.WritesPerMinute = 3;
  StartServer(limits);
  // Signs up on the new server, so its count of writes starts at zero.
  const Account carol = SignUp();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(PostScore(carol, "dev-carol", i, "C").Status, 204);
  const HttpAnswer refused = PostScore(carol, "dev-carol", 99, "C");
  EXPECT_EQ(refused.Status, 429);
  // The loop wrote 0, 1 and 2, so 2 is the last score that got in and the refused 99 left no
  // trace.
  EXPECT_EQ(Call("GET", At("/bs/dev-carol", carol.IdToken)).Value()["sc"], 2);
  Server().Clock().Advance(60);
  EXPECT_EQ(PostScore(carol, "dev-carol", 99, "C").Status, 204);
}

TEST_P(DataApiTest, TheHealthEndpointAsksTheStorage) {
  const HttpAnswer health = Call("GET", "/health");
  EXPECT_EQ(health.Status, 200);
  EXPECT_EQ(health.Value()["status"], "ok");
}

TEST_P(DataApiTest, RecordsOutliveARestart) {
  ASSERT_EQ(PostScore(ann_, "dev-ann", 420, "Ann").Status, 204);
  Server().Stop();
  Server().Restart();
  // The token was issued before the stop, so the read tests both the stored score and the token.
  EXPECT_EQ(Call("GET", At("/bs/dev-ann", ann_.IdToken)).Value()["sc"], 420);
  EXPECT_EQ(PostScore(ann_, "dev-ann", 421, "Ann").Status, 204) << "tokens survive a restart (the secret is kept)";
}

FREECELL_ON_BOTH_ENGINES(DataApiTest);

}  // namespace
}  // namespace freecell::server::testing
