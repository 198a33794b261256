/*
 * Rebuilds a board from the JSON text of a session. Read scans the stream, keeps the last line
 * that mentions "piles" and hands it to FromAnswer, which parses it and fills a DeckData column by
 * column, then the cells and the foundations. A failed check throws Bad from whatever depth it
 * occurs at, and FromAnswer turns that into `problem` and nullopt, so no half-built board is
 * returned.
 */
#include "tools/solve/SessionPosition.h"

#include <nlohmann/json.hpp>
#include <set>

namespace freecell::tools {

using nlohmann::json;

namespace {

// Thrown and caught within this file. The handler catches this type alone, so the shape of a value
// is tested before a json call that would throw its own exception.
struct Bad {
  std::string what;
};

// [ID, NumberID] as the session prints a card.
std::pair<int, int> ReadCard(const json& value, const std::string& where) {
  // The order matters: size and indexing come after the array test, and get<int>() below needs
  // both elements to be integers.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer()) {
    throw Bad{where + " has a card that is not [ID, NumberID]"};
  }
  const int id = value[0].get<int>();
  const int number = value[1].get<int>();
  if (number < 0 || number >= kTotalCardNumbers) throw Bad{where + " has card number " + std::to_string(number)};
  if (id < 0 || id >= 1024) throw Bad{where + " has card ID " + std::to_string(id)};
  return {id, number};
}

}  // namespace

std::optional<DeckData> SessionPosition::FromAnswer(const std::string& line, std::string& problem) {
  // With exceptions off, bad JSON comes back as a discarded value, which the next test reports
  // like any other unusable line.
  const json answer = json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (answer.is_discarded() || !answer.is_object() || !answer.contains("piles")) {
    problem = "the line is not a freecell-cli answer with \"piles\"";
    return std::nullopt;
  }
  try {
    DeckData deck;
    // One set serves columns, cells and foundations, so a card listed in two different places is
    // refused as well.
    std::set<int> ids;
    auto create = [&](const json& value, const std::string& where) -> CardData& {
      const auto [id, number] = ReadCard(value, where);
      if (!ids.insert(id).second) throw Bad{"card ID " + std::to_string(id) + " appears twice"};
      // A card starts out InStock, and the calling line puts it in its column, cell or foundation
      // at once.
      return deck.CreateCard(id, number, CardStatus::Open, CardLocation::InStock);
    };
    const json& piles = answer["piles"];
    if (!piles.is_array() || piles.empty() || piles.size() > 8) throw Bad{"\"piles\" must list 1 to 8 columns"};
    for (const json& column : piles) {
      if (!column.is_array()) throw Bad{"a column in \"piles\" is not a list"};
      PileData& pile = deck.AddPile();
      for (const json& card : column) pile.AddCard(create(card, "column " + std::to_string(pile.Id)));
    }
    // A missing "slots" key is accepted and leaves the cells empty; "foundations" is treated the
    // same way.
    if (const auto slots = answer.find("slots"); slots != answer.end()) {
      if (!slots->is_array() || slots->size() > TOTAL_SLOT) throw Bad{"\"slots\" must list at most 4 cells"};
      for (std::size_t i = 0; i < slots->size(); ++i) {
        // Null marks an empty cell and still counts as a position: [null, [7, 20]] puts card 7 in
        // cell 1, not cell 0.
        if ((*slots)[i].is_null()) continue;
        deck.SlotCard.AddCardToSlot(static_cast<int>(i), create((*slots)[i], "free cell " + std::to_string(i)));
      }
    }
    if (const auto foundations = answer.find("foundations"); foundations != answer.end()) {
      if (!foundations->is_array() || foundations->size() > TOTAL_FOUNDATION) {
        throw Bad{"\"foundations\" must list at most 4 foundations"};
      }
      for (std::size_t i = 0; i < foundations->size(); ++i) {
        if (!(*foundations)[i].is_array()) throw Bad{"a foundation is not a list"};
        // Cards are added in listed order, so the last one listed ends on top.
        for (const json& card : (*foundations)[i]) {
          deck.ListFoundation[i].AddCardToFoundation(create(card, "foundation " + std::to_string(i)));
        }
      }
    }
    return deck;
  } catch (const Bad& bad) {
    problem = bad.what;
    return std::nullopt;
  }
}

std::optional<DeckData> SessionPosition::Read(std::istream& answers, std::string& problem) {
  std::string last;
  for (std::string line; std::getline(answers, line);) {
    // A plain text search picks the line; parsing waits until the last candidate is known, so
    // earlier boards are never parsed.
    if (line.find("\"piles\"") != std::string::npos) last = line;
  }
  if (last.empty()) {
    problem = "no line describes a board (a freecell-cli answer has \"piles\", \"slots\" and \"foundations\")";
    return std::nullopt;
  }
  return FromAnswer(last, problem);
}

}  // namespace freecell::tools
