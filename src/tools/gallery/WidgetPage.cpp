/*
 * Lays out the widget page section by section and wires the widgets to each other. Positions are
 * fixed layout units with y growing upward, so the sections run from the heading at 790 down to
 * the note at -800, and moving one means checking its neighbours. Widgets that callers or
 * listeners need later are kept as plain pointers, while the rest are reachable only through the
 * node tree. Several listeners capture the page object itself, so it must stay at its address and
 * outlive the clicks that reach them.
 */
#include "WidgetPage.h"

#include <string>
#include <vector>

#include "content/SpriteManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/Badge.h"
#include "ui/Button.h"
#include "ui/ChoiceButton.h"
#include "ui/FilledImage.h"
#include "ui/IconButton.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/PageDots.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollArea.h"
#include "ui/Toggle.h"

namespace freecell::gallery {

using engine::Node;

namespace {

constexpr Color kHeading{255, 213, 79, 255};
constexpr Color kInk{245, 245, 240, 255};
constexpr float kRowHeight = 110.0f;
constexpr int kListRows = 20;
constexpr int kPages = 5;

void Heading(Node* page, const std::string& text, float y) {
  ui::AddLabel(page, "Heading", text, ui::LabelStyle{40, kHeading, false, engine::TextAlign::Left}, {0, y},
               {1040, 56});
}

// The style leaves alignment at its default, centre, so `at` is the middle of the text and can
// share its x with the widget above it.
void Note(Node* page, const std::string& text, Vec2 at, Vec2 size = {300, 40}) {
  ui::AddLabel(page, "Note", text, ui::LabelStyle{28, kInk}, at, size);
}

}  // namespace

// Running this again would add a second set of widgets and point the members at the new ones.
void WidgetPage::Build(Node* page, const ui::Skin& skin, content::SpriteManager* sprites,
                       engine::TweenManager& tweens) {
  BuildButtons(page, skin, sprites);
  BuildChoices(page, skin);
  BuildBars(page, skin, sprites, tweens);
  BuildPanel(page, skin);
  BuildList(page, skin);
}

void WidgetPage::BuildButtons(Node* page, const ui::Skin& skin, content::SpriteManager* sprites) {
  Heading(page, "Buttons", 790);
  ui::Button::Create(page, "Primary", skin, ui::ButtonKind::Primary, "PLAY", {300, 120})
      .GetNode()
      .SetPosition({-360, 680});
  ui::Button::Create(page, "Secondary", skin, ui::ButtonKind::Secondary, "CANCEL", {300, 120})
      .GetNode()
      .SetPosition({-40, 680});
  ui::Button& off = ui::Button::Create(page, "Off", skin, ui::ButtonKind::Primary, "LOCKED", {300, 120});
  off.GetNode().SetPosition({-360, 540});
  off.SetInteractable(false);
  Note(page, "switched off", {-360, 460});
  ui::IconButtonStyle style;
  style.IconSize = 84;
  style.FontSize = 28;
  int column = 0;
  for (const auto& [icon, caption] : std::vector<std::pair<const char*, std::string>>{{"IconUndo", "UNDO"},
                                                                                      {"IconHint", "HINT"}}) {
    // The centres come out at x -120 and 40: a pitch of 160 for buttons 150 wide, leaving a gap of
    // 10. Without sprites the icon is null and the caption still names the button.
    ui::IconButton::Create(page, "Icon" + caption, sprites ? sprites->Ui(icon) : nullptr, caption, {150, 150}, style)
        .GetNode()
        .SetPosition({-40 + 160.0f * column++ - 80, 540});
  }
  ui::Button& count = ui::Button::Create(page, "Count", skin, ui::ButtonKind::Secondary, "+1", {160, 120});
  count.GetNode().SetPosition({220, 680});
  // The listener reads badge_ when clicked, not now, so it may be added before the badge is
  // created just below.
  count.AddListener([this](engine::XButton&) { badge_->SetCount(badge_->Count() + 1); });
  count_ = &count.GetNode();
  badge_ = &ui::Badge::Create(count_, "Clicks", skin, 64);
  // Anchored to the button's top right corner and pulled 8 units in, a disc of 64 still overhangs
  // both edges by 24.
  badge_->GetNode().SetAnchor({1, 1});
  badge_->GetNode().SetPosition({-8, -8});
  Note(page, "a badge counts", {220, 600});
}

void WidgetPage::BuildChoices(Node* page, const ui::Skin& skin) {
  Heading(page, "Toggles and choices", 380);
  switch_ = &ui::Toggle::Create(page, "Switch", skin);
  switch_->GetNode().SetPosition({-440, 290});
  follower_ = &ui::Toggle::Create(page, "Follower", skin);
  follower_->GetNode().SetPosition({-280, 290});
  // Its own clicks no longer flip it, so the subscription below is what keeps it in step with the
  // first toggle.
  follower_->SetFlipsOnClick(false);
  switch_->OnValueChanged.Subscribe([this](bool on) { follower_->SetIsOn(on); });
  Note(page, "flips / follows", {-360, 220});
  // Choices sit on a panel, as in the settings: an unselected one is dark text.
  ui::Panel& panel = ui::Panel::Create(page, "ChoicePanel", skin, {680, 130});
  panel.GetNode().SetPosition({190, 290});
  std::vector<ui::ChoiceButton*> choices;
  const char* captions[] = {"PORTRAIT", "LANDSCAPE", "AUTO"};
  for (int i = 0; i < 3; ++i) {
    auto& choice = ui::ChoiceButton::Create(&panel.GetNode(), captions[i], skin, captions[i], {210, 90}, 32);
    // Centres at -220, 0 and 220 with a width of 210 span -325 to 325, inside the panel's 680.
    choice.GetNode().SetPosition({-220.0f + 220.0f * i, 0});
    choices.push_back(&choice);
  }
  // Listeners are added in a second pass because each one copies the vector; copied during the
  // first loop, it would lack the choices made later. Each click sets all three, so exactly one
  // ends up selected, and clicking the chosen one again keeps it.
  for (ui::ChoiceButton* choice : choices) {
    choice->AddListener([choices, choice](engine::XButton&) {
      for (ui::ChoiceButton* c : choices) c->SetSelected(c == choice);
    });
  }
  choices.front()->SetSelected(true);
  Note(page, "one of three", {190, 200});
}

void WidgetPage::BuildBars(Node* page, const ui::Skin& skin, content::SpriteManager* sprites,
                           engine::TweenManager& tweens) {
  Heading(page, "Bars", 140);
  auto& bar = ui::ProgressBar::Create(page, "Bar", skin, {480, 48});
  bar.GetNode().SetPosition({-250, 60});
  bar.SetValue(0);
  // The loop has no end and its setter holds a reference to the bar, so the tween must not outlive
  // the bar, whose node is passed along with it.
  tweens.Float(0, 1, 2.0f, [&bar](float v) { bar.SetValue(v); }, &bar.GetNode())
      .SetEase(engine::Ease::OutCirc)
      .SetLoops(-1);
  Note(page, "a bar (its end stays round)", {-250, 0}, {480, 40});
  const engine::SpritePtr coin = sprites ? sprites->Ui("Coin") : nullptr;
  // Both looks use the same picture, so the part not yet filled shows as a translucent grey copy.
  // Yoyo runs the amount up and back down, four seconds for a round trip.
  auto& meter = ui::FilledImage::Create(page, "Meter", ui::Look{coin, {90, 90, 90, 160}},
                                        ui::Look{coin, Color::White()}, {110, 110},
                                        engine::ImageView::FillMethod::Vertical);
  meter.GetNode().SetPosition({270, 60});
  tweens.Float(0, 1, 2.0f, [&meter](float v) { meter.SetAmount(v); }, &meter.GetNode())
      .SetEase(engine::Ease::InOutCubic)
      .SetLoops(-1, engine::LoopType::Yoyo);
  Note(page, "a filled picture (cropped)", {270, -20}, {420, 40});
}

void WidgetPage::BuildPanel(Node* page, const ui::Skin& skin) {
  Heading(page, "Panel, page dots, number field", -90);
  ui::Panel& panel = ui::Panel::Create(page, "Panel", skin, {500, 380}, "PAGES");
  panel.GetNode().SetPosition({-260, -330});
  dots_ = &ui::PageDots::Create(&panel.GetNode(), "Dots", skin, kPages);
  dots_->GetNode().SetPosition({0, -20});
  ui::Button& next = ui::Button::Create(&panel.GetNode(), "Next", skin, ui::ButtonKind::Primary, "NEXT", {240, 100});
  next.GetNode().SetPosition({0, -120});
  // The remainder wraps the index: from the last page, 4, the next is 5 % 5 = 0.
  next.AddListener([this](engine::XButton&) { dots_->SetCurrent((dots_->Current() + 1) % kPages); });

  field_ = &ui::TextField::CreateNumber(page, "Field", skin, {300, 110});
  field_->GetNode().SetPosition({-260, -620});
  field_->SetText("1");
  field_->SetMaxCharacters(5);
  Note(page, "tap and type digits", {-260, -700});
}

void WidgetPage::BuildList(Node* page, const ui::Skin& skin) {
  list_ = &ui::ScrollArea::Create(page, "List", {460, 640});
  list_->GetNode().SetPosition({270, -440});
  // Twenty rows of 110 make 2200 units in a window 640 high, which leaves 1560 to scroll.
  list_->SetContentLength(kListRows * kRowHeight);
  for (int i = 0; i < kListRows; ++i) {
    auto& row = ui::Button::Create(list_->Content(), "Row" + std::to_string(i), skin,
                                   i % 2 ? ui::ButtonKind::Secondary : ui::ButtonKind::Primary,
                                   "DEAL " + std::to_string(i + 1), {420, kRowHeight - 14}, 36);
    row.GetNode().SetAnchor({0.5f, 1});
    // Rows hang from the top edge of the content by their centres: row 0 sits at -55 and row 19 at
    // -2145, whose slot ends exactly at the content length. The button is 14 shorter than its
    // slot, which makes the gap between rows.
    row.GetNode().SetPosition({0, -kRowHeight * (i + 0.5f)});
  }
  Note(page, "drag, fling or wheel the list", {270, -800}, {460, 40});
}

}  // namespace freecell::gallery
