#include "solver/ClassicDeals.h"

#include "core/ToolsCheat.h"

namespace freecell::solver {

namespace {
// The classic deck orders suits clubs, diamonds, hearts, spades; this game spades 0, clubs 1,
// hearts 2, diamonds 3.
constexpr int kSuitToGame[4] = {1, 3, 2, 0};
}  // namespace

std::vector<int> ClassicDeals::Cards(std::uint32_t number) {
  std::uint32_t seed = number;
  auto next = [&seed] {
    seed = seed * 214013u + 2531011u;
    return (seed >> 16) & 0x7FFF;
  };
  int deck[52];
  for (int i = 0; i < 52; ++i) deck[i] = i;
  std::vector<int> dealt;
  dealt.reserve(52);
  for (int left = 52; left > 0; --left) {
    const int j = static_cast<int>(next() % static_cast<std::uint32_t>(left));
    const int classic = deck[j];
    deck[j] = deck[left - 1];
    dealt.push_back(classic / 4 * 4 + kSuitToGame[classic % 4]);
  }
  return dealt;
}

DeckData ClassicDeals::Deck(std::uint32_t number) { return ToolsCheat().ParseListNumberToDeckData(Cards(number)); }

}  // namespace freecell::solver
