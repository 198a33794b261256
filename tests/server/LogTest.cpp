// One log line per request, and never a token, a refresh token or a profile.
#include <algorithm>

#include "ServerFixture.h"
#include "testing/LogCapture.h"

namespace freecell::server::testing {
namespace {

// Captures the log while a few requests run, then checks that each request left one line and that
// tokens and profile text appear nowhere in it. The lines are read after the server has stopped,
// since workers may still be writing until then. LogLine is also tested alone, with a path that
// tries to break up or flood the log.
class RequestLogTest : public ServerFixture {};

TEST_P(RequestLogTest, OneLinePerRequestWithoutSecretsOrProfiles) {
  // Starts before the sign-up, which is the first of the five requests counted below.
  LogCapture log;
  const Account account = SignUp();
  const std::string profile = "{\"Level\":12,\"secret-profile-text\":1}";
  Call("PUT", At("/up/dev-log", account.IdToken), Json{{"data", profile}}.dump());
  Call("GET", At("/up/dev-log", account.IdToken));
  Call("POST", std::string("/v1/token?key=") + TestServer::kApiKey,
       "grant_type=refresh_token&refresh_token=" + account.RefreshToken, "application/x-www-form-urlencoded");
  // %2F decodes to a slash, so the line expected below shows /up/../x.json. The request is refused
  // with 400 and is logged all the same.
  Call("GET", At("/up/..%2Fx", account.IdToken));
  Server().Stop();  // every line is written once the workers are done

  std::vector<std::string> requestLines;
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find(account.IdToken), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(account.RefreshToken), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("secret-profile-text"), std::string::npos) << line.text;
    // Lines of other kinds are searched for secrets too, but they are not counted.
    if (line.text.starts_with("127.0.0.1 ")) requestLines.push_back(line.text);
  }
  ASSERT_EQ(requestLines.size(), 5u);
  // A worker writes its line after answering, so two lines may swap places.
  for (const char* expected : {"127.0.0.1 POST /v1/accounts:signUp 200 ", "127.0.0.1 PUT /up/dev-log.json 200 ",
                               "127.0.0.1 GET /up/../x.json 400 "}) {
    EXPECT_TRUE(std::any_of(requestLines.begin(), requestLines.end(),
                            [&](const std::string& line) { return line.starts_with(expected); }))
        << "no line starts with " << expected;
  }
}

TEST(RequestLogLineTest, TheClientsTextIsMadePrintableAndShort) {
  // A line break could pass for a second entry and an escape byte could change a terminal's
  // colours; the 300 extra characters force the cut.
  const std::string line = HttpFront::LogLine("127.0.0.1", "GET", "/a\nfake line\x1b[31m" + std::string(300, 'x'),
                                              200, 1.25);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(line.find('\x1b'), std::string::npos);
  EXPECT_LT(line.size(), 220u);
  // 1.25 lies exactly between the two, so either rounding is accepted.
  EXPECT_TRUE(line.ends_with("... 200 1.2ms") || line.ends_with("... 200 1.3ms")) << line;
}

FREECELL_ON_BOTH_ENGINES(RequestLogTest);

}  // namespace
}  // namespace freecell::server::testing
