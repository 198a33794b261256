#pragma once
// The deal-number popup, from the play menu: the player types a game number
// from 1 to the highest deal and STARTs it. The field always holds a number
// in range: a cleared field shows 1, a number past the highest shows the
// highest. CANCEL, the background or the back key close it; the board stays
// paused until it closes.

#include <string>

#include "engine/scene/Node.h"
#include "popups/framework/LayoutPopup.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
class TextField;
}  // namespace freecell::ui

namespace freecell::popups {

struct PopupSelectLevelLayout {
  engine::Node* Root = nullptr;
  ui::TextField* Input = nullptr;
  engine::TextView* Content = nullptr;
  ui::Button* Cancel = nullptr;
  ui::Button* Start = nullptr;
};

class PopupSelectLevel final : public LayoutPopup<PopupSelectLevelLayout> {
 public:
  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override { GetNode().SetActive(false); }
  void OnBackKey() override { ClickCancel(); }

  // False when the guard refused (not on top, or not yet shown).
  bool ClickStart();
  bool ClickCancel();

  // The highest deal number the field takes.
  int HighestLevel() const;
  int LevelValue() const { return _levelValue; }

 protected:
  void Build(Layout& layout, bool portrait) override;

 private:
  void OnInputChanged(std::size_t from, const std::string& text);
  void SetInputs(const std::string& text);

  bool _isFirstInit = false;
  int _levelValue = 1;
};

}  // namespace freecell::popups
