#pragma once
// The controller's popups with the result popup simulated: showing it
// records the win, closing it grants the rank points.

#include <optional>
#include <string>

#include "config/RankData.h"
#include "core/ports/ServicePorts.h"
#include "model/ProgressionController.h"

namespace freecell {

class ResultPopupGate final : public PopupPort {
 public:
  // `inner` shows the popups; `progression` takes the result's steps.
  void Attach(PopupPort& inner, ProgressionController& progression) {
    inner_ = &inner;
    progression_ = &progression;
  }

  void ShowHowToPlay() override {
    if (inner_) inner_->ShowHowToPlay();
  }
  void ShowAutoComplete() override {
    if (inner_) inner_->ShowAutoComplete();
  }
  void ShowResult(int finalScore, const ResultData& result) override;
  void ShowHint(int stepMove, const std::string& info) override {
    if (inner_) inner_->ShowHint(stepMove, info);
  }

  bool IsResultOpen() const { return resultOpen_; }
  // Closes the result popup: its rank points, a rating prompt on a rank-up,
  // the rank published. Nothing when no result is open.
  std::optional<RankData> CloseResult();

 private:
  PopupPort* inner_ = nullptr;
  ProgressionController* progression_ = nullptr;
  bool resultOpen_ = false;
};

}  // namespace freecell
