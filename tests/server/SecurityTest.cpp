// What an attacker can send, and that each is refused with the right status
// while nothing changes: a victim's records, the owners and the score list
// are compared before and after every case.
#include "Crypto.h"
#include "IdTokens.h"
#include "ServerFixture.h"

namespace freecell::server::testing {
namespace {

// Sends a table of requests that must be refused to a server holding somebody else's records, and
// compares a text picture of the database after each one. A row names a kind of token rather than
// a token, because the real text depends on the accounts signed up in SetUp and on the server's
// clock; TokenFor makes it when the row is sent. A row fails on a wrong status and also when an
// owner, profile, score or the number of accounts has changed. Two further tests check that proper
// requests still pass.
enum class Token { None, Attacker, Forged, Tampered, Expired, Unsigned, VictimAsBearer };

// One request and the answer it must get. The path may already hold a query; the token is added
// when the row is sent.
struct Attack {
  const char* name;
  const char* method;
  std::string path;  // with ".json", before the query
  std::string body;
  Token token;
  int status;
  const char* error = nullptr;  // the exact error text, when the case pins it
};

// Nested(2) gives [[]], which is valid JSON, so a refusal is due to the depth and not to the
// syntax.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The size is that of the text inside data. The whole body is 11 bytes longer, for the braces, the
// name and the quotes.
std::string ProfileOf(std::size_t bytes) { return Json{{"data", std::string(bytes, 'p')}}.dump(); }

// Built on the first call and then reused, so it must hold nothing tied to one server, such as an
// account id or a token. Rows about bodies write to ids that nobody owns yet, so ownership cannot
// be what refuses them. By status, 400 is a bad path, query or body, 401 a missing right, 404 a
// path without .json, and 413 a body over the limit. Some values lie just past a bound: 2147483648
// is one more than an int32 holds.
const std::vector<Attack>& Attacks() {
  static const std::vector<Attack> attacks = {
      // ---- who is asking
      {"no token read", "GET", "/up/victim.json", "", Token::None, 401, "Permission denied"},
      {"no token write", "PUT", "/bs/victim.json", R"({"sc":1,"uid":"x"})", Token::None, 401, "Permission denied"},
      {"no token list", "GET", "/bs.json?orderBy=%22sc%22&limitToLast=10", "", Token::None, 401},
      {"forged token", "PUT", "/bs/victim.json", R"({"sc":1,"uid":"x"})", Token::Forged, 401, "Permission denied"},
      {"tampered subject", "PUT", "/up/victim.json", R"({"data":"x"})", Token::Tampered, 401, "Permission denied"},
      {"unsigned token", "PUT", "/up/victim.json", R"({"data":"x"})", Token::Unsigned, 401, "Permission denied"},
      {"expired token", "PUT", "/bs/victim.json", R"({"sc":1,"uid":"x"})", Token::Expired, 401,
       "Auth token is expired"},
      // ---- another account's records
      {"write another's score", "PUT", "/bs/victim.json", R"({"sc":2147483647,"uid":"x"})", Token::Attacker, 401,
       "Permission denied"},
      {"write another's profile", "PUT", "/up/victim.json", R"({"data":"x"})", Token::Attacker, 401},
      {"patch another's member", "PATCH", "/bs/victim.json", R"({"sc":1})", Token::Attacker, 401},
      {"multi-path to another's", "PATCH", "/.json", R"({"bs/attacker":{"sc":1,"uid":"a"},"up/victim":{"data":"x"}})",
       Token::Attacker, 401},
      {"read another's profile", "GET", "/up/victim.json", "", Token::Attacker, 401, "Permission denied"},
      // ---- paths and keys
      {"traversal", "GET", "/up/..%2F..%2Fvictim.json", "", Token::Attacker, 400,
       "Invalid path: Invalid token in path"},
      {"traversal in write", "PUT", "/up/%2E%2E/victim.json", R"({"data":"x"})", Token::Attacker, 400},
      {"traversal in update key", "PATCH", "/.json", R"({"up/../up/victim":{"data":"x"}})", Token::Attacker, 400},
      {"dot in key", "PUT", "/bs/vic.tim.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 400},
      {"dollar key", "PUT", "/bs/%24victim.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 400},
      {"bracket key", "PUT", "/bs/vic%5Btim%5D.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 400},
      {"hash key", "PUT", "/bs/vic%23tim.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 400},
      {"NUL in key", "PUT", "/bs/vic%00tim.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 400},
      {"space in key", "PUT", "/bs/vic%20tim.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 400},
      {"non-ASCII key", "PUT", "/bs/vict%C3%AFm.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 400},
      {"double slash", "PUT", "/bs//victim.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 400},
      {"key too long", "PUT", "/bs/" + std::string(129, 'k') + ".json", R"({"sc":1,"uid":"x"})", Token::Attacker,
       400},
      {"SQL in key", "PUT", "/bs/x'%3B%20DROP%20TABLE%20scores%3B--.json", R"({"sc":1,"uid":"x"})", Token::Attacker,
       400},
      {"no .json", "PUT", "/bs/attacker", R"({"sc":1,"uid":"x"})", Token::Attacker, 404},
      {"the root", "PUT", "/.json", R"({"bs":{}})", Token::Attacker, 401},
      {"a whole list", "PUT", "/bs.json", R"({"attacker":{"sc":1,"uid":"a"}})", Token::Attacker, 401},
      {"an unknown list", "PUT", "/owners/victim.json", R"({"uid":"me"})", Token::Attacker, 401},
      {"read the root", "GET", "/.json", "", Token::Attacker, 401},
      {"read all profiles", "GET", "/up.json", "", Token::Attacker, 401},
      {"delete", "DELETE", "/bs/victim.json", "", Token::Attacker, 401},
      {"push", "POST", "/bs.json", R"({"sc":1,"uid":"x"})", Token::Attacker, 401},
      // ---- bodies
      {"malformed JSON", "PUT", "/bs/attacker.json", R"({"sc":1,)", Token::Attacker, 400,
       "Invalid data; couldn't parse JSON object, array, or value."},
      {"not JSON at all", "PATCH", "/.json", "sc=1", Token::Attacker, 400,
       "Invalid data; couldn't parse JSON object, array, or value."},
      {"nested too deep", "PUT", "/bs/attacker.json", Nested(40), Token::Attacker, 400,
       "Invalid data; JSON is nested too deeply."},
      {"deep inside a record", "PUT", "/bs/attacker.json", R"({"sc":1,"uid":)" + Nested(33) + "}", Token::Attacker,
       400, "Invalid data; JSON is nested too deeply."},
      {"body over 256 KiB", "PUT", "/up/attacker.json", ProfileOf(300 * 1024), Token::Attacker, 413},
      {"profile over 64 KiB", "PUT", "/up/attacker.json", ProfileOf(64 * 1024 + 1), Token::Attacker, 400},
      {"empty profile", "PUT", "/up/attacker.json", R"({"data":""})", Token::Attacker, 400},
      {"profile not text", "PUT", "/up/attacker.json", R"({"data":{"Level":99}})", Token::Attacker, 400},
      {"unknown profile member", "PUT", "/up/attacker.json", R"({"data":"x","admin":true})", Token::Attacker, 400},
      {"unknown score member", "PUT", "/bs/attacker.json", R"({"sc":1,"uid":"a","rank":1})", Token::Attacker, 400},
      {"unknown member path", "PATCH", "/.json", R"({"bs/attacker/rank":1})", Token::Attacker, 400},
      {"below a member", "PATCH", "/.json", R"({"bs/attacker/sc/x":1})", Token::Attacker, 400},
      {"score missing", "PUT", "/bs/attacker.json", R"({"uid":"a"})", Token::Attacker, 400},
      {"score as text", "PUT", "/bs/attacker.json", R"({"sc":"100","uid":"a"})", Token::Attacker, 400},
      {"score fraction", "PUT", "/bs/attacker.json", R"({"sc":1.5,"uid":"a"})", Token::Attacker, 400},
      {"score negative", "PUT", "/bs/attacker.json", R"({"sc":-1,"uid":"a"})", Token::Attacker, 400},
      {"score over int32", "PUT", "/bs/attacker.json", R"({"sc":2147483648,"uid":"a"})", Token::Attacker, 400},
      {"name too long", "PUT", "/bs/attacker.json", Json{{"sc", 1}, {"uid", std::string(33, 'n')}}.dump(),
       Token::Attacker, 400},
      {"name with control", "PUT", "/bs/attacker.json", R"({"sc":1,"uid":"a\u0007b"})", Token::Attacker, 400},
      {"name with C1 control", "PUT", "/bs/attacker.json", R"({"sc":1,"uid":"a\u009bb"})", Token::Attacker, 400},
      {"a null write", "PUT", "/bs/attacker.json", "null", Token::Attacker, 400},
      {"a null member", "PATCH", "/.json", R"({"bs/attacker":null})", Token::Attacker, 400},
      {"overlapping paths", "PATCH", "/.json", R"({"bs/attacker":{"sc":1,"uid":"a"},"bs/attacker/sc":5})",
       Token::Attacker, 400},
      {"too many paths", "PATCH", "/.json",
       [] {
         Json many = Json::object();
         // Sixty-five writes, bs/a0 to bs/a64, each valid alone, so their number is what gets the
         // update refused.
         for (int i = 0; i < 65; ++i) many["bs/a" + std::to_string(i)] = {{"sc", 1}, {"uid", "a"}};
         return many.dump();
       }(),
       Token::Attacker, 400},
      {"unknown query", "GET", "/bs/victim.json?format=export", "", Token::Attacker, 400},
      {"query on a record", "GET", "/bs/victim.json?orderBy=%22sc%22&limitToLast=1", "", Token::Attacker, 400},
  };
  return attacks;
}

class SecurityTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    victim_ = SignUp();
    attacker_ = SignUp();
    // Claims the id in both lists and fills both records, so that a request which got through
    // would show as a change. A failed ASSERT in SetUp keeps the test body from running, as
    // refusals would prove little without these records.
    ASSERT_EQ(Call("PATCH", At("/", victim_.IdToken),
                   R"({"up/victim":{"data":"{\"Level\":30}"},"bs/victim":{"sc":4200,"uid":"Victim"}})")
                  .Status,
              200);
  }

  // Makes the token text for a kind at the server's present time. Forged, Tampered, Expired and
  // Unsigned all name the account that owns the records, so they would open them if the server
  // skipped the check in question. None gives an empty string, which the loop takes as "send no
  // token".
  std::string TokenFor(Token token) {
    // A second issuer with a key of its own but the same clock and lifetime, so its tokens are
    // well formed and differ from real ones in the signature.
    const IdTokens other(std::string(32, 'z'), Server().Clock(), 3600);
    const std::int64_t now = Server().Clock().NowSeconds();
    switch (token) {
      case Token::None: return {};
      case Token::Attacker: return attacker_.IdToken;
      case Token::VictimAsBearer: return victim_.IdToken;
      case Token::Forged: return other.Issue(victim_.Uid);
      // Made by the server's own issuer, so the signature is genuine. It was issued two hours ago
      // and ended one hour ago, so only the time is wrong.
      case Token::Expired: return Server().App().Tokens().IssueAt(victim_.Uid, now - 7200, now - 3600);
      case Token::Tampered: {
        // The attacker's signature on a payload naming the victim.
        const std::string& own = attacker_.IdToken;
        // A token is header, payload and signature joined by dots. Cutting at the first and last
        // dot turns h.p.s into h.q.s: header and signature stay as issued, while the new payload
        // no longer fits them. The second substr begins at the dot, so no dot is added after the
        // payload.
        const auto first = own.find('.');
        const auto last = own.rfind('.');
        const std::string payload = Json{{"iss", "freecell-server"}, {"sub", victim_.Uid}, {"iat", now},
                                         {"exp", now + 3600}}.dump();
        return own.substr(0, first) + "." + Crypto::Base64UrlEncode(payload) + own.substr(last);
      }
      case Token::Unsigned: {
        // The header claims that no signature is used, and the text ends in a dot with nothing
        // after it, which is the form JWT gives to unsigned tokens. The server must not let the
        // token itself decide whether it is checked.
        const std::string header = Crypto::Base64UrlEncode(std::string(R"({"alg":"none","typ":"JWT"})"));
        const std::string payload = Crypto::Base64UrlEncode(Json{{"sub", victim_.Uid}, {"exp", now + 3600}}.dump());
        return header + "." + payload + ".";
      }
    }
    // Each kind returns inside the switch; this gives the compiler a return for other values.
    return {};
  }

  // Everything an attack could have changed.
  std::string Snapshot() {
    // Reads the tables directly, so that a change which no answer would reveal still counts.
    auto db = Server().Inspect();
    std::string text;
    // Without ORDER BY a database may return the same rows in another order, and two equal states
    // would look different. Accounts are compared by their number alone.
    for (const char* sql : {"SELECT id, uid FROM owners ORDER BY id", "SELECT id, data FROM profiles ORDER BY id",
                            "SELECT id, sc, name FROM scores ORDER BY id", "SELECT COUNT(*) FROM accounts"}) {
      for (const auto& row : db->Query(sql)) {
        // The bars keep cells apart, since ab, c and a, bc would otherwise give the same text. A
        // null cell is written as NULL, so it differs from an empty one.
        for (const auto& cell : row) text += cell.value_or("NULL") + "|";
        text += "\n";
      }
    }
    return text;
  }

  Account victim_;
  Account attacker_;
};

TEST_P(SecurityTest, EveryAttackIsRefusedAndChangesNothing) {
  // Taken once for the whole table, so a change made by one row keeps failing the rows after it;
  // the first failure names the cause.
  const std::string before = Snapshot();
  for (const Attack& attack : Attacks()) {
    SCOPED_TRACE(attack.name);
    std::string target = attack.path;
    if (const std::string token = TokenFor(attack.token); !token.empty()) {
      // A row with a query, such as ?format=export, gets &auth=, the others ?auth=. With an empty
      // token the parameter is left out altogether.
      target += (target.find('?') == std::string::npos ? "?auth=" : "&auth=") + token;
    }
    const HttpAnswer answer = Call(attack.method, target, attack.body);
    EXPECT_EQ(answer.Status, attack.status) << answer.Body;
    if (attack.error) {
      EXPECT_EQ(answer.ErrorText(), attack.error);
    }
    // Checked after each row and not once at the end, so that the trace names the row that changed
    // something.
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_P(SecurityTest, TheTokenAlsoTravelsAsABearerHeader) {
  httplib::Client client("127.0.0.1", Server().Port());
  const auto withHeader =
      client.Get("/up/victim.json", httplib::Headers{{"Authorization", "Bearer " + TokenFor(Token::VictimAsBearer)}});
  // An httplib result is empty when no answer came, so this must hold before the status is read.
  ASSERT_TRUE(withHeader);
  EXPECT_EQ(withHeader->status, 200);
  // A valid token of another account in the same header is refused, so the header has to name the
  // owner and not merely be there.
  const auto attacker =
      client.Get("/up/victim.json", httplib::Headers{{"Authorization", "Bearer " + TokenFor(Token::Attacker)}});
  ASSERT_TRUE(attacker);
  EXPECT_EQ(attacker->status, 401);
}

// Fixes the bound from the accepted side: 65536 bytes of text pass here, while the table has 65537
// refused with 400.
TEST_P(SecurityTest, TheBodyLimitStillLetsAFullProfileThrough) {
  // The largest profile text, escaped, must fit under the body limit.
  EXPECT_EQ(Call("PUT", At("/up/attacker", attacker_.IdToken, "print=silent"), ProfileOf(64 * 1024)).Status, 204);
}

FREECELL_ON_BOTH_ENGINES(SecurityTest);

}  // namespace
}  // namespace freecell::server::testing
