/*
 * Turns deal text into a LevelData and back. Parsing works in two tiers: a fault in ListCard fails
 * the whole parse with a reason, while a fault in ListMoveData costs only the moves. Numbers from
 * the text pass through JsonInt, so an oversized one is refused instead of wrapping into a valid
 * card. LevelDataToJson writes the member names that the parser looks up.
 */
#include "core/LevelData.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "base/Log.h"
#include "core/JsonInt.h"

namespace freecell {

using nlohmann::ordered_json;

namespace {

// True means "nothing wrong", not "found": out keeps its value when the member is absent and also
// when the result is false. A member that is present but null, or written as 1.0, is no integer
// and fails.
bool ReadInt(const ordered_json& object, const char* name, int& out) {
  auto it = object.find(name);
  if (it == object.end()) return true;  // missing members keep their defaults
  const std::optional<int> number = JsonInt(*it);
  if (!number) return false;
  out = *number;
  return true;
}

// One bad member rejects the whole step. Unknown members are ignored, and absent ones leave the
// StepData defaults; target starts from the default location for the same reason.
std::optional<StepData> ReadStep(const ordered_json& value) {
  if (!value.is_object()) return std::nullopt;
  StepData step;
  int target = static_cast<int>(step.TargetLocation);
  if (!ReadInt(value, "Id", step.Id) || !ReadInt(value, "IdCard", step.IdCard) ||
      !ReadInt(value, "IndexCardOnPile", step.IndexCardOnPile) || !ReadInt(value, "IdPile", step.IdPile) ||
      !ReadInt(value, "OldIdSlot", step.OldIdSlot) || !ReadInt(value, "TargetLocation", target) ||
      !ReadInt(value, "IdTarget", step.IdTarget)) {
    return std::nullopt;
  }
  // Checked before the cast, so no stray integer becomes a CardLocation. The bound is InEmptySlot,
  // so a location with a higher value would be refused here.
  if (target < 0 || target > static_cast<int>(CardLocation::InEmptySlot)) return std::nullopt;
  step.TargetLocation = static_cast<CardLocation>(target);
  if (auto it = value.find("ListPileCanMove"); it != value.end()) {
    if (!it->is_array()) return std::nullopt;
    for (const auto& pile : *it) {
      const std::optional<int> number = JsonInt(pile);
      if (!number) return std::nullopt;
      step.ListPileCanMove.push_back(*number);
    }
  }
  return step;
}

}  // namespace

std::string CheckDeckNumbers(const std::vector<int>& numbers) {
  // Exact count, range and no repeats together prove that every number occurs once, so seen needs
  // no final scan.
  if (numbers.size() != kTotalCardNumbers) {
    return "it holds " + std::to_string(numbers.size()) + " cards instead of 52";
  }
  std::vector<bool> seen(kTotalCardNumbers, false);
  for (int number : numbers) {
    // Must come before seen[number], because vector<bool> indexing is unchecked and 52 or -1 would
    // reach outside it.
    if (number < 0 || number >= kTotalCardNumbers) return "card number " + std::to_string(number) + " is outside 0-51";
    if (seen[number]) return "card number " + std::to_string(number) + " appears twice";
    seen[number] = true;
  }
  return {};
}

LevelDataParse ParseLevelData(std::string_view text) {
  // With exceptions off, bad syntax yields a discarded value, which has to be ruled out before any
  // lookup.
  ordered_json json = ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return {std::nullopt, "it is not valid JSON"};
  if (!json.is_object()) return {std::nullopt, "it is not a JSON object"};
  auto cards = json.find("ListCard");
  if (cards == json.end() || !cards->is_array()) return {std::nullopt, "it has no ListCard array"};
  LevelData level;
  for (const auto& number : *cards) {
    // The separate kind test keeps the reasons apart: 1.5 stops here, 4294967296 is an integer but
    // stops at JsonInt, and 60 fits an int and is refused by CheckDeckNumbers.
    if (!number.is_number_integer()) return {std::nullopt, "ListCard holds a value that is not an integer"};
    const std::optional<int> card = JsonInt(number);
    if (!card) return {std::nullopt, "ListCard holds " + number.dump() + ", which is out of range"};
    level.ListCard.push_back(*card);
  }
  if (std::string problem = CheckDeckNumbers(level.ListCard); !problem.empty()) {
    return {std::nullopt, "ListCard is not a full deck: " + problem};
  }
  if (auto moves = json.find("ListMoveData"); moves != json.end()) {
    bool ok = moves->is_array();
    if (ok) {
      for (const auto& value : *moves) {
        std::optional<StepData> step = ReadStep(value);
        if (!step) {
          ok = false;
          break;
        }
        level.ListMoveData.push_back(*step);
      }
    }
    if (!ok) {
      Log::Warning("Deal file has a malformed ListMoveData; its recorded solution is ignored");
      // Steps before the bad one were already appended; with a bad third step, two would otherwise
      // remain as a cut-off solution.
      level.ListMoveData.clear();
    }
  }
  return {std::move(level), {}};
}

std::string LevelDataToJson(const LevelData& level) {
  ordered_json json;
  json["ListCard"] = level.ListCard;
  // Created as an array so that an empty list is written as [] and not null, which the parser
  // would treat as malformed.
  ordered_json moves = ordered_json::array();
  for (const StepData& step : level.ListMoveData) {
    ordered_json s;
    s["Id"] = step.Id;
    s["IdCard"] = step.IdCard;
    s["IndexCardOnPile"] = step.IndexCardOnPile;
    s["IdPile"] = step.IdPile;
    s["OldIdSlot"] = step.OldIdSlot;
    s["ListPileCanMove"] = step.ListPileCanMove;
    s["TargetLocation"] = static_cast<int>(step.TargetLocation);
    s["IdTarget"] = step.IdTarget;
    moves.push_back(std::move(s));
  }
  json["ListMoveData"] = std::move(moves);
  return json.dump();
}

}  // namespace freecell
