/*
 * Builds the settings list once for one layout and hands back pointers to the controls the popup
 * has to wire and mark. Rows are stacked from the top by a running offset: the game's switches,
 * the solver's, analytics, the two groups of choices and the customize button. The finished offset
 * becomes the scroll length. Nothing is wired to a click here, and the caller still has to size
 * the scroll area.
 */
#include "popups/setting/SettingList.h"

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextView.h"
#include "ui/Button.h"
#include "ui/ChoiceButton.h"
#include "ui/Label.h"
#include "ui/ScrollArea.h"
#include "ui/Toggle.h"

namespace freecell::popups {

namespace {

constexpr float kEdge = 30.0f;  // above the first row, below the last, beside every row
constexpr float kToggleRow = 150.0f;
constexpr float kHeadingRow = 90.0f;
constexpr float kChoiceRow = 130.0f;
constexpr float kCustomizeRow = 170.0f;
constexpr Vec2 kToggle{180, 90};
constexpr float kChoiceHeight = 110.0f;
constexpr float kChoiceGap = 24.0f;
constexpr Vec2 kCustomize{560, 130};
constexpr float kCaptionFont = 46.0f;
constexpr float kDetailFont = 34.0f;
constexpr float kChoiceFont = 42.0f;
constexpr std::uint8_t kDetailAlpha = 190;
constexpr std::uint8_t kRuleAlpha = 40;

// A row across the content, `top` below its top edge.
engine::Node* Row(engine::Node* content, const char* name, float top, float height) {
  engine::Node* row = content->CreateChild(name);
  row->SetAnchors({0, 1}, {1, 1});
  row->SetPivot({0.5f, 1});
  row->SetPosition({0, -top});
  // The row is anchored to both sides, so -60 makes it 60 narrower than the content, 30 on each
  // side.
  row->SetSizeDelta({-2 * kEdge, height});
  return row;
}

// A text held to the row's left edge, `dy` above its middle.
engine::TextView& LeftText(engine::Node* row, const char* name, const std::string& text, const ui::LabelStyle& style,
                           float dy, float rightRoom) {
  engine::TextView& view = ui::AddLabel(row, name, text, style);
  engine::Node& node = view.GetNode();
  node.SetAnchors({0, 0.5f}, {1, 0.5f});
  // Moving left by half of what the width loses keeps the left edge in place: with rightRoom 210
  // the text is 210 narrower and shifts by 105, so all the free room falls on the right.
  node.SetPosition({-rightRoom / 2, dy});
  node.SetSizeDelta({-rightRoom, style.FontSize * 1.4f});
  view.SetShrinkToFit(true);
  return view;
}

// A faint line along the row's bottom.
void Rule(engine::Node* row, const ui::Skin& skin) {
  engine::Node* rule = row->CreateChild("Rule");
  rule->SetAnchors({0, 0}, {1, 0});
  rule->SetPivot({0.5f, 0});
  rule->SetSizeDelta({0, 2});
  rule->Add<engine::ImageView>(nullptr, skin.Ink.WithAlpha(kRuleAlpha));
}

// `count` choices side by side across the row.
template <std::size_t N>
void Choices(engine::Node* row, const ui::Skin& skin, const std::array<const char*, N>& captions,
             std::array<ui::ChoiceButton*, N>& out) {
  for (std::size_t i = 0; i < N; ++i) {
    // The width of 0 is only a placeholder; the anchors and size set below decide it.
    ui::ChoiceButton& choice = ui::ChoiceButton::Create(row, std::string("Btn") + captions[i], skin, captions[i],
                                                        {0, kChoiceHeight}, kChoiceFont);
    engine::Node& node = choice.GetNode();
    // Each takes an equal share of the width, less the gaps between them.
    const float share = 1.0f / N;
    // With three choices the middle one spans 1/3 to 2/3 of the row. Each is then narrowed by 24,
    // which leaves 24 between neighbours and 12 at either end.
    node.SetAnchors({share * i, 0.5f}, {share * (i + 1), 0.5f});
    node.SetSizeDelta({-kChoiceGap, kChoiceHeight});
    out[i] = &choice;
  }
}

}  // namespace

SettingList SettingList::Create(engine::Node* parent, const ui::Skin& skin) {
  SettingList list;
  list.Scroll = &ui::ScrollArea::Create(parent, "Scroll", {0, 0});
  engine::Node* content = list.Scroll->Content();
  const ui::LabelStyle caption{kCaptionFont, skin.Ink, true, engine::TextAlign::Left};
  const ui::LabelStyle detail{kDetailFont, skin.Ink.WithAlpha(kDetailAlpha), false, engine::TextAlign::Left};
  float top = kEdge;
  // Captures top by reference and moves it on by one row, so the order of the calls is the order
  // on screen.
  auto toggleRow = [&](const char* name, const char* captionText, const char* detailText) {
    engine::Node* row = Row(content, name, top, kToggleRow);
    // The texts stop 180 + 30 = 210 short of the right edge, which keeps them clear of the switch.
    const float room = kToggle.x + kEdge;
    // The caption sits 150 * 0.16 = 24 above the row's middle and the detail 30 below it.
    LeftText(row, "Caption", captionText, caption, kToggleRow * 0.16f, room);
    LeftText(row, "Detail", detailText, detail, -kToggleRow * 0.2f, room);
    ui::Toggle& toggle = ui::Toggle::Create(row, "Toggle", skin, kToggle);
    toggle.GetNode().SetAnchor({1, 0.5f});
    toggle.GetNode().SetPivot({1, 0.5f});
    toggle.SetFlipsOnClick(false);  // the mark shows the setting, set from its change event
    Rule(row, skin);
    top += kToggleRow;
    return &toggle;
  };
  // The array index matches the table index, which the popup uses both to set a mark and to send
  // the request.
  for (std::size_t i = 0; i < kSettingToggles.size(); ++i) {
    const SettingToggle& t = kSettingToggles[i];
    list.Toggles[i] = toggleRow(t.Name, t.Caption, t.Detail);
  }
  for (std::size_t i = 0; i < kSolverToggles.size(); ++i) {
    const SolverToggle& t = kSolverToggles[i];
    list.SolverToggles[i] = toggleRow(t.Name, t.Caption, t.Detail);
  }
  list.Analytics = toggleRow("BtnAnalytics", "SHARE USAGE DATA", "Anonymous game events help us improve the game");
  LeftText(Row(content, "ScreenHeading", top, kHeadingRow), "Caption", "SCREEN", caption, 0, 0);
  top += kHeadingRow;
  // The captions have to stay in the order of PopupSetting::kOrientations, since the popup pairs
  // button and value by index alone. The free cells' captions follow kFreeCells in the same way.
  Choices<3>(Row(content, "Screen", top, kChoiceRow), skin, {"PORTRAIT", "LANDSCAPE", "AUTO"}, list.Orientations);
  top += kChoiceRow;
  LeftText(Row(content, "FreeCellHeading", top, kHeadingRow), "Caption", "FREE CELLS", caption, 0, 0);
  top += kHeadingRow;
  Choices<2>(Row(content, "FreeCells", top, kChoiceRow), skin, {"LEFT", "RIGHT"}, list.FreeCells);
  top += kChoiceRow;
  engine::Node* last = Row(content, "Customize", top, kCustomizeRow);
  list.Customize = &ui::Button::Create(last, "BtnCustomize", skin, ui::ButtonKind::Primary, "CUSTOMIZE", kCustomize);
  top += kCustomizeRow;
  // With six game switches and two for the solver, top reaches 30 + 9 * 150 + 2 * (90 + 130) + 170
  // = 1990, and the lower edge makes the length 2020. A new row has to advance top as well, or the
  // rows after it overlap.
  list.Scroll->SetContentLength(top + kEdge);
  return list;
}

}  // namespace freecell::popups
