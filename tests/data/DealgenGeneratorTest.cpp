// Generation runs: acceptance, numbering, files, worker independence, stripping. A small run
// of the real generator is part of this suite.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "CsvTestReader.h"
#include "base/AtomicFile.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"
#include "tools/dealgen/DealGenerator.h"
#include "tools/dealgen/ToolsClearData.h"

namespace freecell::tools {
namespace {

namespace fs = std::filesystem;

using freecell::testing::TempFolder;

// Shared settings for quick runs. EndDeal is exclusive, so 1 to 7 means the six deals 1 to 6.
// MaxWins equals Attempts, so the upper bound rejects nothing, and only a shuffle without a single
// win is turned down. The fixed seed makes each run judge the same candidates, which the
// comparisons between separate solvers below depend on.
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

// Start equal to end is an empty range for both the single tool and the generator. The run must
// still count as a success and the tool must announce its end exactly once, without judging a
// candidate; Tried() staying at 0 shows that for the generator.
TEST(Generator, EmptyRangeProducesNothingAndEndsAtOnce) {
  DealSolver tool;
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
  GeneratorSettings s = Small(docs.Path().string());
  s.EndDeal = s.FirstDeal;
  DealGenerator generator(s);
  EXPECT_TRUE(generator.Run());
  EXPECT_TRUE(generator.Deals().empty());
  EXPECT_EQ(generator.Tried(), 0u);
}

TEST(Generator, RejectedShuffleLeavesTheNumberForTheNextShuffle) {
  LogCapture quiet;  // one line per stuck attempt and per file
  // Learn the wins of the first candidates, then demand more wins than candidate 0 has.
  DealSolver probe;
  ConfigureTool(probe, Small("."));
  // With a minimum of 0, no probed candidate is turned down for having too few wins.
  probe.MinWinRate = 0;
  std::vector<int> wins;
  for (std::uint64_t c = 0; c < 12; ++c) {
    probe.JudgeCandidate(c);
    // The win count belongs to the candidate just judged, so it is read before the next one is
    // judged.
    wins.push_back(probe._timeWin);
  }
  // Asking for one win more than candidate 0 has guarantees at least one rejection. If the wins
  // began 3, 2, 5, need would be 4 and the first candidate to pass would be number 2, after two
  // rejections.
  const int need = wins[0] + 1;
  const auto first = std::find_if(wins.begin(), wins.end(), [&](int w) { return w >= need; });
  // Without this stop, a failed search would turn the end iterator into index 12, a candidate that
  // was never probed.
  ASSERT_NE(first, wins.end()) << "no candidate beats candidate 0; pick another seed";
  const auto expected = static_cast<std::uint64_t>(first - wins.begin());

  DealSolver tool;
  ConfigureTool(tool, Small("."));
  TempFolder docs;
  tool.DocumentsFolder = docs.Path().string();
  tool.MinWinRate = need;
  // The range holds the single number 40. Had the rejected shuffles used up numbers, nothing would
  // be left for the accepted one, and neither Map_40 nor its table row would appear.
  tool.IndexStart = 40;
  tool._totalMapToGenerate = 41;
  tool.AutoGenerateAndSolveMap();
  // Judging the expected candidate directly gives its card list without passing through the ones
  // before it. This works because a candidate's shuffle depends on the seed and its own number,
  // not on what the solver judged earlier.
  DealSolver expectedDeal;
  ConfigureTool(expectedDeal, Small("."));
  expectedDeal.JudgeCandidate(expected);
  EXPECT_EQ(tool._deckNumberList, expectedDeal._deckNumberList);
  // rfind with position 0 only matches at the very start, so this checks that the table's first
  // row is deal 40.
  EXPECT_EQ(tool.strCSV.rfind("Map_40\t", 0), 0u) << tool.strCSV;
  const auto file = testing::ReadWholeFile(docs.Path().string() + "/DoduRiviVeve/Solve/Map_40.txt");
  ASSERT_TRUE(file.has_value());
  const LevelDataParse parsed = ParseLevelData(*file);
  ASSERT_TRUE(parsed.level.has_value()) << parsed.error;
  EXPECT_EQ(parsed.level->ListCard, expectedDeal._deckNumberList);
}

// Workers stop judging candidates once enough lower ones are accepted, and cancel judgments
// under way above them: none of that may change which deals are made. A wide acceptance window
// (most candidates accepted, the bound falls while many are in flight) and a narrow one (few
// accepted, acceptances arrive far out of order); more workers than deals cancel the most.
TEST(Generator, SameDealsWhateverTheNumberOfWorkers) {
  LogCapture quiet;  // one line per stuck attempt and per file
  struct Window {
    const char* name;
    int minWins, maxWins;
  };
  for (const Window& window : {Window{"wide", 1, 20}, Window{"narrow", 2, 3}}) {
    SCOPED_TRACE(window.name);
    TempFolder docs;
    GeneratorSettings s = Small(docs.Path().string());
    s.MinWins = window.minWins;
    s.MaxWins = window.maxWins;
    // The single tool that the panel starts judges every shuffle in turn on one thread.
    DealSolver tool;
    ConfigureTool(tool, s);
    // Each run writes to a folder of its own, so files left by one run cannot make another one
    // pass.
    tool.DocumentsFolder = docs.Path().string() + "/sequential";
    tool.AutoGenerateAndSolveMap();
    for (int workers : {1, 2, 3, 16}) {
      SCOPED_TRACE(std::to_string(workers) + " workers");
      s.Workers = workers;
      s.DocumentsFolder = docs.Path().string() + "/" + std::to_string(workers);
      DealGenerator generator(s);
      ASSERT_TRUE(generator.Run());
      // Stops the test before back() below could be called on an empty list.
      ASSERT_EQ(generator.Deals().size(), 6u);
      EXPECT_EQ(tool.strCSV, generator.StrCSV());
      // Candidates count from 0, so if the last deal came from candidate 9, ten were tried.
      // Candidates that workers judged beyond that one must not be counted, or the number would
      // vary with timing.
      EXPECT_EQ(generator.Tried(), generator.Deals().back().Candidate + 1);
      for (std::size_t i = 0; i < generator.Deals().size(); ++i) {
        const AcceptedDeal& deal = generator.Deals()[i];
        // Deal numbers follow candidate order, not the order in which workers finish.
        EXPECT_EQ(deal.IdMap, static_cast<int>(i) + 1);
        const std::string name = "/Map_" + std::to_string(deal.IdMap) + ".txt";
        const auto text = testing::ReadWholeFile(tool.SolveFolderPath() + name);
        ASSERT_TRUE(text.has_value()) << deal.IdMap;
        EXPECT_EQ(*text, LevelDataToJson(deal.Level)) << "deal and solution of " << deal.IdMap;
        // Both sides are optionals, so a missing file fails the comparison instead of being
        // dereferenced.
        EXPECT_EQ(testing::ReadWholeFile(s.DocumentsFolder + kSolveFolder + name), text) << deal.IdMap;
      }
      // Only the deals' files and the table: nothing of a candidate judged past the last deal.
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(s.DocumentsFolder + kSolveFolder)) {
        names.push_back(entry.path().filename().string());
      }
      // Directory iteration has no defined order. After sorting, Map_1.txt precedes Map_1_6.csv
      // because '.' sorts before '_'.
      std::sort(names.begin(), names.end());
      EXPECT_EQ(names, (std::vector<std::string>{"Map_1.txt", "Map_1_6.csv", "Map_2.txt", "Map_3.txt",
                                                 "Map_4.txt", "Map_5.txt", "Map_6.txt"}));
    }
  }
}

TEST(Generator, WritesSolutionFilesAndTheStatisticsTable) {
  LogCapture log;  // one line per stuck attempt and per file
  TempFolder docs;
  GeneratorSettings s = Small(docs.Path().string());
  DealGenerator generator(s);
  std::vector<GeneratorProgress> progress;
  ASSERT_TRUE(generator.Run([&](const GeneratorProgress& p) { progress.push_back(p); }));
  // Each file announced as the single tool announces it, in deal order, then the table.
  const std::string folderPath = docs.Path().string() + "/DoduRiviVeve/Solve";
  std::vector<std::string> announced;
  for (const LogCapture::Line& line : log.Lines()) {
    // The prefix "Path: " is six characters long, so substr(6) leaves the bare path. The table's
    // line is kept whole because it also carries the table's text.
    if (line.level == LogLevel::Error && line.text.rfind("Path: ", 0) == 0) announced.push_back(line.text.substr(6));
    if (line.text.rfind("File csv at: ", 0) == 0) announced.push_back(line.text);
  }
  std::vector<std::string> expected;
  for (int n = 1; n <= 6; ++n) expected.push_back(folderPath + "/Map_" + std::to_string(n) + ".txt");
  expected.push_back("File csv at: " + folderPath + "/Map_1_6.csv___info: " + generator.StrCSV());
  EXPECT_EQ(announced, expected);
  ASSERT_FALSE(progress.empty());
  // The last report must describe the finished run, so its counts equal the generator's own
  // totals.
  EXPECT_EQ(progress.back().Accepted, 6);
  EXPECT_EQ(progress.back().Tried, generator.Tried());
  EXPECT_NE(DealGenerator::FormatProgress(progress.back()).find("Total map generated: 6/6"),
            std::string::npos);

  const std::string folder = docs.Path().string() + "/DoduRiviVeve/Solve";
  for (int n = 1; n <= 6; ++n) {
    const auto text = testing::ReadWholeFile(folder + "/Map_" + std::to_string(n) + ".txt");
    ASSERT_TRUE(text.has_value()) << n;
    // Read back with the game's own deal-file reader.
    const LevelDataParse parsed = ParseLevelData(*text);
    ASSERT_TRUE(parsed.level.has_value()) << parsed.error;
    const LevelData& level = *parsed.level;
    // A fresh solver that knows only what the file holds must end with a completed board, which
    // shows that the stored moves fit the stored cards.
    DealSolver player;
    player.LoadLevel(level);
    player.CheatWin();
    EXPECT_TRUE(player.Board.IsCompleted()) << "solution of deal " << n;
    for (const StepData& step : level.ListMoveData) {
      if (step.TargetLocation == CardLocation::InPile) {
        // A search may offer several columns for one card, but a stored solution has to name the
        // single column that was used, or replaying it would be ambiguous.
        EXPECT_EQ(step.ListPileCanMove.size(), 1u);
      }
    }
  }
  const auto table = testing::ReadWholeFile(folder + "/Map_1_6.csv");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(*table, generator.StrCSV());
  std::istringstream lines(*table);
  std::string line;
  int expectedId = 1;
  // The table has no header row: its first line must already parse as deal 1, and the numbers rise
  // by one from there.
  while (std::getline(lines, line)) {
    int id = 0;
    DealStatistics st;
    ASSERT_TRUE(ParseStatisticsLine(line, id, st));
    EXPECT_EQ(id, expectedId++);
    EXPECT_GE(st.Wins, 1);
    EXPECT_EQ(st.Attempts, 20);
  }
  // No temporary files (hidden, beside their targets) are left behind.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(name.front(), '.') << name;
    EXPECT_NE(entry.path().extension(), ".tmp") << name;
  }
}

// Covers a mixed folder: deals 1 and 3 are valid, 2 is missing and 4 is not JSON. Only the two
// valid ones count in the result, and neither bad entry stops the run.
TEST(StripTool, EmptiesSolutionsAndKeepsCards) {
  TempFolder root;
  const std::string deals = root.Path().string() + "/Data/RandomDeal";
  LevelData level{{}, {StepData(0, 4, 2), StepData(0, 7, -1)}};
  for (int i = 0; i < 52; ++i) level.ListCard.push_back(51 - i);
  ASSERT_TRUE(WriteFileAtomically(deals + "/Map_1.txt", LevelDataToJson(level)));
  ASSERT_TRUE(WriteFileAtomically(deals + "/Map_3.txt", LevelDataToJson(level)));
  ASSERT_TRUE(WriteFileAtomically(deals + "/Map_4.txt", "not json"));
  ToolsClearData clear;
  clear.ResourceRoot = root.Path().string();
  // The bound is exclusive. Map_5 does not exist either, yet just one number is reported missing.
  clear._totalMapReplace = 5;
  LogCapture log;
  EXPECT_EQ(clear.ReplaceAllData(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 of the deal numbers"));  // Map_2
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Map_4.txt"));
  for (int n : {1, 3}) {
    const LevelDataParse parsed = ParseLevelData(*testing::ReadWholeFile(deals + "/Map_" + std::to_string(n) + ".txt"));
    ASSERT_TRUE(parsed.level.has_value()) << parsed.error;
    EXPECT_EQ(parsed.level->ListCard, level.ListCard);
    EXPECT_TRUE(parsed.level->ListMoveData.empty());
  }
  EXPECT_EQ(*testing::ReadWholeFile(deals + "/Map_4.txt"), "not json") << "an unreadable file is left alone";
}

TEST(LoadMap, ReadsTheDealFileAsTheGameFindsIt) {
  TempFolder root;
  LevelData level{{}, {StepData(0, 4, 2)}};
  // 11 and 52 share no factor, so the products 0, 11, 22, 33, 44, 3 and so on hit each card once
  // and form a full deck.
  for (int i = 0; i < 52; ++i) level.ListCard.push_back((i * 11) % 52);
  ASSERT_TRUE(WriteFileAtomically(root.Path().string() + "/Data/RandomDeal/Map_7.txt", LevelDataToJson(level)));
  DealSolver tool;
  ASSERT_TRUE(tool.LoadMapWithTools(root.Path().string(), 7));
  EXPECT_EQ(tool.LevelDataTest.ListCard, level.ListCard);
  EXPECT_EQ(tool.LevelDataTest.ListMoveData.size(), 1u);
  EXPECT_EQ(tool._deckNumberList, level.ListCard);

  LogCapture log;
  EXPECT_FALSE(tool.LoadMapWithTools(root.Path().string(), 8));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Map_8 is missing"));
  // Valid JSON without a card list is reported differently from a missing file.
  ASSERT_TRUE(WriteFileAtomically(root.Path().string() + "/Data/RandomDeal/Map_9.txt", "{}"));
  EXPECT_FALSE(tool.LoadMapWithTools(root.Path().string(), 9));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a deal"));
  EXPECT_EQ(tool.LevelDataTest.ListCard, level.ListCard) << "a failed load keeps the loaded deal";
}

// Pins the exact text of a deal file, then reads it back. Member order, the lack of spaces and the
// writing of unset members as -1 are all part of the format.
TEST(DealFileFormat, MembersInDealFileOrderAndRoundTrip) {
  StepData step(0, 12, 3);
  step.IdPile = 5;
  step.AddPileCanMove(2);
  LevelData level{{}, {step}};
  for (int i = 0; i < 52; ++i) level.ListCard.push_back((i * 7) % 52);
  const std::string json = LevelDataToJson(level);
  // The comparison runs from the member's name to the end of the text, so extra members or
  // trailing characters would fail it too.
  EXPECT_EQ(json.substr(json.find("\"ListMoveData\"")),
            R"("ListMoveData":[{"Id":0,"IdCard":12,"IndexCardOnPile":3,)"
            R"("IdPile":5,"OldIdSlot":-1,"ListPileCanMove":[2],"TargetLocation":1,"IdTarget":-1}]})");
  EXPECT_EQ(json.rfind("{\"ListCard\":[0,7,14,", 0), 0u);
  const LevelDataParse parsed = ParseLevelData(json);
  ASSERT_TRUE(parsed.level.has_value()) << parsed.error;
  EXPECT_EQ(parsed.level->ListCard, level.ListCard);
  EXPECT_EQ(parsed.level->ListMoveData, level.ListMoveData);
  // Three ways to be refused: no card list, JSON that breaks off, and a list with fewer than 52
  // cards.
  EXPECT_FALSE(ParseLevelData("{\"ListMoveData\":[]}").level.has_value());
  EXPECT_FALSE(ParseLevelData("[1,2").level.has_value());
  EXPECT_FALSE(ParseLevelData(R"({"ListCard":[1,2,3]})").level.has_value()) << "not a full deck";
}

}  // namespace
}  // namespace freecell::tools
