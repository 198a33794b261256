#pragma once
// The nodes of one of the board screen's two layouts (portrait, landscape).
// Both are built at start; one is shown, and the live views move between
// them when the screen turns.
#include "board/screen/BottomBar.h"
#include "board/screen/TopBar.h"
#include "core/SettingData.h"

namespace freecell::engine {
class Node;
class OpacityGroup;
}  // namespace freecell::engine

namespace freecell::board {

struct RectGamePlay {
  freecell::Orientation Orientation = freecell::Orientation::NONE;
  engine::Node* Root = nullptr;
  engine::Node* BtnBg = nullptr;                // the table behind the cards
  engine::OpacityGroup* ColumnGroup = nullptr;  // fades the board for the win
  engine::Node* RectFoundation = nullptr;       // left group / left side column
  engine::Node* RectEmptySlot = nullptr;        // right group / right side column
  engine::Node* RectContentPile = nullptr;      // the eight columns
  engine::Node* PosStartTrans = nullptr;        // where dealt cards fly from
  engine::Node* RectDragBoard = nullptr;        // on top: whatever is lifted or flying
  TopBar Top;
  BottomBar Bottom;
};

}  // namespace freecell::board
