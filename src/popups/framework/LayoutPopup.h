#pragma once
// A popup with a portrait and a landscape copy of its layout, one shown at
// a time. `L` is the popup's layout record (its parts' pointers), with the
// copy's `Root` first: BuildLayouts sets each root (under the panel holder)
// and hands the copy to the popup's Build.
//
//   struct PopupPlayLayout { engine::Node* Root = nullptr; ui::Button* Close = nullptr; };
//   class PopupPlay final : public LayoutPopup<PopupPlayLayout> {
//     void OnCustomAwake() override { BuildLayouts(); }
//     void Build(Layout& layout, bool portrait) override { ... layout.Root ... }
//   };

#include <array>

#include "popups/framework/PopupBase.h"

namespace freecell::popups {

template <class L>
class LayoutPopup : public PopupBase {
 public:
  using Layout = L;

  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }
  // The copy the board's orientation shows.
  const Layout& Shown() const { return layouts_[IsShownPortrait() ? 0 : 1]; }

 protected:
  // The portrait copy first, then the landscape one.
  void BuildLayouts() {
    layouts_[0].Root = LayoutPotrait();
    Build(layouts_[0], true);
    layouts_[1].Root = LayoutLandscape();
    Build(layouts_[1], false);
  }
  virtual void Build(Layout& layout, bool portrait) = 0;
  Layout& Current() { return layouts_[IsShownPortrait() ? 0 : 1]; }

  std::array<Layout, 2> layouts_;
};

}  // namespace freecell::popups
