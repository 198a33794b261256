#pragma once
// The base of a popup that asks one thing (leave the game? rate it? send
// the cards home?): in each layout a panel with a title, a message and two
// buttons, the way back at the left and the way on at the right. It shows
// with the standard slide and fade, follows the board's orientation while
// open and hides by switching off. What each answer, the background and
// the back key do is the popup's own.

#include <string>

#include "engine/scene/Node.h"
#include "popups/framework/LayoutPopup.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
class Panel;
}  // namespace freecell::ui

namespace freecell::popups {

struct PopupQuestionLayout {
  engine::Node* Root = nullptr;
  ui::Panel* Panel = nullptr;
  engine::TextView* Message = nullptr;
  ui::Button* No = nullptr;
  ui::Button* Yes = nullptr;
};

class PopupQuestion : public LayoutPopup<PopupQuestionLayout> {
 public:
  struct Texts {
    std::string Title, Message, No, Yes;
  };

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override { GetNode().SetActive(false); }

 protected:
  explicit PopupQuestion(Texts texts) : texts_(std::move(texts)) {}
  // The answers' buttons and the dimmed background call these.
  virtual void OnNo() = 0;
  virtual void OnYes() = 0;
  virtual void OnBackground() { OnNo(); }

 private:
  void Build(Layout& layout, bool portrait) override;

  Texts texts_;
};

}  // namespace freecell::popups
