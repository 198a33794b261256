#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliSession.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

using nlohmann::json;

const char* kData = "tests/core/fixtures/data";
const char* kWinScript = "tests/core/fixtures/cli_win_deal1.jsonl";

std::vector<std::string> ReadLines(const char* path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CliSession, PlaysAScriptedGameToAWin) {
  CliSession session({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  const json start = json::parse(session.Start());
  EXPECT_EQ(start["piles"].size(), 8u);
  const std::vector<std::string> script = ReadLines(kWinScript);
  ASSERT_GT(script.size(), 50u);
  std::vector<json> answers;
  for (const std::string& line : script) answers.push_back(json::parse(session.Handle(line)));

  EXPECT_EQ(answers[1]["error"], "the line is not JSON");
  EXPECT_FALSE(answers[2]["ok"]);  // nothing to undo yet
  ASSERT_TRUE(answers[3].contains("hints"));
  EXPECT_FALSE(answers[3]["hints"].empty());
  EXPECT_TRUE(answers[4]["ok"]);
  EXPECT_TRUE(answers[5]["ok"]);  // the first move undone, then played again
  bool offered = false;
  for (const json& a : answers) offered = offered || a.value("autoCompleteOffered", false);
  EXPECT_TRUE(offered);
  const json& last = answers.back();
  EXPECT_TRUE(last["ok"]);
  EXPECT_TRUE(last["won"]);
  for (const json& foundation : last["foundations"]) EXPECT_EQ(foundation.size(), 13u);
  bool result = false;
  for (const json& n : last["notices"]) result = result || n.value("popup", "") == "Popup_Result";
  EXPECT_TRUE(result);
}

TEST(CliSession, BadLinesAreAnsweredAndTheSessionGoesOn) {
  CliSession session({.dataFolder = std::nullopt, .deal = 3, .seed = 1});
  session.Start();
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"{", "the line is not JSON"},
      {"[1,2]", "a request is an object with a \"cmd\" text"},
      {R"({"cmd":7})", "a request is an object with a \"cmd\" text"},
      {R"({"cmd":"jump"})", "unknown cmd \"jump\""},
      {R"({"cmd":"tap"})", "\"card\" must be an integer"},
      {R"({"cmd":"tap","card":1e99})", "\"card\" must be an integer"},
      {R"({"cmd":"tap","card":99999999999})", "\"card\" is out of range"},
      {R"({"cmd":"drop","card":1,"target":"sky","id":0})", "\"target\" must be pile, slot or foundation"},
      {R"({"cmd":"deal","cards":[1,2,3]})", "\"cards\" is not a full deck: it holds 3 cards instead of 52"},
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
  const json state = json::parse(session.Handle(R"({"cmd":"state"})"));
  EXPECT_TRUE(state["ok"]);
  EXPECT_EQ(state["moves"], 0);
}

TEST(CliSession, RefusedMovesAnswerNotOkWithTheBoardUnchanged) {
  CliSession session({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  session.Start();
  const json deal = json::parse(session.Handle(R"({"cmd":"deal","file":"tests/core/fixtures/data/Data/RandomDeal/Map_2.json"})"));
  ASSERT_TRUE(deal["ok"]);
  // The sorted deal: card 0 (an ace) lies under six cards and cannot be lifted.
  const json refused = json::parse(session.Handle(R"({"cmd":"drop","card":0,"target":"foundation","id":0})"));
  EXPECT_FALSE(refused["ok"]);
  EXPECT_EQ(refused["piles"], deal["piles"]);
  EXPECT_EQ(refused["moves"], 0);
  const json tapped = json::parse(session.Handle(R"({"cmd":"tap","card":51})"));
  EXPECT_TRUE(tapped["ok"]);
  EXPECT_EQ(tapped["slots"][0], json::array({51, 51}));
  EXPECT_FALSE(json::parse(session.Handle(R"({"cmd":"autocomplete"})"))["ok"]);
}

TEST(CliSession, DealTableRequestsLoadRowsAndFallBack) {
  CliSession session({.dataFolder = kData, .deal = 2, .seed = 1});
  const json start = json::parse(session.Start());
  EXPECT_EQ(start["deal"], "Map_2");
  EXPECT_EQ(start["piles"][0][0], json::array({0, 0}));

  const json level = json::parse(session.Handle(R"({"cmd":"level","n":3,"won":false})"));
  EXPECT_TRUE(level["ok"]);
  ASSERT_TRUE(level.contains("log"));
  EXPECT_NE(level["log"][0].get<std::string>().find("Map_3 is not a playable deal"), std::string::npos);
  EXPECT_EQ(level["piles"].size(), 8u);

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
  for (std::size_t i = 6; i < 18; ++i) session.Handle(script[i]);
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
  EXPECT_FALSE(start.contains("log")) << start["log"];
  int cards = 0;
  for (const json& pile : start["piles"]) cards += static_cast<int>(pile.size());
  EXPECT_EQ(cards, 52);
}

TEST(CliSession, AFolderWithoutATableDealsSeededShuffles) {
  CliSession session({.dataFolder = "tests/core/fixtures", .deal = 1, .seed = 1});
  const json start = json::parse(session.Start());
  CliSession plain({.dataFolder = std::nullopt, .deal = 1, .seed = 1});
  EXPECT_EQ(start["piles"], json::parse(plain.Start())["piles"]);
}

TEST(CliProgram, PipesTheWinningScriptThroughTheProgram) {
  const std::string command =
      std::string(FREECELL_CLI_PATH) + " --deal 1 < " + kWinScript + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  ASSERT_EQ(pclose(pipe), 0);
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = output.find('\n', from)) != std::string::npos; from = at + 1) {
    lines.push_back(output.substr(from, at - from));
  }
  EXPECT_EQ(lines.size(), ReadLines(kWinScript).size() + 1);  // the start line, then one answer per request
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(json::parse(lines.back())["won"]);
}

}  // namespace
}  // namespace freecell
