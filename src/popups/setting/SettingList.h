#pragma once
// What the settings popup scrolls through, in one layout: a row for each
// switch (its caption, a line on what it does, the switch), the solver's
// switches, the analytics switch, the screen's
// orientation (portrait, landscape, automatic), the free cells' side (left,
// right) and CUSTOMIZE. The rows stretch to the area's width.

#include <array>

#include "popups/setting/SettingToggles.h"
#include "ui/Skin.h"

namespace freecell::engine {
class Node;
}
namespace freecell::ui {
class Button;
class ChoiceButton;
class ScrollArea;
class Toggle;
}  // namespace freecell::ui

namespace freecell::popups {

struct SettingList {
  ui::ScrollArea* Scroll = nullptr;
  std::array<ui::Toggle*, kSettingToggles.size()> Toggles{};
  std::array<ui::Toggle*, kSolverToggles.size()> SolverToggles{};
  ui::Toggle* Analytics = nullptr;  // the player's choice on analytics (not a game setting)
  std::array<ui::ChoiceButton*, 3> Orientations{};  // POTRAIT, LANDSCAPE, AUTO
  std::array<ui::ChoiceButton*, 2> FreeCells{};     // LEFT, RIGHT
  ui::Button* Customize = nullptr;

  // The list in a new scroll area under `parent` (size it afterwards).
  static SettingList Create(engine::Node* parent, const ui::Skin& skin);
};

}  // namespace freecell::popups
