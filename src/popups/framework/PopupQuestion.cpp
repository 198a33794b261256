/*
 * Builds a question popup in a portrait and a landscape design from the texts given at
 * construction. OnCustomAwake sets up the layouts and the background click once, and OnCustomShow
 * then only attaches to the orientation and plays the entrance. The click handlers go through
 * virtual methods, so a derived class supplies the answers without touching the layout code.
 */
#include "popups/framework/PopupQuestion.h"

#include "engine/scene/TextView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace freecell::popups {

namespace {

// The designed layouts, in layout units from the panel's centre.
struct Design {
  Vec2 panel;
  Vec2 message;  // the message's box, centred a little above the middle
  float messageAt;
  Vec2 button;
  // buttonGap is measured between the two buttons' positions, not between their edges: 400 puts
  // them at x -200 and 200, which with a width of 340 leaves 60 free between them.
  float buttonRow, buttonGap;
};

constexpr Design kPotrait{{900, 640}, {780, 200}, 30, {340, 130}, -190, 400};
constexpr Design kLandscape{{1100, 600}, {960, 170}, 30, {360, 130}, -170, 440};
constexpr float kMessageFont = 46.0f;

}  // namespace

void PopupQuestion::OnCustomAwake() {
  BuildLayouts();
  OnClick(*BackgroundButton(), [this] { OnBackground(); });
}

void PopupQuestion::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  layout.Panel = &ui::Panel::Create(layout.Root, "Panel", skin, d.panel, texts_.Title);
  engine::Node* panel = &layout.Panel->GetNode();
  layout.Message = &ui::AddLabel(panel, "Message", texts_.Message, ui::LabelStyle{kMessageFont, skin.Ink},
                                 {0, d.messageAt}, d.message);
  layout.Message->SetWrap(true);
  layout.No = &AddButton(panel, "BtnNo", ui::ButtonKind::Secondary, texts_.No, d.button,
                         {-d.buttonGap / 2, d.buttonRow}, [this] { OnNo(); });
  layout.Yes = &AddButton(panel, "BtnYes", ui::ButtonKind::Primary, texts_.Yes, d.button,
                          {d.buttonGap / 2, d.buttonRow}, [this] { OnYes(); });
}

void PopupQuestion::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  AttachOrientation();
  PlayShow();
}

}  // namespace freecell::popups
