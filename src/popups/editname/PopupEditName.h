#pragma once
// The name shown beside the player's scores, from the leaderboard: a field
// of plain text (no control characters, at most 16 characters), SAVE and
// CANCEL. SAVE keeps a valid name and sends the best score under it; an
// empty name is refused with a word under the field. The background and the
// back key cancel.
//
// Opened with [the current name].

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

struct PopupEditNameLayout {
  engine::Node* Root = nullptr;
  ui::TextField* Input = nullptr;
  engine::TextView* Message = nullptr;
  ui::Button* Cancel = nullptr;
  ui::Button* Save = nullptr;
};

class PopupEditName final : public LayoutPopup<PopupEditNameLayout> {
 public:
  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override { GetNode().SetActive(false); }
  void OnBackKey() override { ClickCancel(); }

  // False when the guard refused, or (SAVE) the name was refused.
  bool ClickSave();
  bool ClickCancel();

 private:
  void Build(Layout& layout, bool portrait) override;
  void SetMessage(const std::string& text);

};

}  // namespace freecell::popups
