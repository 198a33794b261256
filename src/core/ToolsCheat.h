#pragma once
// The deal tool object: the dealer and the move history that undo walks back
// (the same list the deal generator fills with its solutions). One per game or
// per solver worker; it holds no global state.

#include <cstdint>
#include <random>
#include <vector>

#include "core/DeckData.h"
#include "core/LevelData.h"
#include "core/StepData.h"

namespace freecell {

class ToolsCheat {
 public:
  int TotalCardInDeck = 52;
  int TotalPileInDeck = 8;
  StepData LastStepData;  // the record taken by the last RequestUndoToolsSolve
  LevelData LevelDataTest;  // the last deal file loaded for play

  // Deals card i onto column i mod TotalPileInDeck, every card Open.
  DeckData ParseListNumberToDeckData(const std::vector<int>& listNumber) const;

  // 0..TotalCardInDeck-1 drawn one by one at random positions.
  std::vector<int> GenerateListNumber(std::mt19937& random) const;

  std::vector<StepData>& ListStepData() { return listStepData_; }
  const std::vector<StepData>& ListStepData() const { return listStepData_; }
  void AddStepData(const StepData& step) { listStepData_.push_back(step); }

 private:
  std::vector<StepData> listStepData_;
};

// The deal of a shuffle seeded by `seed` (used when no deal table is at hand).
std::vector<int> SeededShuffle(std::uint32_t seed);

}  // namespace freecell
