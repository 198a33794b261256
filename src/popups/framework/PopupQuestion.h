#pragma once
// The base of a popup that asks one thing (leave the game? rate it? send
// the cards home?): in each layout a panel with a title, a message and two
// buttons, the way back at the left and the way on at the right. It shows
// with the standard slide and fade, follows the board's orientation while
// open and hides by switching off. What each answer, the background and
// the back key do is the popup's own.

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "popups/framework/PopupBase.h"

namespace freecell::engine {
class TextView;
}
namespace freecell::ui {
class Button;
class Panel;
}  // namespace freecell::ui

namespace freecell::popups {

class PopupQuestion : public PopupBase {
 public:
  struct Texts {
    std::string Title, Message, No, Yes;
  };

  struct Layout {
    engine::Node* Root = nullptr;
    ui::Panel* Panel = nullptr;
    engine::TextView* Message = nullptr;
    ui::Button* No = nullptr;
    ui::Button* Yes = nullptr;
  };

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override { GetNode().SetActive(false); }

  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }
  // The layout the board's orientation shows.
  const Layout& Shown() const { return layouts_[IsShownPortrait() ? 0 : 1]; }

 protected:
  explicit PopupQuestion(Texts texts) : texts_(std::move(texts)) {}
  // The answers' buttons and the dimmed background call these.
  virtual void OnNo() = 0;
  virtual void OnYes() = 0;
  virtual void OnBackground() { OnNo(); }

 private:
  void Build(Layout& layout, bool portrait);

  Texts texts_;
  std::array<Layout, 2> layouts_;
};

}  // namespace freecell::popups
