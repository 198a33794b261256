// Generation runs: acceptance, numbering, files, worker independence, stripping. A small run
// of the real generator is part of this suite.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/LogCapture.h"
#include "tools/dealgen/DealGenerator.h"
#include "tools/dealgen/FileUtil.h"
#include "tools/dealgen/ToolsClearData.h"

namespace freecell::tools {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() /
            ("dealgen_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
};

GeneratorSettings Small(const std::string& docs) {
  GeneratorSettings s;
  s.StepLimit = 400;
  s.Attempts = 20;
  s.FirstDeal = 1;
  s.EndDeal = 7;
  s.MinWins = 1;
  s.MaxWins = 20;
  s.Seed = 42;
  s.DocumentsFolder = docs;
  return s;
}

TEST(Generator, EmptyRangeProducesNothingAndEndsAtOnce) {
  ToolsCheat tool;
  tool.IndexStart = tool._totalMapToGenerate = 12;
  int done = 0;
  tool.OnDoneGenerate.Subscribe([&] { ++done; });
  LogCapture log;
  tool.AutoGenerateAndSolveMap();
  EXPECT_TRUE(tool.IsGenrateCompleted);
  EXPECT_TRUE(tool.strCSV.empty());
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(log.Contains("Generate Done"));

  TempFolder docs;
  GeneratorSettings s = Small(docs.str());
  s.EndDeal = s.FirstDeal;
  DealGenerator generator(s);
  EXPECT_TRUE(generator.Run());
  EXPECT_TRUE(generator.Deals().empty());
  EXPECT_EQ(generator.Tried(), 0u);
}

TEST(Generator, RejectedShuffleLeavesTheNumberForTheNextShuffle) {
  LogCapture quiet;  // one line per stuck attempt and per file
  // Learn the wins of the first candidates, then demand more wins than candidate 0 has.
  ToolsCheat probe;
  ConfigureTool(probe, Small("."));
  probe.MinWinRate = 0;
  std::vector<int> wins;
  for (std::uint64_t c = 0; c < 12; ++c) {
    probe.JudgeCandidate(c);
    wins.push_back(probe._timeWin);
  }
  const int need = wins[0] + 1;
  const auto first = std::find_if(wins.begin(), wins.end(), [&](int w) { return w >= need; });
  ASSERT_NE(first, wins.end()) << "no candidate beats candidate 0; pick another seed";
  const auto expected = static_cast<std::uint64_t>(first - wins.begin());

  ToolsCheat tool;
  ConfigureTool(tool, Small("."));
  TempFolder docs;
  tool.DocumentsFolder = docs.str();
  tool.MinWinRate = need;
  tool.IndexStart = 40;
  tool._totalMapToGenerate = 41;
  tool.AutoGenerateAndSolveMap();
  ToolsCheat expectedDeal;
  ConfigureTool(expectedDeal, Small("."));
  expectedDeal.JudgeCandidate(expected);
  EXPECT_EQ(tool._deckNumberList, expectedDeal._deckNumberList);
  EXPECT_EQ(tool.strCSV.rfind("Map_40\t", 0), 0u) << tool.strCSV;
  const auto file = ReadFile(docs.str() + "/DoduRiviVeve/Solve/Map_40.txt");
  ASSERT_TRUE(file.has_value());
  const auto level = ParseLevelData(*file, "Map_40");
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->ListCard, expectedDeal._deckNumberList);
}

TEST(Generator, SameDealsWhateverTheNumberOfWorkers) {
  LogCapture quiet;  // one line per stuck attempt and per file
  TempFolder one, three;
  GeneratorSettings s = Small(one.str());
  s.Workers = 1;
  DealGenerator a(s);
  ASSERT_TRUE(a.Run());
  s.Workers = 3;
  s.DocumentsFolder = three.str();
  DealGenerator b(s);
  ASSERT_TRUE(b.Run());
  EXPECT_EQ(a.StrCSV(), b.StrCSV());
  ASSERT_EQ(a.Deals().size(), 6u);
  for (std::size_t i = 0; i < a.Deals().size(); ++i) {
    EXPECT_EQ(a.Deals()[i].Level, b.Deals()[i].Level);
    EXPECT_EQ(a.Deals()[i].IdMap, static_cast<int>(i) + 1);
  }
  // And the same as the single tool run that the panel starts.
  ToolsCheat tool;
  ConfigureTool(tool, s);
  tool.DocumentsFolder = three.str() + "/sequential";
  tool.AutoGenerateAndSolveMap();
  EXPECT_EQ(tool.strCSV, a.StrCSV());
}

TEST(Generator, WritesSolutionFilesAndTheStatisticsTable) {
  LogCapture quiet;  // one line per stuck attempt and per file
  TempFolder docs;
  GeneratorSettings s = Small(docs.str());
  DealGenerator generator(s);
  std::vector<GeneratorProgress> progress;
  ASSERT_TRUE(generator.Run([&](const GeneratorProgress& p) { progress.push_back(p); }));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back().Accepted, 6);
  EXPECT_EQ(progress.back().Tried, generator.Tried());
  EXPECT_NE(DealGenerator::FormatProgress(progress.back()).find("Total map generated: 6/6"),
            std::string::npos);

  const std::string folder = docs.str() + "/DoduRiviVeve/Solve";
  for (int n = 1; n <= 6; ++n) {
    const auto text = ReadFile(folder + "/Map_" + std::to_string(n) + ".txt");
    ASSERT_TRUE(text.has_value()) << n;
    const auto level = ParseLevelData(*text, "solution");
    ASSERT_TRUE(level.has_value());
    EXPECT_TRUE(IsValidCardList(level->ListCard));
    ToolsCheat player;
    player.LoadLevel(*level);
    player.CheatWin();
    EXPECT_TRUE(player.Board.IsCompleted()) << "solution of deal " << n;
    for (const StepData& step : level->ListMoveData) {
      if (step.TargetLocation == CardLocation::InPile) {
        EXPECT_EQ(step.ListPileCanMove.size(), 1u);
      }
    }
  }
  const auto table = ReadFile(folder + "/Map_1_6.csv");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(*table, generator.StrCSV());
  std::istringstream lines(*table);
  std::string line;
  int expectedId = 1;
  while (std::getline(lines, line)) {
    int id = 0;
    DealStatistics st;
    ASSERT_TRUE(ParseStatisticsLine(line, id, st));
    EXPECT_EQ(id, expectedId++);
    EXPECT_GE(st.Wins, 1);
    EXPECT_EQ(st.Attempts, 20);
  }
  // No temp files are left behind.
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_NE(entry.path().extension(), ".tmp");
  }
}

TEST(StripTool, EmptiesSolutionsAndKeepsCards) {
  TempFolder root;
  const std::string deals = root.str() + "/Data/RandomDeal";
  LevelData level{{}, {StepData(0, 4, 2), StepData(0, 7, -1)}};
  for (int i = 0; i < 52; ++i) level.ListCard.push_back(51 - i);
  ASSERT_TRUE(WriteFileAtomic(deals + "/Map_1.txt", ToJson(level)));
  ASSERT_TRUE(WriteFileAtomic(deals + "/Map_3.txt", ToJson(level)));
  ASSERT_TRUE(WriteFileAtomic(deals + "/Map_4.txt", "not json"));
  ToolsClearData clear;
  clear.ResourceRoot = root.str();
  clear._totalMapReplace = 5;
  LogCapture log;
  EXPECT_EQ(clear.ReplaceAllData(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 of the deal numbers"));  // Map_2
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Map_4.txt"));
  for (int n : {1, 3}) {
    const auto parsed = ParseLevelData(*ReadFile(deals + "/Map_" + std::to_string(n) + ".txt"), "");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ListCard, level.ListCard);
    EXPECT_TRUE(parsed->ListMoveData.empty());
  }
  EXPECT_EQ(*ReadFile(deals + "/Map_4.txt"), "not json") << "an unreadable file is left alone";
}

TEST(DealFileFormat, MembersInDealFileOrderAndRoundTrip) {
  StepData step(0, 12, 3);
  step.IdPile = 5;
  step.AddPileCanMove(2);
  LevelData level{{3, 1, 2}, {step}};
  const std::string json = ToJson(level);
  EXPECT_EQ(json,
            R"({"ListCard":[3,1,2],"ListMoveData":[{"Id":0,"IdCard":12,"IndexCardOnPile":3,)"
            R"("IdPile":5,"OldIdSlot":-1,"ListPileCanMove":[2],"TargetLocation":1,"IdTarget":-1}]})");
  EXPECT_EQ(ParseLevelData(json, "x"), level);
  LogCapture log;
  EXPECT_FALSE(ParseLevelData("{\"ListMoveData\":[]}", "Map_9").has_value());
  EXPECT_FALSE(ParseLevelData("[1,2", "Map_10").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Map_9"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Map_10"));
  EXPECT_FALSE(IsValidCardList({1, 2, 3}));
  std::vector<int> duplicate(52, 0);
  EXPECT_FALSE(IsValidCardList(duplicate));
}

}  // namespace
}  // namespace freecell::tools
