#pragma once
// The hint notice over the board: fades in, stays, fades out; a new notice
// restarts it with the new text. It lives on screen outside the popup
// stack and lets the pointer through to the board. Each orientation has
// its own layout, over the open table: below the middle in portrait, near
// the bottom bar in landscape, where the columns leave the table open. A
// long column may still reach there: given the hinted card's areas, the
// notice moves up to the first height that leaves them clear.

#include <array>
#include <string>
#include <vector>

#include "base/Geometry.h"

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "popups/framework/PopupContext.h"

namespace freecell::engine {
class ImageView;
class Node;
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

  struct Layout {
    engine::Node* Root = nullptr;
    engine::ImageView* Board = nullptr;
    engine::TextView* Text = nullptr;
  };

  void Build(PopupContext& context);
  void ShowHint(int stepMove, const std::string& info, std::vector<Rect> keepClear = {});
  // The layout's height now, as a share of the screen's from its bottom.
  float Height(const Layout& layout) const;
  const std::string& Info() const { return info_; }
  bool IsEmptySlot() const { return isEmptySlot_; }
  bool IsShowing() const;
  float Opacity() const;
  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }

 protected:
  void OnDisable() override { orientation_.Reset(); }

 private:
  void BuildLayout(Layout& layout, bool portrait);
  void ApplyOrientation();
  void PlaceClear(Layout& layout, bool portrait);

  PopupContext* context_ = nullptr;
  engine::OpacityGroup* group_ = nullptr;
  std::array<Layout, 2> layouts_;
  engine::TweenHandle fadeIn_, fadeOut_;
  ScopedSubscription orientation_;
  std::string info_;
  std::vector<Rect> keepClear_;
  bool isEmptySlot_ = false;
};

}  // namespace freecell::popups
