/*
 * Starts a TestServer for each test on the engine given as the test parameter, and sends it HTTP
 * requests over loopback. SetUp goes through StartServer with roomy limits; a test may call
 * StartServer again for other limits, and later calls then reach the new server. A suite derived
 * from the fixture needs the macro at the end to run.
 */
#pragma once
// A real server per test (SQLite or PostgreSQL: the suite runs on both) and
// a plain HTTP client speaking to it: sign up accounts, call paths.

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "BoundedJson.h"
#include "TestServer.h"

namespace freecell::server::testing {

struct HttpAnswer {
  // Stays 0 when no HTTP answer arrived at all.
  int Status = 0;
  std::string Body;
  // Parses without exceptions: a body that is not JSON gives a discarded value, for which
  // is_object() is false.
  Json Value() const { return Json::parse(Body, nullptr, false); }
  // Empty unless the body is an object whose "error" is a string; an "error" that is itself an
  // object also gives the empty string.
  std::string ErrorText() const {
    const Json value = Value();
    return value.is_object() && value.contains("error") && value["error"].is_string() ? value["error"].get<std::string>()
                                                                                      : std::string();
  }
};

struct Account {
  std::string Uid;
  std::string IdToken;
  std::string RefreshToken;
};

class ServerFixture : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override { StartServer(TestServer::RoomyLimits()); }

  void StartServer(const ServerLimits& limits) {
    // Destroys the old server first; the assignment alone would build the new one while the old
    // still ran.
    server_.reset();
    server_ = std::make_unique<TestServer>(GetParam(), limits);
  }

  TestServer& Server() { return *server_; }

  HttpAnswer Call(const std::string& method, const std::string& target, const std::string& body = {},
                  const std::string& contentType = "application/json") {
    // A new client per call, so the port is read afresh and no connection outlives a restart.
    httplib::Client client("127.0.0.1", server_->Port());
    client.set_connection_timeout(2, 0);
    client.set_read_timeout(5, 0);
    // Any method not named here is sent as DELETE; GET and DELETE ignore the body and content
    // type.
    httplib::Result result = method == "GET"     ? client.Get(target.c_str())
                             : method == "PUT"   ? client.Put(target.c_str(), body, contentType.c_str())
                             : method == "PATCH" ? client.Patch(target.c_str(), body, contentType.c_str())
                             : method == "POST"  ? client.Post(target.c_str(), body, contentType.c_str())
                                                 : client.Delete(target.c_str());
    if (!result) return {};
    return {result->status, result->body};
  }

  Account SignUp() {
    const HttpAnswer answer = Call("POST", std::string("/v1/accounts:signUp?key=") + TestServer::kApiKey,
                                   R"({"returnSecureToken":true})");
    // A failed expectation does not stop the test, so the caller may still receive an account with
    // empty fields.
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    const Json value = answer.Value();
    if (!value.is_object()) return {};
    return {value.value("localId", ""), value.value("idToken", ""), value.value("refreshToken", "")};
  }

  // `path` like "/up/abc"; the token goes in the query as clients send it.
  static std::string At(const std::string& path, const std::string& token, const std::string& query = {}) {
    // At("/up/abc", "T", "x=1") gives "/up/abc.json?auth=T&x=1". Nothing is escaped here, so the
    // query must come already encoded.
    return path + ".json?auth=" + token + (query.empty() ? "" : "&" + query);
  }

 private:
  std::unique_ptr<TestServer> server_;
};

inline std::string EngineCaseName(const ::testing::TestParamInfo<Engine>& info) { return EngineName(info.param); }

#define FREECELL_ON_BOTH_ENGINES(Suite)                                                                        \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                                     \
                           ::testing::Values(::freecell::server::testing::Engine::Sqlite,                     \
                                             ::freecell::server::testing::Engine::Postgres),                   \
                           ::freecell::server::testing::EngineCaseName)

}  // namespace freecell::server::testing
