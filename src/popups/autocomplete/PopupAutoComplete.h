#pragma once
// The auto-complete offer: COMPLETE sends the remaining cards home, NOT NOW
// (or the background, or the back key) declines it. The board is paused
// while the offer is open; either answer resets the idle-hint clock.

#include <functional>

#include "engine/scene/Node.h"
#include "popups/framework/PopupBase.h"

namespace freecell::ui {
class Button;
}

namespace freecell::popups {

class PopupAutoComplete final : public PopupBase {
 public:
  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override { GetNode().SetActive(false); }
  void OnBackKey() override { ClickClose(); }

  // False when the guard refused (not on top, or not yet shown).
  bool ClickAutoComplete();
  bool ClickClose();

  ui::Button& CompleteButton() const { return *complete_; }
  ui::Button& CloseButton() const { return *close_; }

 private:
  bool Close(const std::function<void()>& followUp);

  ui::Button* complete_ = nullptr;
  ui::Button* close_ = nullptr;
};

}  // namespace freecell::popups
