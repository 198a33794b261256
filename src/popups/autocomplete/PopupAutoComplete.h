#pragma once
// The auto-complete offer: COMPLETE sends the remaining cards home, NOT NOW
// (or the background, or the back key) declines it. The board is paused
// while the offer is open; either answer resets the idle-hint clock.

#include <functional>

#include "popups/framework/PopupQuestion.h"

namespace freecell::popups {

class PopupAutoComplete final : public PopupQuestion {
 public:
  PopupAutoComplete();
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnBackKey() override { ClickClose(); }

  // False when the guard refused (not on top, or not yet shown).
  bool ClickAutoComplete();
  bool ClickClose();

  ui::Button& CompleteButton() const { return *Shown().Yes; }
  ui::Button& CloseButton() const { return *Shown().No; }

 protected:
  void OnNo() override { ClickClose(); }
  void OnYes() override { ClickAutoComplete(); }

 private:
  bool Close(const std::function<void()>& followUp);
};

}  // namespace freecell::popups
