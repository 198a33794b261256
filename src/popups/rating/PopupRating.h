#pragma once
// The request for a store rating after a rank-up. LATER closes it at once
// (even while it is still fading in); RATE NOW opens the platform's review
// flow and is remembered, so the goals never ask again; the back key closes
// it as a "no", a tap on the background closes it without an answer. How
// many times it has been shown is kept in the preferences.

#include "popups/framework/PopupQuestion.h"

namespace freecell::popups {

class PopupRating final : public PopupQuestion {
 public:
  PopupRating();
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override;
  void OnBackKey() override;

  // False when the popup is not on top (and, for the guarded ones, not yet shown).
  bool ClickLater();
  bool ClickSubmit();
  bool ClickBackground();
  // Times shown, counting this one.
  int TimeOpen() const { return _timeOpen; }

 protected:
  void OnNo() override { ClickLater(); }
  void OnYes() override { ClickSubmit(); }
  void OnBackground() override { ClickBackground(); }

 private:
  void Close();
  void SendEvent(const char* name);

  int _timeOpen = 0;
};

}  // namespace freecell::popups
