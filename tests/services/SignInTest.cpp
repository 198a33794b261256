// Sign-in, the account kept across restarts, the profile round trip and
// the start-up merge, against a real server.
#include "OnlineFixture.h"
#include "testing/LogCapture.h"
#include "model/ProfileJson.h"
#include "persistence/EncryptionUtil.h"
#include "persistence/FilePaths.h"
#include "support/TempFolder.h"

namespace freecell::services::testing {
namespace {

class SignInTest : public OnlineFixture {
 protected:
  // Reads the server's own database instead of asking a client; the count comes back as text,
  // hence the comparisons with "1".
  std::string AccountCount() { return server_->Inspect()->Query("SELECT COUNT(*) FROM accounts")[0][0].value_or(""); }
};

TEST_P(SignInTest, ANewPlayerSignsUpAndFindsNoOnlineProfile) {
  // Starts capturing before the client is made, so messages logged during its construction count
  // too.
  LogCapture log;
  auto client = MakeClient();
  const ProfileRead read = SignIn(*client, "device0001");
  EXPECT_EQ(read.calls, 1);
  EXPECT_TRUE(read.success);
  EXPECT_EQ(read.text, "") << "no record yet: success with the empty text";
  EXPECT_TRUE(client->IsDoneAuth);
  EXPECT_TRUE(client->IsAuthSuccess);
  EXPECT_TRUE(log.Contains("Firebase ready"));
  EXPECT_TRUE(log.Contains("Ready to use firebase"));
  EXPECT_TRUE(log.Contains("User signed in successfully: "));
}

TEST_P(SignInTest, TheAccountIsKeptEncryptedAndARestartRefreshesIt) {
  {
    // The fixture keeps only a weak_ptr, so this scope gives up the test's hold on the first
    // client. The one made after it has to start from the account file in the same folder.
    auto client = MakeClient();
    SignIn(*client, "device0001");
  }
  const auto file = FilePaths::In(world_.Folder.Path(), FilePaths::OnlineAccount);
  const std::string stored = freecell::testing::ReadBytes(file);
  const auto plain = EncryptionUtil::WithSaveKey().Decrypt(stored);
  ASSERT_TRUE(plain) << "the account file is encrypted with the save key";
  const auto account = nlohmann::json::parse(*plain);
  // Looks for the token in the raw bytes: a file that also carried it in the clear would fail here
  // even though it decrypts.
  EXPECT_EQ(stored.find(account["refreshToken"].get<std::string>()), std::string::npos);
  // The mask keeps just the nine read, write and execute bits. The comparison is exact, so a
  // single group or other bit fails the test.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  auto again = MakeClient();
  EXPECT_TRUE(SignIn(*again, "device0001").success);
  EXPECT_EQ(AccountCount(), "1") << "a restart refreshes the stored account instead of making another";
}

TEST_P(SignInTest, AnAccountTheServerForgotIsReplacedByANewOne) {
  {
    auto client = MakeClient();
    SignIn(*client, "device0001");
  }
  // The account file stays while its account is gone, so the client holds a refresh token the
  // server no longer knows. The table is empty at this point, so the count of 1 below is the
  // replacement.
  server_->Inspect()->Execute("DELETE FROM accounts");
  auto client = MakeClient();
  const ProfileRead read = SignIn(*client, "device0001");
  EXPECT_TRUE(read.success);
  EXPECT_EQ(AccountCount(), "1");
}

TEST_P(SignInTest, AServerThatCannotBeReachedLeavesTheStoredAccountAlone) {
  {
    auto client = MakeClient();
    SignIn(*client, "device0001");
  }
  const auto file = FilePaths::In(world_.Folder.Path(), FilePaths::OnlineAccount);
  // Compares the decrypted contents, so what matters is the account held in the file and not its
  // encrypted bytes.
  const auto before = EncryptionUtil::WithSaveKey().Decrypt(freecell::testing::ReadBytes(file));
  server_->Stop();
  auto client = MakeClient();
  // The callback does not come here, so SignIn stops waiting on its other condition: IsDoneAuth
  // set with IsAuthSuccess still false.
  const ProfileRead read = SignIn(*client, "device0001");
  EXPECT_EQ(read.calls, 0) << "a failed sign-in calls nothing back";
  EXPECT_TRUE(client->IsDoneAuth);
  EXPECT_FALSE(client->IsAuthSuccess);
  EXPECT_EQ(EncryptionUtil::WithSaveKey().Decrypt(freecell::testing::ReadBytes(file)), before);
}

TEST_P(SignInTest, TheProfileMakesTheRoundTrip) {
  auto client = MakeClient();
  SignIn(*client, "device0001");
  const std::string profile = R"({"TimePlayedGame":3,"Level":6})";
  client->PostUserProfile("device0001", profile);
  // PostUserProfile only starts the write. Settle runs frames until nothing is in flight, so the
  // second client cannot read before the profile has arrived.
  ASSERT_TRUE(Settle(*client));

  auto later = MakeClient();
  const ProfileRead read = SignIn(*later, "device0001");
  EXPECT_TRUE(read.success);
  EXPECT_EQ(read.text, profile);
}

TEST_P(SignInTest, AnEmptyOrUnreadableProfileNeverOverwritesTheOnlineCopy) {
  auto client = MakeClient();
  SignIn(*client, "device0001");
  const std::string profile = R"({"Level":6})";
  client->PostUserProfile("device0001", profile);
  ASSERT_TRUE(Settle(*client));
  // The last text is valid JSON but an array, not an object, so parsing alone is not enough to
  // accept a profile. Settling after each one gives a wrongly sent write time to reach the server
  // before the read below.
  for (const char* bad : {"", "not json", "[1,2]"}) {
    client->PostUserProfile("device0001", bad);
    ASSERT_TRUE(Settle(*client));
  }
  std::string text;
  client->LoaduserProfile("device0001", [&](bool, const std::string& t) { text = t; });
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(text, profile);
}

TEST_P(SignInTest, NothingIsWrittenBeforeTheSignIn) {
  auto client = MakeClient();
  client->PostUserProfile("device0001", R"({"Level":6})");
  client->PushScoreLeaderBoard(500, "Me", "device0001");
  // Settle runs two frames before it looks at InFlight, so a write that waits a frame before
  // sending would still show up in the count.
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(server_->Inspect()->Query("SELECT COUNT(*) FROM owners")[0][0], "0");
}

TEST_P(SignInTest, AnExpiredTokenIsRefreshedAndTheCallGoesThrough) {
  auto client = MakeClient();
  SignIn(*client, "device0001");
  client->PostUserProfile("device0001", R"({"Level":2})");
  ASSERT_TRUE(Settle(*client));

  struct Case {
    const char* name;
    std::int64_t serverSeconds;  // the server's clock moves: it calls the token expired
    double clientSeconds;        // the client's clock moves: it refreshes before asking
  };
  // In the first case the client's clock stands still, so it sends the old token, is refused,
  // refreshes and asks again. In the second its clock gains 3400 s, 200 short of the 3600 used for
  // the server, and it refreshes ahead of time. The clocks are not reset between cases; the second
  // starts with the token the first one fetched.
  const Case cases[] = {{"the server says expired", 3600, 0}, {"the client sees it coming", 0, 3400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so the token request found below belongs to this read and not
    // to an earlier one.
    LogCapture log;
    server_->Clock().Advance(c.serverSeconds);
    clientSeconds_ += c.clientSeconds;
    ProfileRead read;
    client->LoaduserProfile("device0001", [&](bool success, const std::string& text) {
      ++read.calls;
      read.success = success;
      read.text = text;
    });
    ASSERT_TRUE(Settle(*client));
    // The refused first attempt must stay hidden: the caller gets one answer, the final one.
    EXPECT_EQ(read.calls, 1);
    EXPECT_TRUE(read.success);
    EXPECT_EQ(read.text, R"({"Level":2})");
    EXPECT_TRUE(log.Contains("POST /v1/token 200"));
  }
}

TEST_P(SignInTest, StartUpMergesTheOnlineProfileIntoTheLocalOne) {
  // A first device left a higher level and more trophies online.
  ProfileSync online;
  online.Level = 7;
  online.Exp = 40;
  online.TotalTrophy = 9;
  online.ScoreLeaderboard = 1200;
  online.TimePlayedGame = 1;
  online.ListTierData = std::vector<TierData>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  {
    // This client uses the same id and folder as the later one, so both work on the same online
    // account.
    auto first = MakeClient();
    SignIn(*first, "device0001");
    first->PostUserProfile("device0001", ProfileSyncToText(online));
    ASSERT_TRUE(Settle(*first));
  }

  // This start-up: the local profile, then the online read and the merge.
  auto client = MakeClient();
  ProgressionController progression(world_.M(), world_.Events, ProgressionController::Ports{world_.Popups, *client});
  // The local profile has to be loaded first, as it is what the online one is merged into.
  progression.GetProfileSynceLocal();
  bool merged = false;
  // Calls LoginAnonymous directly instead of SignIn, because the answer has to go on to the
  // controller.
  client->LoginAnonymous("device0001", [&](bool success, const std::string& text) {
    progression.OnOnlineProfileRead(success, text, [&] { merged = true; });
  });
  ASSERT_TRUE(RunUntil([&] { return merged; }));
  // The merge being done does not mean its push has arrived; this waits for calls still on the
  // wire before the profile is read back.
  ASSERT_TRUE(Settle(*client));
  EXPECT_EQ(world_.M().LevelUser, 7);
  EXPECT_EQ(world_.M().ScoreLeaderboard, 1200);
  EXPECT_EQ(world_.M().Profile().TotalTrophy, 9);

  // The merged profile went back online.
  std::string text;
  client->LoaduserProfile("device0001", [&](bool, const std::string& t) { text = t; });
  ASSERT_TRUE(Settle(*client));
  // Compares parsed fields, not the text, since the merged profile may also carry local values.
  const auto pushed = ParseProfileSync(text);
  ASSERT_TRUE(pushed);
  EXPECT_EQ(pushed->Level, 7);
  EXPECT_EQ(pushed->TotalTrophy, 9);
}

// Runs each TEST_P above once per engine, with the engine's name in the test name.
FREECELL_ONLINE_ON_BOTH_ENGINES(SignInTest);

}  // namespace
}  // namespace freecell::services::testing
