// The network down (the server stopped) and answers that never come (a
// socket that stalls): every call ends in its failure path, the game's
// frames keep running meanwhile, and nothing calls back twice.
#include "OnlineFixture.h"
#include "StallingServer.h"
#include "testing/LogCapture.h"

namespace freecell::services::testing {
namespace {

class NetworkFailureTest : public OnlineFixture {
 protected:
  struct Count {
    int calls = 0;
    bool success = true;
    std::string text = "unset";
  };
  DatabaseHelper::ProfileCallback Counting(Count& count) {
    return [&count](bool success, const std::string& text) {
      ++count.calls;
      count.success = success;
      count.text = text;
    };
  }
};

TEST_P(NetworkFailureTest, WithTheServerStoppedEachCallTakesItsFailurePath) {
  auto client = MakeClient();
  ASSERT_TRUE(SignIn(*client, "device0001").success);
  server_->Stop();
  LogCapture log;

  Count read;
  client->LoaduserProfile("device0001", Counting(read));
  bool loaded = false;
  client->LoadBestScore([&] { loaded = true; });
  client->PostUserProfile("device0001", R"({"Level":3})");
  client->PushScoreLeaderBoard(900, "Me", "device0001");
  ASSERT_TRUE(RunUntil([&] { return loaded && read.calls > 0; }));
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(read.calls, 1);
  EXPECT_FALSE(read.success);
  EXPECT_EQ(read.text, "");
  EXPECT_FALSE(client->IsFetchedScoreDone);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "load leaderboard error "));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "post error "));

  // The server comes back: the same client goes on.
  server_->Restart();
  loaded = false;
  client->LoadBestScore([&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  EXPECT_TRUE(client->IsFetchedScoreDone);
}

TEST_P(NetworkFailureTest, ASignInThatCannotConnectNeverCallsBack) {
  server_->Stop();
  auto client = MakeClient();
  Count read;
  client->LoginAnonymous("device0001", Counting(read));
  ASSERT_TRUE(RunUntil([&] { return client->IsDoneAuth; }));
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(read.calls, 0);
  EXPECT_FALSE(client->IsAuthSuccess);
}

TEST_P(NetworkFailureTest, AStallingSignInEndsAtItsTimeOutWhileFramesRun) {
  StallingServer stalling;
  auto client = MakeClient(world_.M(), world_.Folder.Path(), Settings().WithServer(stalling.Base()));
  Count read;
  client->LoginAnonymous("device0001", Counting(read));
  ASSERT_TRUE(RunUntil([&] { return client->IsDoneAuth; }));
  EXPECT_GE(stalling.Accepted(), 1);
  EXPECT_EQ(read.calls, 0);
  EXPECT_FALSE(client->IsAuthSuccess);
  // The game went on framing while the call hung (a frame is 1/60 s of game
  // time; the call was given 1.5 s of real time).
  EXPECT_GT(frames_, 60);
}

TEST_P(NetworkFailureTest, AStallingProfileReadTimesOutOnceAndTheLateAnswerIsDropped) {
  StallingServer stalling;
  OnlineSettings settings = Settings();
  settings.DbBase = stalling.Base();  // signing in works; the database stalls
  auto client = MakeClient(world_.M(), world_.Folder.Path(), settings);
  Count signIn;
  client->LoginAnonymous("device0001", Counting(signIn));
  ASSERT_TRUE(RunUntil([&] { return client->IsAuthSuccess; }));

  Count read;
  const long start = frames_;
  client->LoaduserProfile("device0001", Counting(read));
  ASSERT_TRUE(RunUntil([&] { return read.calls > 0; }));
  EXPECT_FALSE(read.success);
  EXPECT_EQ(read.text, "");
  EXPECT_GE(frames_ - start, 5 * 60 - 1) << "the time-out is five seconds of game time";
  ASSERT_TRUE(Settle(*client));  // the stalled read itself has ended too
  EXPECT_EQ(read.calls, 1) << "the late answer calls nothing";
  EXPECT_EQ(signIn.calls, 1) << "LoginAnonymous's own read failed once, when its call timed out";
  EXPECT_FALSE(signIn.success);
}

TEST_P(NetworkFailureTest, ANotReadyPlatformDoesNothingAndCallsNothing) {
  OnlineSettings broken = Settings();
  broken.DbBase = "ftp://nowhere";
  LogCapture log;
  auto client = MakeClient(world_.M(), world_.Folder.Path(), broken);
  Count read;
  bool loaded = false;
  client->LoginAnonymous("device0001", Counting(read));
  client->LoadBestScore([&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return client->firebaseHelper.doneInit; }));
  ASSERT_TRUE(Settle(*client));
  EXPECT_FALSE(client->firebaseHelper.firebaseReady);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not resolve all Firebase dependencies: "));
  EXPECT_EQ(read.calls, 0);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(client->IsDoneAuth);
}

FREECELL_ONLINE_ON_BOTH_ENGINES(NetworkFailureTest);

}  // namespace
}  // namespace freecell::services::testing
