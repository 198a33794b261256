/*
 * Checks the command-line game at three depths: a CliSession called in-process, the LineReader
 * that cuts its input into lines, and the built program run through a shell pipe. A session is
 * started once with Start() and then given one JSON request per Handle() call; the tests parse
 * each reply and look at its fields. Runs are repeatable because deal and seed are fixed in every
 * session. The program tests send the same kind of request lines through standard input and also
 * check the exit status. Fixture paths are relative, so the tests must run from the folder that
 * holds tests/ and data/.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include "CliSession.h"
#include "LineReader.h"
#include "base/BoundedRead.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

using nlohmann::json;

const char* kData = "tests/core/fixtures/data";
const char* kWinScript = "tests/core/fixtures/cli_win_deal1.jsonl";

// A file that cannot be opened gives an empty vector rather than an error, so a caller that
// indexes the result should check its size first. Line breaks are removed and blank lines are kept
// as empty strings.
std::vector<std::string> ReadLines(const char* path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Plays the whole script in one session and keeps every answer, so that answers[i] belongs to
// script line i. The first lines are probes (a broken line, an undo too early, a hint request, an
// undo and its repeat); the rest play the deal to its end.
TEST(CliSession, PlaysAScriptedGameToAWin) {
  CliSession session({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  const json start = json::parse(session.Start());
  EXPECT_EQ(start["piles"].size(), 8u);
  const std::vector<std::string> script = ReadLines(kWinScript);
  // Stops here if the fixture is missing or cut short, because the fixed indexes and
  // answers.back() below need a filled vector.
  ASSERT_GT(script.size(), 50u);
  std::vector<json> answers;
  // Each script line must produce a JSON answer: json::parse throws on text that is not JSON,
  // which fails the test at that line.
  for (const std::string& line : script) answers.push_back(json::parse(session.Handle(line)));

  EXPECT_EQ(answers[1]["error"], "the line is not JSON");
  EXPECT_FALSE(answers[2]["ok"]);  // nothing to undo yet
  ASSERT_TRUE(answers[3].contains("hints"));
  EXPECT_FALSE(answers[3]["hints"].empty());
  EXPECT_TRUE(answers[4]["ok"]);
  EXPECT_TRUE(answers[5]["ok"]);  // the first move undone, then played again
  bool offered = false;
  // value() supplies false where an answer has no such key, so only an answer that really carries
  // the offer turns the flag on. The offer may come at any point of the script.
  for (const json& a : answers) offered = offered || a.value("autoCompleteOffered", false);
  EXPECT_TRUE(offered);
  const json& last = answers.back();
  EXPECT_TRUE(last["ok"]);
  EXPECT_TRUE(last["won"]);
  // A finished foundation runs from ace to king, hence 13 cards.
  for (const json& foundation : last["foundations"]) EXPECT_EQ(foundation.size(), 13u);
  bool result = false;
  for (const json& n : last["notices"]) result = result || n.value("popup", "") == "Popup_Result";
  EXPECT_TRUE(result);
}

// All bad lines go to one session, one after another. The state request at the end then shows that
// none of them stopped the session or counted as a move.
TEST(CliSession, BadLinesAreAnsweredAndTheSessionGoesOn) {
  CliSession session({.dataFolder = std::nullopt, .deal = 3, .seed = 1});
  session.Start();
  struct Case {
    const char* line;
    const char* error;
  };
  // The large numbers are picked to catch narrowing. 4294967297 is 2^32 + 1 and would become level
  // 1 in 32 bits; 18446744073709551615 is 2^64 - 1 and would become -1 as a signed number. 1e99 is
  // a floating-point value in JSON, so it fails as "not an integer" before any range is
  // considered. The list with 4294967296 also has too few cards, yet the range error is the one
  // reported, so numbers are checked before the count.
  const Case cases[] = {
      {"{", "the line is not JSON"},
      {"[1,2]", "a request is an object with a \"cmd\" text"},
      {R"({"cmd":7})", "a request is an object with a \"cmd\" text"},
      {R"({"cmd":"jump"})", "unknown cmd \"jump\""},
      {R"({"cmd":"tap"})", "\"card\" must be an integer"},
      {R"({"cmd":"tap","card":1e99})", "\"card\" must be an integer"},
      {R"({"cmd":"tap","card":99999999999})", "\"card\" is out of range"},
      {R"({"cmd":"tap","card":18446744073709551615})", "\"card\" is out of range"},
      {R"({"cmd":"drop","card":1,"target":"pile","id":18446744073709551615})", "\"id\" is out of range"},
      {R"({"cmd":"level","n":4294967297})", "\"n\" is out of range"},
      {R"({"cmd":"drop","card":1,"target":"sky","id":0})", "\"target\" must be pile, slot or foundation"},
      {R"({"cmd":"deal","cards":[1,2,3]})", "\"cards\" is not a full deck: it holds 3 cards instead of 52"},
      {R"({"cmd":"deal","cards":[4294967296,1,2]})", "\"cards\" holds 4294967296, which is out of range"},
      {R"({"cmd":"deal"})", "deal needs \"cards\" (52 card numbers) or \"file\" (a deal file path)"},
      {R"({"cmd":"deal","file":"tests/core/fixtures/none.json"})", "cannot read the deal file tests/core/fixtures/none.json"},
      {R"({"cmd":"newdeal","won":"yes"})", "\"won\" must be true or false"},
      {R"({"cmd":"wait","seconds":-1})", "\"seconds\" must be a number from 0 to 86400"},
  };
  for (const Case& c : cases) {
    const json answer = json::parse(session.Handle(c.line));
    EXPECT_FALSE(answer["ok"]) << c.line;
    EXPECT_EQ(answer["error"], c.error) << c.line;
  }
  EXPECT_EQ(session.Handle("   "), "");
  // A valid request after the bad ones: still answered, on a board where no move has been made.
  const json state = json::parse(session.Handle(R"({"cmd":"state"})"));
  EXPECT_TRUE(state["ok"]);
  EXPECT_EQ(state["moves"], 0);
}

// One input for the reader and what it should hand back. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct LineCase {
  const char* name;
  std::string input;
  std::vector<std::string> read;  // each line, or "<too long>"
};

class LineReaderTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTest, ReadsLinesUpToTheLimit) {
  std::istringstream in(GetParam().input);
  // The limit of 4 counts the characters before the line break: "abcd" passes and "abcde" does
  // not.
  LineReader reader(in, 4);
  std::vector<std::string> read;
  std::string line;
  // Only End stops the loop. TooLong is a result for one line, after which reading goes on, so the
  // marker is stored in that line's place and the order of lines can still be compared.
  for (auto result = reader.Next(line); result != LineReader::Result::End; result = reader.Next(line)) {
    read.push_back(result == LineReader::Result::TooLong ? "<too long>" : line);
  }
  EXPECT_EQ(read, GetParam().read);
}

// A closing line break does not add an empty line after it: "\n\nab\n" gives three lines, not
// four. The 100 characters without a break give a single TooLong and then End, not one result for
// every 4 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    ::testing::Values(LineCase{"Empty", "", {}}, LineCase{"LastLineWithoutBreak", "ab\ncd", {"ab", "cd"}},
                      LineCase{"BlankLinesKept", "\n\nab\n", {"", "", "ab"}},
                      LineCase{"ExactlyTheLimit", "abcd\nx\n", {"abcd", "x"}},
                      LineCase{"OneBeyondTheLimit", "abcde\nx\n", {"<too long>", "x"}},
                      LineCase{"LongLineWithoutEnd", std::string(100, 'y'), {"<too long>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Deal files are read only when they are regular files of a deal's size.
TEST(CliSession, ADealFileThatIsNoFileOrTooLargeIsRefusedAtOnce) {
  // Declared before the session, so the folder object is destroyed after it.
  testing::TempFolder folder;
  const std::filesystem::path fifo = folder.Path() / "fifo";
  // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
  // here. The kind of file therefore has to be found out without such an open, or this test would
  // hang instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path large = folder.Path() / "large.json";
  // One byte above the limit is the smallest size that must be refused.
  testing::WriteBytes(large, std::string(kMaxDealFileBytes + 1, ' '));
  CliSession session({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  session.Start();
  for (const auto& [path, why] : {std::pair{fifo, "it is not a regular file"}, std::pair{large, "larger than 1 MB"}}) {
    // The request is built as a json object and dumped, so that the path is escaped correctly
    // whatever the temporary folder is called.
    const json answer = json::parse(session.Handle(json{{"cmd", "deal"}, {"file", path.string()}}.dump()));
    EXPECT_FALSE(answer["ok"]);
    EXPECT_NE(answer["error"].get<std::string>().find(why), std::string::npos) << answer["error"];
  }
}

// Answers are JSON and so UTF-8: a path that is not is answered with U+FFFD.
TEST(CliSession, TextThatIsNotUtf8IsAnsweredWithReplacementCharacters) {
  testing::TempFolder folder;
  // The byte FF cannot occur anywhere in UTF-8, so this folder name is certain to be invalid text.
  const std::filesystem::path data = folder.Path() / "da\xFFta";
  std::filesystem::create_directory(data);
  CliSession session({.dataFolder = data, .deal = 1, .seed = 1});
  // The parse is a check in itself: nlohmann::json throws on a string that is not valid UTF-8, so
  // a raw FF in the answer would end the test here. The bytes EF BF BD looked for below are U+FFFD
  // in UTF-8.
  const json start = json::parse(session.Start());
  ASSERT_TRUE(start.contains("log"));
  EXPECT_NE(start["log"][0].get<std::string>().find("da\xEF\xBF\xBDta"), std::string::npos) << start["log"][0];
  const json state = json::parse(session.Handle(R"({"cmd":"state"})"));
  EXPECT_TRUE(state["ok"]);
}

TEST(CliSession, RefusedMovesAnswerNotOkWithTheBoardUnchanged) {
  CliSession session({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  session.Start();
  // Replaces the starting deal with a known one, and its answer serves as the picture of the board
  // before the refused move.
  const json deal = json::parse(session.Handle(R"({"cmd":"deal","file":"tests/core/fixtures/data/Data/RandomDeal/Map_2.json"})"));
  ASSERT_TRUE(deal["ok"]);
  // The sorted deal: card 0 (an ace) lies under six cards and cannot be lifted.
  const json refused = json::parse(session.Handle(R"({"cmd":"drop","card":0,"target":"foundation","id":0})"));
  EXPECT_FALSE(refused["ok"]);
  EXPECT_EQ(refused["piles"], deal["piles"]);
  EXPECT_EQ(refused["moves"], 0);
  // Card 51 is the last of the sorted deal: 51 = 3 + 8 * 6, so it ends column 3 as its seventh
  // card and is free to move. The tap puts it into the first free cell.
  const json tapped = json::parse(session.Handle(R"({"cmd":"tap","card":51})"));
  EXPECT_TRUE(tapped["ok"]);
  EXPECT_EQ(tapped["slots"][0], json::array({51, 51}));
  // The sorted columns run from low cards at the base to high cards at the open end, the reverse
  // of what auto-complete needs.
  EXPECT_FALSE(json::parse(session.Handle(R"({"cmd":"autocomplete"})"))["ok"]);
}

TEST(CliSession, DealTableRequestsLoadRowsAndFallBack) {
  CliSession session({.dataFolder = kData, .deal = 2, .seed = 1});
  const json start = json::parse(session.Start());
  EXPECT_EQ(start["deal"], "Map_2");
  EXPECT_EQ(start["piles"][0][0], json::array({0, 0}));

  // Deal 3 of the fixture table cannot be played. The request still succeeds, because another deal
  // is put on the table; the log entry is the only trace of the replacement.
  const json level = json::parse(session.Handle(R"({"cmd":"level","n":3,"won":false})"));
  EXPECT_TRUE(level["ok"]);
  ASSERT_TRUE(level.contains("log"));
  EXPECT_NE(level["log"][0].get<std::string>().find("Map_3 is not a playable deal"), std::string::npos);
  EXPECT_EQ(level["piles"].size(), 8u);

  // Numbered deals start at 1, so 0 is refused outright instead of falling back.
  EXPECT_FALSE(json::parse(session.Handle(R"({"cmd":"level","n":0})"))["ok"]);
  const json fresh = json::parse(session.Handle(R"({"cmd":"newdeal","won":true})"));
  EXPECT_TRUE(fresh["ok"]);
  bool sent = false;
  for (const json& n : fresh["notices"]) sent = sent || n.value("analytics", "") == "new_deal";
  EXPECT_TRUE(sent);
  EXPECT_TRUE(json::parse(session.Handle(R"({"cmd":"replay"})"))["ok"]);
}

TEST(CliSession, TheGateAsksForAnAdAfterTenSecondsAndTenMoves) {
  CliSession session({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  session.Start();
  const std::vector<std::string> script = ReadLines(kWinScript);
  // Skips the probes at the start of the script and sends twelve of its later lines (6 to 17), so
  // that enough moves are made for the gate, which wants ten.
  for (std::size_t i = 6; i < 18; ++i) session.Handle(script[i]);
  // Brings the other half of the condition, 30 seconds where 10 are needed. It must come before
  // newdeal, since the gate judges the game that is being left.
  session.Handle(R"({"cmd":"wait","seconds":30})");
  const json left = json::parse(session.Handle(R"({"cmd":"newdeal","won":false})"));
  bool ad = false;
  for (const json& n : left["notices"]) ad = ad || n.contains("ad");
  EXPECT_TRUE(ad);
  EXPECT_EQ(left["moves"], 0);
}

TEST(CliSession, StartsOnTheShippedDealTable) {
  CliSession session({.dataFolder = "data", .deal = 1, .seed = 1});
  const json start = json::parse(session.Start());
  EXPECT_EQ(start["deal"], "Map_1");
  // The streamed start["log"] is evaluated only when the check fails, which is just when the key
  // exists. That matters because operator[] on a const json must not be asked for a missing key.
  EXPECT_FALSE(start.contains("log")) << start["log"];
  int cards = 0;
  for (const json& pile : start["piles"]) cards += static_cast<int>(pile.size());
  EXPECT_EQ(cards, 52);
}

// Both sessions share deal and seed, so equal piles mean that a folder without a table leads to
// the same shuffle as no folder at all.
TEST(CliSession, AFolderWithoutATableDealsSeededShuffles) {
  CliSession session({.dataFolder = "tests/core/fixtures", .deal = 1, .seed = 1});
  const json start = json::parse(session.Start());
  CliSession plain({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  EXPECT_EQ(start["piles"], json::parse(plain.Start())["piles"]);
}

// Runs `command` through the shell; its standard output, line by line, and
// its exit status.
struct ProgramRun {
  std::vector<std::string> lines;
  // Stays -1 when the command could not be started, so a check for status 0 fails then. Otherwise
  // it is the raw wait status of pclose: 0 means a normal exit with code 0, and other values need
  // WIFEXITED and WEXITSTATUS.
  int status = -1;
};

ProgramRun RunProgram(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // Closed only after the output has been read to its end; closing earlier could break the pipe
  // under a program that is still writing.
  run.status = pclose(pipe);
  // Collects only lines that end in a line break. For "a\nb\n" the breaks are at 1 and 3, giving
  // "a" and "b"; text after the last break would be left out.
  std::size_t from = 0;
  for (std::size_t at; (at = output.find('\n', from)) != std::string::npos; from = at + 1) {
    run.lines.push_back(output.substr(from, at - from));
  }
  return run;
}

TEST(CliProgram, PipesTheWinningScriptThroughTheProgram) {
  const ProgramRun run = RunProgram(std::string(FREECELL_CLI_PATH) + " --deal 1 < " + kWinScript + " 2>/dev/null");
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string>& lines = run.lines;
  EXPECT_EQ(lines.size(), ReadLines(kWinScript).size() + 1);  // the start line, then one answer per request
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(json::parse(lines.back())["won"]);
}

// A line without end never fills the memory: past the limit it is answered
// with an error and skipped, and the next line is carried out.
TEST(CliProgram, ALineLongerThanTheLimitIsRefusedAndTheNextOneRuns) {
  // The braces join three commands into one input: 200000 times x, a line break that ends that
  // line, then a valid request. The program stands last in the pipeline, so the shell's status is
  // the program's own.
  const ProgramRun run = RunProgram("{ head -c 200000 /dev/zero | tr '\\0' x; echo; echo '{\"cmd\":\"state\"}'; } | " +
                                    std::string(FREECELL_CLI_PATH) + " --deal 1 2>/dev/null");
  ASSERT_EQ(run.status, 0);
  // The start line, one refusal and one state answer. 200000 bytes are more than three times
  // 65536, so a reader that cut the line into pieces would give more answers than this.
  ASSERT_EQ(run.lines.size(), 3u);
  const json refused = json::parse(run.lines[1]);
  EXPECT_FALSE(refused["ok"]);
  EXPECT_EQ(refused["error"], "the line is longer than 65536 bytes; it is skipped");
  EXPECT_TRUE(json::parse(run.lines[2])["ok"]);
}

// The final save failing (here the data folder cannot be made: a file is in
// the way) is an error exit, with the reason on standard error.
TEST(CliProgram, AFailedFinalSaveExitsNonZero) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.Path() / "file", "in the way");
  // Standard error is merged into standard output here, because popen reads only the latter and
  // the reason is printed on the former. The data folder would have to lie below a regular file,
  // so it cannot be created.
  const ProgramRun run = RunProgram("echo '{\"cmd\":\"state\"}' | " + std::string(FREECELL_CLI_PATH) +
                                    " --deal 1 --data-dir " + (folder.Path() / "file" / "data").string() + " 2>&1");
  // WEXITSTATUS has a meaning only for a program that exited by itself, so that is settled first.
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_NE(run.lines.back().find("freecell-cli: the profile could not be saved at the end"), std::string::npos)
      << run.lines.back();
}

}  // namespace
}  // namespace freecell
