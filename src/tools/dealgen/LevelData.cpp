/*
 * Converts deal records to JSON text and back, and checks card lists. Writing is strict about
 * member order, while reading tolerates absent step members and an absent move list. Parsing does
 * not check that the cards form a full deck; that is left to IsValidCardList.
 */
#include "tools/dealgen/LevelData.h"

#include <array>
#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace freecell::tools {

using Json = nlohmann::ordered_json;

namespace {

// The ordered JSON type keeps insertion order, so the order of these assignments is the order in
// the file.
Json StepToJson(const StepData& s) {
  Json j;
  j["Id"] = s.Id;
  j["IdCard"] = s.IdCard;
  j["IndexCardOnPile"] = s.IndexCardOnPile;
  j["IdPile"] = s.IdPile;
  j["OldIdSlot"] = s.OldIdSlot;
  j["ListPileCanMove"] = s.ListPileCanMove;
  j["TargetLocation"] = static_cast<int>(s.TargetLocation);
  j["IdTarget"] = s.IdTarget;
  return j;
}

// Absent members take the defaults given here. A member of the wrong type throws, which
// ParseLevelData catches, so one bad step rejects the whole deal.
StepData StepFromJson(const Json& j) {
  StepData s;
  s.Id = j.value("Id", -99);
  s.IdCard = j.value("IdCard", -99);
  s.IndexCardOnPile = j.value("IndexCardOnPile", 0);
  s.IdPile = j.value("IdPile", 0);
  s.OldIdSlot = j.value("OldIdSlot", -1);
  if (auto it = j.find("ListPileCanMove"); it != j.end() && it->is_array()) {
    s.ListPileCanMove = it->get<std::vector<int>>();
  }
  const int location = j.value("TargetLocation", 0);
  // The range test comes before the cast so that a number such as 4 or -1 becomes InStock rather
  // than an unnamed enum value.
  s.TargetLocation = (location >= 0 && location <= 3) ? static_cast<CardLocation>(location)
                                                      : CardLocation::InStock;
  s.IdTarget = j.value("IdTarget", -1);
  return s;
}

}  // namespace

std::string ToJson(const LevelData& level) {
  Json j;
  j["ListCard"] = level.ListCard;
  Json moves = Json::array();
  for (const StepData& s : level.ListMoveData) moves.push_back(StepToJson(s));
  j["ListMoveData"] = std::move(moves);
  return j.dump();
}

std::optional<LevelData> ParseLevelData(std::string_view text, std::string_view source) {
  try {
    const Json j = Json::parse(text);
    const auto cards = j.find("ListCard");
    if (!j.is_object() || cards == j.end() || !cards->is_array()) {
      Log::Error("Deal file " + std::string(source) + " has no ListCard array");
      return std::nullopt;
    }
    LevelData level;
    // Throws when an element is not a number; the handler below turns that into an empty result.
    level.ListCard = cards->get<std::vector<int>>();
    if (auto moves = j.find("ListMoveData"); moves != j.end() && moves->is_array()) {
      for (const Json& m : *moves) level.ListMoveData.push_back(StepFromJson(m));
    }
    return level;
  } catch (const Json::exception& e) {
    Log::Error("Deal file " + std::string(source) + " is not readable JSON: " + e.what());
    return std::nullopt;
  }
}

// With exactly 52 entries, all in range and none repeated, no number can be missing. The range
// test must precede the lookup in `seen`.
bool IsValidCardList(const std::vector<int>& cards) {
  if (cards.size() != 52) return false;
  std::array<bool, 52> seen{};
  for (int n : cards) {
    if (n < 0 || n > 51 || seen[static_cast<std::size_t>(n)]) return false;
    seen[static_cast<std::size_t>(n)] = true;
  }
  return true;
}

}  // namespace freecell::tools
