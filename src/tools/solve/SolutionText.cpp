/*
 * Turns solver steps and boards into text. Lines replays the steps on its own copy of the board,
 * because a step names a card by ID and where that card lies depends on the moves before it.
 * CliDrops and CliDeal translate their input directly and need no board. CardName supplies the
 * card names for both Lines and Board.
 */
#include "tools/solve/SolutionText.h"

#include <nlohmann/json.hpp>

#include "core/BoardMoves.h"

namespace freecell::tools {

std::string SolutionText::CardName(int numberId) {
  static const char ranks[] = "A23456789TJQK";
  static const char suits[] = "SCHD";
  // Numbers run through the four suits of a rank before the next rank: 0 is AS, and 35 gives rank
  // 35 / 4 = 8 and suit 35 % 4 = 3, so 9D. Anything out of range would index past the two strings.
  if (numberId < 0 || numberId >= kTotalCardNumbers) return "??";
  return std::string{ranks[numberId / 4], suits[numberId % 4]};
}

std::vector<std::string> SolutionText::Lines(const DeckData& start, const std::vector<StepData>& steps) {
  DeckData board = start;
  std::vector<std::string> lines;
  lines.reserve(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const StepData& step = steps[i];
    // Looked up afresh for each step, on the board as the earlier steps left it.
    const CardData* card = board.FindCard(step.IdCard);
    std::string line = std::to_string(i + 1) + ". ";
    if (card == nullptr) {
      lines.push_back(line + "card ID " + std::to_string(step.IdCard) + " is not on the board");
      // Later steps build on this one, so the replay cannot go on.
      break;
    }
    std::string from;
    std::string moved = CardName(card->NumberID);
    if (const PileData* pile = board.PileHolding(*card)) {
      const int index = pile->IndexOf(card->ID);
      // A card with others on top moves as a run, named by its first and last card: 9H at index 4
      // of a column of 7 gives 5 < 7, so 9H, 8S, 7H prints as "9H-7H". The last card alone gives 7
      // < 7 and keeps one name.
      if (index + 1 < pile->Size()) moved += "-" + CardName(pile->ListCardInPile.back()->NumberID);
      from = "column " + std::to_string(pile->Id);
    } else {
      from = "free cell " + std::to_string(card->SlotId);
    }
    std::string to;
    switch (step.TargetLocation) {
      case CardLocation::InFoundation:
        to = "home (foundation " + std::to_string(step.IdTarget) + ")";
        break;
      case CardLocation::InEmptySlot:
        to = "to free cell " + std::to_string(step.IdTarget);
        break;
      default: {
        // A column target is the first entry of ListPileCanMove, not IdTarget, which serves
        // foundations and cells. CliDrops reads it the same way.
        const int target = step.ListPileCanMove.empty() ? -1 : step.ListPileCanMove[0];
        const PileData* pile = board.FindPile(target);
        if (pile != nullptr && !pile->IsEmpty()) {
          // This is the card being landed on, so the text has to be made before PlayStep changes
          // the column.
          to = "onto " + CardName(pile->GetLastCardRealTime()->NumberID) + " (column " + std::to_string(target) + ")";
        } else {
          to = "to the empty column " + std::to_string(target);
        }
      }
    }
    lines.push_back(line + moved + " from " + from + " " + to);
    // Plays the move so that the next step finds its cards. A refused move keeps its own line,
    // followed by the note.
    if (!BoardMoves::PlayStep(board, step)) {
      lines.push_back("(the rules refuse this move; the rest is not shown)");
      break;
    }
  }
  return lines;
}

std::string SolutionText::CliDeal(const std::vector<int>& cards) {
  // ordered_json keeps the keys as written, with "cmd" first; the plain json type would sort them
  // by name.
  return nlohmann::ordered_json{{"cmd", "deal"}, {"cards", cards}}.dump();
}

std::vector<std::string> SolutionText::CliDrops(const std::vector<StepData>& steps) {
  std::vector<std::string> lines;
  lines.reserve(steps.size());
  for (const StepData& step : steps) {
    nlohmann::ordered_json drop;
    drop["cmd"] = "drop";
    drop["card"] = step.IdCard;
    switch (step.TargetLocation) {
      case CardLocation::InFoundation:
        drop["target"] = "foundation";
        drop["id"] = step.IdTarget;
        break;
      case CardLocation::InEmptySlot:
        drop["target"] = "slot";
        drop["id"] = step.IdTarget;
        break;
      default:
        drop["target"] = "pile";
        drop["id"] = step.ListPileCanMove.empty() ? -1 : step.ListPileCanMove[0];
    }
    lines.push_back(drop.dump());
  }
  return lines;
}

std::string SolutionText::Board(const DeckData& deck) {
  std::string text;
  for (const PileData& pile : deck.ListPile) {
    text += "[";
    for (std::size_t i = 0; i < pile.ListCardInPile.size(); ++i) {
      if (i > 0) text += " ";
      text += CardName(pile.ListCardInPile[i]->NumberID);
    }
    text += "] ";
  }
  text += "cells:";
  // Empty cells print as "--", so a card's place in the list still tells which cell it is in.
  // Foundations below show their top card alone.
  for (const Slot& slot : deck.SlotCard.ListSlot) text += " " + (slot.CardData ? CardName(slot.CardData->NumberID) : "--");
  text += " home:";
  for (const FoundationData& f : deck.ListFoundation) text += " " + (f.Top() ? CardName(f.Top()->NumberID) : "--");
  return text;
}

}  // namespace freecell::tools
