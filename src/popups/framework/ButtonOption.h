#pragma once
// A message box's button and its text: what it says, its colours and what
// it does; and the box's content.

#include <functional>
#include <string>

#include "base/Color.h"

namespace freecell::popups {

struct ButtonOption {
  std::function<void()> ButtonOnClick = [] {};
  std::string ButtonName;
  Color ButtonNameColor = Color::White();
  Color ButtonBackgroundColor = Color::White();
};

struct MessageContent {
  std::string Content;
  // The caption of the one button a box without options shows.
  std::string contentPositiveButton = "OK";
};

}  // namespace freecell::popups
