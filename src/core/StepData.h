#pragma once
// One move: a search candidate, a hint source, a history record or a step of a
// recorded solution. Column targets go in ListPileCanMove; foundation and free
// cell targets in IdTarget.

#include <vector>

#include "core/CardData.h"

namespace freecell {

struct StepData {
  int Id = -99;
  int IdCard = -99;
  int IndexCardOnPile = 0;  // -1 when the card comes from a free cell
  int IdPile = 0;           // source column, -1 when not from a column
  int OldIdSlot = -1;       // source free cell, -1 when not from a free cell
  std::vector<int> ListPileCanMove;
  CardLocation TargetLocation = CardLocation::InStock;
  int IdTarget = -1;

  StepData() = default;
  StepData(int id, int idCard, int indexCardOnPile) : Id(id), IdCard(idCard), IndexCardOnPile(indexCardOnPile) {}

  void InitData(int id, int idCard, int index) {
    Id = id;
    IdCard = idCard;
    IndexCardOnPile = index;
    IdTarget = -1;
    ListPileCanMove = {};
  }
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

// One suggested move of a hint.
struct HintData {
  int IdCard = -1;
  CardLocation TargetLocation = CardLocation::InPile;  // InFoundation or InPile
  int IdTarget = -1;                                   // foundation or column Id

  HintData() = default;
  HintData(int idCard, CardLocation targetLocation, int idTarget)
      : IdCard(idCard), TargetLocation(targetLocation), IdTarget(idTarget) {}

  bool operator==(const HintData&) const = default;
};

}  // namespace freecell
