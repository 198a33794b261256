#pragma once
// One card of a board and the card numbering every rule is built on:
// rank = NumberID / 4 (0 = ace .. 12 = king), suit = NumberID % 4, suits 2 and 3 red.
// A card is always named by its ID (its position in the deal), never by NumberID.

namespace freecell {

enum class CardStatus : int { Open = 0, Close = 1 };

enum class CardLocation : int { InStock = 0, InPile = 1, InFoundation = 2, InEmptySlot = 3 };

inline constexpr int kCardsPerSuit = 13;
inline constexpr int kTotalCardNumbers = 52;

inline constexpr bool IsCardRed(int type) { return type == 2 || type == 3; }
inline constexpr int RankOfNumber(int numberId) { return numberId / 4; }
inline constexpr int SuitOfNumber(int numberId) { return numberId % 4; }

struct CardData {
  int ID = 0;
  int NumberID = 0;
  CardStatus Status = CardStatus::Open;
  CardLocation Location = CardLocation::InStock;
  int CurrentPileStay = -1;  // column it lies in or last lay in; -1 once it entered a free cell
  int LastPileStay = -1;     // previous CurrentPileStay
  int SlotId = -1;           // free cell holding it, -1 otherwise

  CardData() = default;
  CardData(int id, int numberId) : ID(id), NumberID(numberId) {}
  CardData(int id, int numberId, CardStatus status, CardLocation location)
      : ID(id), NumberID(numberId), Status(status), Location(location), LastPileStay(0) {}

  int GetTypeCard() const { return SuitOfNumber(NumberID); }
  int Rank() const { return RankOfNumber(NumberID); }
  bool IsRed() const { return IsCardRed(GetTypeCard()); }
  bool IsAce() const { return Rank() == 0; }
};

// The column building rule: `lower` may lie on `higher`.
inline bool FitsOnto(const CardData& lower, const CardData& higher) {
  return higher.Rank() == lower.Rank() + 1 && higher.IsRed() != lower.IsRed();
}

}  // namespace freecell
