// Anonymous sign-up and token refresh against a real server.
#include "Crypto.h"
#include "ServerFixture.h"

namespace freecell::server::testing {
namespace {

// Signs up anonymous accounts over HTTP and trades their refresh tokens for new ID tokens, on both
// database engines. The tests move the server's clock by hand, so expiry and the per-minute limit
// need no waiting. Error codes sit in the message of an "error" object, which AccountErrorCode
// unpacks for comparison. Tests of a limit start a server with that limit lowered, and some tests
// query the database directly to see what was stored.
class AccountsTest : public ServerFixture {
 protected:
  // The defaults make a proper form request, so a caller replaces just the part under test. An
  // empty key still sends "key=", with nothing after it.
  HttpAnswer Refresh(const std::string& body, const std::string& contentType = "application/x-www-form-urlencoded",
                     const std::string& key = TestServer::kApiKey) {
    return Call("POST", "/v1/token?key=" + key, body, contentType);
  }

  // Gives an empty string when there is no error object, so a comparison with an expected code
  // fails instead of throwing. The contains check must come first, because reading a missing
  // member of a const Json is not allowed.
  static std::string AccountErrorCode(const HttpAnswer& answer) {
    const Json value = answer.Value();
    if (!value.is_object() || !value.contains("error") || !value["error"].is_object()) return {};
    return value["error"].value("message", "");
  }
};

TEST_P(AccountsTest, SignUpHandsOutAnAccountAndBothTokens) {
  const HttpAnswer answer = Call("POST", std::string("/v1/accounts:signUp?key=") + TestServer::kApiKey,
                                 R"({"returnSecureToken":true})");
  ASSERT_EQ(answer.Status, 200) << answer.Body;
  const Json value = answer.Value();
  EXPECT_EQ(value["localId"].get<std::string>().size(), 28u);
  // The lifetime is sent as text, not as a number, and the refresh answer does the same in
  // expires_in.
  EXPECT_EQ(value["expiresIn"], "3600");
  EXPECT_FALSE(value["idToken"].get<std::string>().empty());
  EXPECT_FALSE(value["refreshToken"].get<std::string>().empty());
  EXPECT_NE(SignUp().Uid, value["localId"]) << "every sign-up is a new account";
}

TEST_P(AccountsTest, SignUpWantsTheApiKey) {
  // The first request has no key parameter, the second a wrong one; both get the same code.
  EXPECT_EQ(AccountErrorCode(Call("POST", "/v1/accounts:signUp", "{}")), "API_KEY_INVALID");
  EXPECT_EQ(AccountErrorCode(Call("POST", "/v1/accounts:signUp?key=wrong", "{}")), "API_KEY_INVALID");
}

TEST_P(AccountsTest, RefreshGivesAFreshIdTokenForTheSameAccount) {
  const Account account = SignUp();
  struct Case {
    const char* name;
    std::string body;
    std::string contentType;
  };
  const Case cases[] = {
      {"form body", "grant_type=refresh_token&refresh_token=" + account.RefreshToken,
       "application/x-www-form-urlencoded"},
      {"JSON body", Json{{"grant_type", "refresh_token"}, {"refresh_token", account.RefreshToken}}.dump(),
       "application/json"},
  };
  // Both cases send the same refresh token, so the second also shows that using it once does not
  // use it up.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Server().Clock().Advance(10);  // a new token differs from the old
    const HttpAnswer answer = Refresh(c.body, c.contentType);
    ASSERT_EQ(answer.Status, 200) << answer.Body;
    const Json value = answer.Value();
    EXPECT_EQ(value["user_id"], account.Uid);
    EXPECT_EQ(value["refresh_token"], account.RefreshToken) << "the refresh token stays the same";
    EXPECT_NE(value["id_token"], account.IdToken);
    EXPECT_EQ(value["expires_in"], "3600");
    // Nothing is stored under this id, but the 200 shows that the server accepts the new ID token.
    EXPECT_EQ(Call("GET", At("/up/someone", value["id_token"])).Status, 200);
  }
}

TEST_P(AccountsTest, RefreshRefusesWhatIsNotAValidRefreshToken) {
  const Account account = SignUp();
  struct Case {
    const char* name;
    std::string body;
    std::string key;
    const char* code;
  };
  // Each case spoils one part of a request that would otherwise succeed, so the code can be traced
  // to that part. The last one sends a genuine token of the wrong kind.
  const Case cases[] = {
      {"no API key", "grant_type=refresh_token&refresh_token=" + account.RefreshToken, "", "API_KEY_INVALID"},
      {"wrong grant", "grant_type=password&refresh_token=" + account.RefreshToken, TestServer::kApiKey,
       "INVALID_GRANT_TYPE"},
      {"no token", "grant_type=refresh_token", TestServer::kApiKey, "MISSING_REFRESH_TOKEN"},
      {"unknown token", "grant_type=refresh_token&refresh_token=x" + account.RefreshToken, TestServer::kApiKey,
       "INVALID_REFRESH_TOKEN"},
      {"ID token instead", "grant_type=refresh_token&refresh_token=" + account.IdToken, TestServer::kApiKey,
       "INVALID_REFRESH_TOKEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpAnswer answer = Refresh(c.body, "application/x-www-form-urlencoded", c.key);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(AccountErrorCode(answer), c.code);
  }
}

TEST_P(AccountsTest, RefreshTokensAreStoredOnlyAsTheirDigest) {
  const Account account = SignUp();
  // Reads the column itself: it must hold the SHA-256 of the token in hex, so a token stored as
  // plain text fails here.
  const auto rows = Server().Inspect()->Query("SELECT refresh_hash FROM accounts WHERE uid = $1", {account.Uid});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], Crypto::Sha256Hex(account.RefreshToken));
}

TEST_P(AccountsTest, IdTokenExpiresAndTheRefreshTokenRevivesAccess) {
  const Account account = SignUp();
  ASSERT_EQ(Call("PUT", At("/bs/p1", account.IdToken), R"({"sc":5,"uid":"A"})").Status, 200);
  // Exactly the lifetime given at sign-up, so the token is refused from second 3600 on and not one
  // later.
  Server().Clock().Advance(3600);
  const HttpAnswer expired = Call("GET", At("/bs/p1", account.IdToken));
  EXPECT_EQ(expired.Status, 401);
  EXPECT_EQ(expired.ErrorText(), "Auth token is expired");

  const HttpAnswer refreshed = Refresh("grant_type=refresh_token&refresh_token=" + account.RefreshToken);
  ASSERT_EQ(refreshed.Status, 200);
  // A write rather than a read, because p1 was claimed by the first PUT: it succeeds only if the
  // new token names the same account.
  const HttpAnswer again = Call("PUT", At("/bs/p1", refreshed.Value()["id_token"]), R"({"sc":6,"uid":"A"})");
  EXPECT_EQ(again.Status, 200) << "the refreshed token still owns the account's ids: " << again.Body;
}

TEST_P(AccountsTest, SignUpsPerAddressAreLimitedPerMinute) {
  ServerLimits limits = TestServer::RoomyLimits();
  // Only this limit is lowered, so that no other limit refuses first. Three sign-ups fill the
  // minute, and the fourth gets 429 while the clock stands still.
  limits.SignUpsPerMinute = 3;
  StartServer(limits);
  for (int i = 0; i < 3; ++i) SignUp();
  const HttpAnswer refused = Call("POST", std::string("/v1/accounts:signUp?key=") + TestServer::kApiKey, "{}");
  EXPECT_EQ(refused.Status, 429);
  EXPECT_EQ(AccountErrorCode(refused), "TOO_MANY_ATTEMPTS_TRY_LATER");
  Server().Clock().Advance(60);
  SignUp();  // the next minute starts afresh
}

TEST_P(AccountsTest, NoMoreAccountsThanTheCap) {
  ServerLimits limits = TestServer::RoomyLimits();
  limits.MaxAccounts = 2;
  StartServer(limits);
  SignUp();
  SignUp();
  EXPECT_EQ(AccountErrorCode(Call("POST", std::string("/v1/accounts:signUp?key=") + TestServer::kApiKey, "{}")),
            "QUOTA_EXCEEDED");
  // The count comes back as text. It stays at 2, so the refused sign-up left no row behind.
  EXPECT_EQ(Server().Inspect()->Query("SELECT COUNT(*) FROM accounts")[0][0], "2");
}

FREECELL_ON_BOTH_ENGINES(AccountsTest);

}  // namespace
}  // namespace freecell::server::testing
