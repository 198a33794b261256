#pragma once
// The message box: a title, a text and a row of buttons, one for each
// option (the first button is reused, copies are made when more are
// needed, spare ones hidden). Without options one button closes the box.
// Opened with [title, MessageContent, options] by PopupManager::MessageBox.

#include <string>
#include <vector>

#include "popups/framework/ButtonOption.h"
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

class PopupMessageBox final : public PopupBase {
 public:
  // Message boxes shown now.
  static int ShownCount();

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;

  const std::vector<ui::Button*>& Buttons() const { return buttons_; }
  engine::TextView& ContentText() const { return *content_; }
  ui::Panel& Panel() const { return *panel_; }

 protected:
  // A box shown when the screen goes away is no longer shown.
  void OnExitTree() override;

 private:
  void Uncount();
  ui::Button& ButtonAt(std::size_t index);
  void Arrange(std::size_t shown);

  ui::Panel* panel_ = nullptr;
  engine::TextView* content_ = nullptr;
  std::vector<ui::Button*> buttons_;
  bool counted_ = false;
};

}  // namespace freecell::popups
