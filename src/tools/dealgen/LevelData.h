#pragma once
// The generator's own copies of the move record and the deal record, in the deal-file form.
// They live in the tools namespace so they never clash with the rules engine's records.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace freecell::tools {

// Values as stored in deal files.
enum class CardLocation { InStock = 0, InPile = 1, InFoundation = 2, InEmptySlot = 3 };

// One move: a search candidate, a history record or a step of a stored solution.
struct StepData {
  int Id = -99;
  int IdCard = -99;
  int IndexCardOnPile = 0;
  int IdPile = 0;
  int OldIdSlot = -1;
  std::vector<int> ListPileCanMove;
  CardLocation TargetLocation = CardLocation::InStock;
  int IdTarget = -1;

  StepData() = default;
  StepData(int id, int idCard, int indexCardOnPile)
      : Id(id), IdCard(idCard), IndexCardOnPile(indexCardOnPile) {}

  void AddPileCanMove(int idPile) {
    ListPileCanMove.push_back(idPile);
    TargetLocation = CardLocation::InPile;
  }
  void AddToFoundation(int id) {
    TargetLocation = CardLocation::InFoundation;
    IdTarget = id;
  }
  void AddSlotTarget(int id) {
    TargetLocation = CardLocation::InEmptySlot;
    IdTarget = id;
  }

  bool operator==(const StepData&) const = default;
};

// A deal file: the cards in dealing order and an optional recorded solution.
struct LevelData {
  std::vector<int> ListCard;
  std::vector<StepData> ListMoveData;

  bool operator==(const LevelData&) const = default;
};

// JSON text with the members in deal-file order.
std::string ToJson(const LevelData& level);
// Nothing when the text is not a deal record (the reason is logged with `source` named).
std::optional<LevelData> ParseLevelData(std::string_view text, std::string_view source);
// 52 distinct numbers 0..51.
bool IsValidCardList(const std::vector<int>& cards);

}  // namespace freecell::tools
