// Atomic table writes and the maintenance downloads, against file:// and a
// loopback HTTP server (there is no internet here).

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "config/ConfigManager.h"
#include "config/DownloadSettings.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line breaks as they are, so comparisons are byte for byte. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before the next step reads it.
  std::ofstream(path, std::ios::binary) << text;
}

// An absolute path begins with a slash, which gives the three slashes of a file address with no
// host.
std::string FileUrl(const fs::path& path) { return "file://" + fs::absolute(path).string(); }

class TempFolderTest : public ::testing::Test {
 protected:
  std::vector<std::string> Entries(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted to make them comparable
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  testing::TempFolder temp_;
  // Must stay below `temp_`: members are initialised in declaration order, and this one reads the
  // folder's path.
  fs::path folder_ = temp_.Path();
};

// A loopback server answering the paths the tests register.
class LocalServer {
 public:
  LocalServer() {
    // Binding comes before the thread starts, so the port is known when the constructor returns,
    // and letting the system choose it avoids clashes between parallel runs. The constructor then
    // waits until the server is running, so a test cannot send a request too early.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LocalServer() {
    // Stopping makes the listening call return, which lets the join finish. Without the join,
    // destroying a running thread object would end the program.
    server_.stop();
    thread_.join();
  }
  // Handlers are added through this after the server has started, so a test must register its
  // paths before its first request.
  httplib::Server& Routes() { return server_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A loopback port nothing listens on.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroing the address leaves the port at 0, which asks the system for any free port when
  // binding. The socket never listens and is closed before the number is returned.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // Passed in as the buffer size and overwritten with the real length when the chosen port is read
  // back.
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Begins with the header of the rank table, so it passes the header check of a table download as
// well as serving for exact comparison.
constexpr const char* kRanks = "Id,Title,ScoreRequire\n0,Novice,100\n1,Master,0\n";

class DownloadTest : public TempFolderTest {
 protected:
  // Members are initialised before this body runs, so `target_` is already set. Each test starts
  // with an old table in place, which shows whether a download replaced it or left it alone.
  DownloadTest() { WriteFile(target_, "old table"); }
  fs::path target_ = folder_ / "RankConfig.csv";
  LogCapture log_;
};

TEST_F(DownloadTest, FileAddressReplacesTheTable) {
  WriteFile(folder_ / "export.csv", kRanks);
  EXPECT_TRUE(ConfigManager::Download(FileUrl(folder_ / "export.csv"), target_));
  EXPECT_EQ(ReadFile(target_), kRanks);
}

struct FailureCase {
  const char* name;
  // A function and not a ready string, because the address depends on the temporary folder and the
  // server's port, which exist only once the test runs.
  std::string (*address)(const fs::path& folder, LocalServer&);
  std::string logged;
};

// The parameter interface is added by itself because DownloadTest is already a gtest fixture;
// TestWithParam would bring in a second Test base.
class DownloadFailureTest : public DownloadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureTest, WritesNothing) {
  LocalServer server;
  // The error answer carries a body on purpose: that text must not end up in the table.
  server.Routes().Get("/missing.csv", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("<html>Not found</html>", "text/html");
  });
  // An HTTP address must not lead to a local file by way of a redirect, although a file address
  // given directly is accepted.
  server.Routes().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/hostname");
  });
  EXPECT_FALSE(ConfigManager::Download(GetParam().address(folder_, server), target_));
  EXPECT_EQ(ReadFile(target_), "old table");
  // The listing also proves that no partial or temporary file stays beside the table after a
  // failure.
  EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"RankConfig.csv"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Download file error: "));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, GetParam().logged))
      << (log_.Lines().empty() ? "" : log_.Lines().back().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadFailureTest,
    ::testing::Values(
        FailureCase{"MissingFile",
                    [](const fs::path& folder, LocalServer&) { return FileUrl(folder / "none.csv"); },
                    "Couldn't open file"},
        FailureCase{"NothingListening",
                    [](const fs::path&, LocalServer&) {
                      // Chosen while the test runs, just before the download, to keep short the
                      // time in which another process could take the port.
                      return "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/RankConfig.csv";
                    },
                    "Couldn't connect to server"},
        FailureCase{"HttpErrorStatus",
                    [](const fs::path&, LocalServer& s) { return s.Url("/missing.csv"); },
                    "returned error: 404"},
        FailureCase{"RedirectToLocalFile",
                    [](const fs::path&, LocalServer& s) { return s.Url("/to-file"); },
                    "Protocol \"file\" not supported"},
        FailureCase{"UnsupportedScheme",
                    [](const fs::path&, LocalServer&) { return std::string("ftp://127.0.0.1/x.csv"); },
                    "Protocol \"ftp\" not supported"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, UnwritableTargetIsLoggedAsAWriteError) {
  WriteFile(folder_ / "export.csv", kRanks);
  // The target is a folder with something in it, which a file cannot replace. The download itself
  // succeeds, so the failure comes from the write step and has its own message.
  fs::create_directories(folder_ / "blocked" / "inside");
  EXPECT_FALSE(ConfigManager::Download(FileUrl(folder_ / "export.csv"), folder_ / "blocked"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Error writefile"));
}

class DownloadTablesTest : public DownloadTest {
 protected:
  DownloadSettings settings_;
};

TEST_F(DownloadTablesTest, DownloadConfigFetchesDealsGoalsAndRanks) {
  // A header with no rows is enough to be accepted as this table, so only the columns have to be
  // complete.
  WriteFile(folder_ / "deals.csv",
            "Level,MapId,Winrate,Level Tier,Tier 1 Winrate,Tier 2 Winrate,Tier 3 Winrate,"
            "Tier 4 Winrate,Tier 5 Winrate,Avg Tries,Tier 1 Gain,Tier 2 Gain,Tier 3 Gain,"
            "Tier 4 Gain,Tier 5 Gain,Tier 1 Loss,Tier 2 Loss,Tier 3 Loss,Tier 4 Loss,Tier 5 Loss\n");
  WriteFile(folder_ / "goals.csv", "Id,Type,Progress,Bonus\n1,USE_HINT_LESS,1,5\n");
  WriteFile(folder_ / "ranks.csv", kRanks);
  settings_.Set("MapConfig", FileUrl(folder_ / "deals.csv"));
  settings_.Set("GoalConfig", FileUrl(folder_ / "goals.csv"));
  settings_.Set("RankConfig", FileUrl(folder_ / "ranks.csv"));
  // This folder does not exist yet; the download has to create it.
  const fs::path out = folder_ / "private";
  EXPECT_TRUE(ConfigManager::DownloadConfig(settings_, out));
  EXPECT_EQ(Entries(out), (std::vector<std::string>{"GoalConfig.csv", "MapConfig.csv", "RankConfig.csv"}));
  EXPECT_EQ(ReadFile(out / "RankConfig.csv"), kRanks);
}

TEST_F(DownloadTablesTest, MissingAddressIsSaidClearly) {
  // Tables can be named by a short name such as "ranks" or by file name, as another test does with
  // "RankConfig.csv". The message names the setting and the environment variable, so that the
  // reader knows what to set.
  EXPECT_FALSE(ConfigManager::DownloadTables(settings_, folder_, {"ranks"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "No download address for RankConfig.csv: set RankConfig in the settings "
                            "file or the environment variable FREECELL_TABLE_RankConfig"));
}

TEST_F(DownloadTablesTest, AnswerThatIsNotTheTableIsRefused) {
  LocalServer server;
  // The status is a plain success, so the transfer alone cannot tell that this is a web page. Only
  // the check of the header against the expected columns stops it from overwriting the table.
  server.Routes().Get("/sheet", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<!DOCTYPE html><html>Sign in</html>", "text/html");
  });
  settings_.Set("RankConfig", server.Url("/sheet"));
  EXPECT_FALSE(ConfigManager::DownloadTables(settings_, folder_, {"RankConfig.csv"}));
  EXPECT_EQ(ReadFile(target_), "old table");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "is not that table (its header lacks \"Id\")"));
}

TEST_F(DownloadTablesTest, OverHttpFromALoopbackServer) {
  LocalServer server;
  server.Routes().Get("/ranks", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kRanks, "text/csv");
  });
  settings_.Set("RankConfig", server.Url("/ranks"));
  EXPECT_TRUE(ConfigManager::DownloadTables(settings_, folder_, {"ranks"}));
  EXPECT_EQ(ReadFile(target_), kRanks);
}

TEST_F(DownloadTablesTest, UnknownTableName) {
  EXPECT_FALSE(ConfigManager::DownloadTables(settings_, folder_, {"scores"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Unknown table \"scores\""));
}

TEST(DownloadSettingsTest, FileLinesAndEnvironmentOverride) {
  // Spaces around name and value are trimmed, and the comment line and the line without an equals
  // sign do no harm to the lines after them. Only the first equals sign separates, so
  // "GoalConfig=x=y" gives the value "x=y".
  DownloadSettings settings = DownloadSettings::FromText(
      "# addresses\n MapConfig = file:///a.csv \n\nRankConfig=\nbroken line\nGoalConfig=x=y\n");
  EXPECT_EQ(settings.Get("MapConfig"), "file:///a.csv");
  EXPECT_EQ(settings.Get("RankConfig"), std::nullopt);  // empty means not configured
  EXPECT_EQ(settings.Get("GoalConfig"), "x=y");
  ::setenv("FREECELL_TABLE_MapConfig", "file:///b.csv", 1);
  // The settings were built before the variable was set, so the environment is read at each lookup
  // and wins over the file. The variable is removed afterwards because it would otherwise leak
  // into later tests of the same process.
  EXPECT_EQ(settings.Get("MapConfig"), "file:///b.csv");
  ::unsetenv("FREECELL_TABLE_MapConfig");
}

}  // namespace
}  // namespace freecell
