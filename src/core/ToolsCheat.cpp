/*
 * Shuffles card numbers and deals them into columns. Random draws go through UniformIndex, so the
 * same generator state gives the same deal on every platform.
 */
#include "core/ToolsCheat.h"

#include <algorithm>

namespace freecell {

namespace {
// Uniform in [0, n) with the same numbers on every standard library
// (std::uniform_int_distribution is not pinned down across implementations).
std::size_t UniformIndex(std::mt19937& random, std::size_t n) {
  // Widened before adding 1, so 2^32 does not wrap to 0. Draws at or above the largest multiple of
  // n are repeated to avoid favouring low indexes: for n = 52 the top 48 values are redrawn. n
  // must not be 0.
  const std::uint64_t range = static_cast<std::uint64_t>(std::mt19937::max()) + 1;
  const std::uint64_t limit = range - range % n;
  std::uint64_t value = random();
  while (value >= limit) value = random();
  return static_cast<std::size_t>(value % n);
}
}  // namespace

DeckData ToolsCheat::ParseListNumberToDeckData(const std::vector<int>& listNumber) const {
  DeckData deck;
  const int piles = std::max(TotalPileInDeck, 1);
  for (int i = 0; i < piles; ++i) deck.AddPile();
  for (int i = 0; i < static_cast<int>(listNumber.size()); ++i) {
    CardData& card = deck.CreateCard(i, listNumber[i], CardStatus::Open, CardLocation::InPile);
    // With 8 columns, card 9 goes to column 1; of 52 cards, columns 0-3 get 7 and the others 6.
    deck.ListPile[i % piles].AddCard(card);
  }
  deck.ResetFreeCells();
  return deck;
}

std::vector<int> ToolsCheat::GenerateListNumber(std::mt19937& random) const {
  std::vector<int> remaining(std::max(TotalCardInDeck, 0));
  for (int i = 0; i < static_cast<int>(remaining.size()); ++i) remaining[i] = i;
  std::vector<int> result;
  result.reserve(remaining.size());
  while (!remaining.empty()) {
    const std::size_t at = UniformIndex(random, remaining.size());
    result.push_back(remaining[at]);
    // Erasing keeps the rest in ascending order. Swapping with the last entry would be faster but
    // would change the deal of every seed.
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return result;
}

std::vector<int> SeededShuffle(std::uint32_t seed) {
  std::mt19937 random(seed);
  return ToolsCheat().GenerateListNumber(random);
}

}  // namespace freecell
