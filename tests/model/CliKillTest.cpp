// The real freecell-cli, killed (SIGKILL) at random moments while it plays and
// wins games on a profile, a few dozen times: after every restart the profile
// is readable, no temporary file of a cut-short save is left, and it holds
// every win whose answer had been printed (and at most the one win that was
// under way when the kill came).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliFixture.h"
#include "base/BoundedRead.h"
#include "persistence/FilePaths.h"
#include "support/TempFolder.h"

extern char** environ;

namespace freecell {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kRounds = 30;
constexpr int kMostRequestsPerRound = 8;
constexpr int kLongestPauseMicroseconds = 20000;

// The program with its standard input and output on pipes; standard error goes to a file.
class Cli {
 public:
  Cli(const fs::path& data, const fs::path& privateFolder, const fs::path& errors) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    const std::string program = FREECELL_CLI_PATH, dataText = data.string(), privateText = privateFolder.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--data"),
                               const_cast<char*>(dataText.c_str()), const_cast<char*>("--data-dir"),
                               const_cast<char*>(privateText.c_str()), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
  }
  ~Cli() {
    if (toChild_ >= 0) ::close(toChild_);
    if (fromChild_ >= 0) ::close(fromChild_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }
  Cli(const Cli&) = delete;
  Cli& operator=(const Cli&) = delete;

  bool Started() const { return pid_ > 0; }
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(toChild_, text.data(), text.size());
  }
  // The next whole line of output; none at the end of the output.
  std::optional<std::string> ReadLine() {
    while (true) {
      const std::size_t end = buffered_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffered_.substr(0, end);
        buffered_.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      const ssize_t got = ::read(fromChild_, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;  // a line cut short by the kill was never printed
      buffered_.append(chunk, static_cast<std::size_t>(got));
    }
  }
  json Ask(const std::string& line) {
    Send(line);
    const std::optional<std::string> answer = ReadLine();
    return answer ? json::parse(*answer) : json();
  }
  void Kill() { ::kill(pid_, SIGKILL); }
  // Closes the input and returns the exit status.
  int Finish() {
    ::close(toChild_);
    toChild_ = -1;
    return Wait();
  }

 private:
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffered_;
};

// Every column a run down in alternating colours, so "autocomplete" wins the
// game in one request: four runs from king to ace (spades and hearts twice,
// clubs and diamonds twice), each split into K..7 (columns 0-3) and 6..A
// (columns 4-7). Card i is dealt onto column i mod 8, bottom row first.
std::vector<int> RunsDeal() {
  constexpr int kFirstSuit[4] = {0, 2, 1, 3};
  constexpr int kOtherSuit[4] = {2, 0, 3, 1};
  std::vector<int> cards(52);
  for (int i = 0; i < 52; ++i) {
    const int column = i % 8, row = i / 8, run = column % 4;
    const int rank = column < 4 ? 12 - row : 5 - row;
    const int suit = (12 - rank) % 2 == 0 ? kFirstSuit[run] : kOtherSuit[run];
    cards[static_cast<std::size_t>(i)] = rank * 4 + suit;
  }
  return cards;
}

bool IsLeftoverOrKept(const std::string& name) {
  const std::string profile(FilePaths::Profile.substr(1)), preferences(FilePaths::Preferences.substr(1));
  return name.find(".unreadable-") != std::string::npos || name.starts_with("." + profile + ".") ||
         name.starts_with("." + preferences + ".");
}

TEST(CliKill, EveryPrintedWinSurvivesKillsAtRandomMoments) {
  testing::TempFolder data, privateFolder, logs;
  testing::WriteCliData(data.Path());
  testing::WriteFile(data.Path() / "Data/RandomDeal/Map_1.json", LevelDataToJson(LevelData{RunsDeal(), {}}));
  const fs::path errors = logs.Path() / "stderr";
  std::mt19937 random(18);
  std::uniform_int_distribution<int> requests(0, kMostRequestsPerRound);
  std::uniform_int_distribution<int> pause(0, kLongestPauseMicroseconds);

  int stored = 0;  // wins on disk, as the last restart found them
  for (int round = 0; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Cli cli(data.Path(), privateFolder.Path(), errors);
    ASSERT_TRUE(cli.Started());
    ASSERT_TRUE(cli.ReadLine().has_value()) << "the start line";
    const json state = cli.Ask(R"({"cmd":"state"})");
    ASSERT_TRUE(state.contains("profile")) << state;
    const BoundedRead log = ReadRegularFile(errors, kMaxSaveFileBytes);
    EXPECT_EQ(log.content.find("unreadable"), std::string::npos) << log.content;
    for (const auto& entry : fs::directory_iterator(privateFolder.Path())) {
      EXPECT_FALSE(IsLeftoverOrKept(entry.path().filename().string())) << entry.path();
    }
    const int streak = state["profile"]["winStreak"].get<int>();
    if (round > 0) {
      // stored + printed wins at least; one more when the kill came after a win was saved but before its answer.
      EXPECT_GE(streak, stored);
      EXPECT_LE(streak, stored + 1);
    }
    stored = streak;
    if (round == kRounds) {
      EXPECT_EQ(cli.Finish(), 0);
      break;
    }

    // Play: the deal's columns are in order, so each game is won by one request.
    const int sent = requests(random);
    for (int i = 0; i < sent; ++i) {
      const bool winning = i % 2 == 0;
      const std::string request = winning ? R"({"cmd":"autocomplete"})" : R"({"cmd":"newdeal","won":true})";
      if (i + 1 < sent) {
        const json answer = cli.Ask(request);
        ASSERT_TRUE(answer.value("ok", false)) << answer;
        if (winning) {
          ASSERT_TRUE(answer.value("won", false)) << answer;
          ++stored;
        }
      } else {
        // The last request is cut off at a random moment: before, during or after its answer.
        cli.Send(request);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        cli.Kill();
        if (const std::optional<std::string> answer = cli.ReadLine(); answer && winning) {
          if (json::parse(*answer).value("won", false)) ++stored;
        }
      }
    }
    if (sent == 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
      cli.Kill();
    }
  }
  EXPECT_GT(stored, kRounds / 2) << "the rounds won games";
}

}  // namespace
}  // namespace freecell
