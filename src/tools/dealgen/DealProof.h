#pragma once
// The exact judge over a data folder: every deal file under Data/RandomDeal and
// Data/DailyChallenge solved by the solver on every core. The ship step runs it on what it has
// written, so a deal that is not proven winnable never ships.

#include <cstdint>
#include <string>
#include <vector>

namespace freecell::tools {

struct DealProofReport {
  int Files = 0;
  int Proven = 0;                  // solved, the solution played to a win by the game's rules
  std::vector<std::string> Failed; // "<file>: <verdict>" for the rest, unreadable files included
  std::uint64_t States = 0, MostStates = 0;
  std::string Hardest;             // the file that needed the most positions
  double Seconds = 0;
};

class DealProof {
 public:
  // `workers` 0: every core.
  static DealProofReport Prove(const std::string& dataFolder, int workers = 0);
  static std::string Summary(const DealProofReport& report);
};

}  // namespace freecell::tools
