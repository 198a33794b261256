#pragma once
// The hint notice over the board: fades in, stays, fades out; a new notice
// restarts it with the new text. It lives on screen outside the popup
// stack and lets the pointer through to the board.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "popups/framework/PopupContext.h"

namespace freecell::engine {
class ImageView;
class OpacityGroup;
class TextView;
}  // namespace freecell::engine

namespace freecell::popups {

class PopupHintNotify final : public engine::Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kStayShort = 0.3f;
  static constexpr float kStayLong = 2.3f;
  static constexpr const char* kEmptySlotText = "MOVE CARD TO AN EMPTY SLOT";

  void Build(PopupContext& context);
  void ShowHint(int stepMove, const std::string& info);
  const std::string& Info() const { return info_; }
  bool IsEmptySlot() const { return isEmptySlot_; }
  bool IsShowing() const;
  float Opacity() const;

 private:
  PopupContext* context_ = nullptr;
  engine::OpacityGroup* group_ = nullptr;
  engine::ImageView* board_ = nullptr;
  engine::TextView* text_ = nullptr;
  engine::TweenHandle fadeIn_, fadeOut_;
  std::string info_;
  bool isEmptySlot_ = false;
};

}  // namespace freecell::popups
