/*
 * Shows a player's figures in a tabbed popup that has one layout for portrait and one for
 * landscape. Showing copies the record passed in and selects the first tab; selecting a tab stores
 * its index, moves the tabs of both layouts and refills their labels. The labels are created empty
 * and written only by Refresh, so the record must be in place before a tab is selected.
 */
#include "popups/stats/PopupStatistics.h"

#include "base/Log.h"
#include "engine/scene/TextView.h"
#include "popups/framework/PopupController.h"
#include "popups/stats/StatisticsText.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Tabs.h"

namespace freecell::popups {

namespace {

// Rows in one column in portrait, two columns of five in landscape.
struct Design {
  Vec2 panel;
  Vec2 tab;
  float tabsY;
  float firstRowY, rowStep;
  int rowsPerColumn;
  float columnX, columnGap;  // x of the first column's centre, distance between columns
  float rowWidth;
  Vec2 close;
  float closeY;
  float tabFont;
};

constexpr Design kPotrait{{940, 1460}, {136, 96}, 520, 370, 86, 10, 0, 0, 800, {320, 110}, -610, 32};
constexpr Design kLandscape{{1640, 960}, {170, 96}, 255, 130, 86, 5, -390, 780, 700, {320, 110}, -370, 36};
constexpr float kFont = 42.0f;
constexpr float kCaptionInset = 10.0f;  // the caption clear of its stripe's edge
// Has to equal the number of rows StatisticsRows returns: a row beyond it would have no labels to
// land in.
constexpr int kRowCount = 10;

// A caption's place is the index SelectTab receives, so ALL stays first and tier n stays at place
// n.
const std::vector<std::string> kTabCaptions{"ALL", "TIER 1", "TIER 2", "TIER 3", "TIER 4", "TIER 5"};

}  // namespace

void PopupStatistics::OnCustomAwake() {
  BuildLayouts();
  OnClick(*BackgroundButton(), [this] { ClickClose(); });
}

void PopupStatistics::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  engine::Node* panel = &ui::Panel::Create(layout.Root, "Panel", skin, d.panel, "STATISTICS").GetNode();
  layout.Tabs = &ui::Tabs::Create(panel, "Tabs", skin, kTabCaptions, d.tab, 10.0f, d.tabFont);
  layout.Tabs->GetNode().SetPosition({0, d.tabsY});
  layout.Tabs->OnTabChanged.Subscribe([this](int index) { SelectTab(index); });
  for (int i = 0; i < kRowCount; ++i) {
    // With ten rows to a column in portrait, i = 7 is column 0, row 7. Landscape has five, so it
    // becomes column 1, row 2, at x = -390 + 780 = 390 and y = 130 - 2 * 86 = -42.
    const int column = i / d.rowsPerColumn;
    const int row = i % d.rowsPerColumn;
    const Vec2 at{d.columnX + column * d.columnGap, d.firstRowY - row * d.rowStep};
    engine::Node* line = panel->CreateChild("Row" + std::to_string(i));
    line->SetSizeDelta({d.rowWidth, d.rowStep - 10});
    line->SetPosition(at);
    // Counted within the column, so the stripes of the two landscape columns line up.
    if (row % 2 == 0) ui::AddPicture(*line, ui::Look{nullptr, {235, 226, 205, 255}}, false);
    const float half = d.rowWidth / 2 - 20;
    layout.Captions.push_back(&ui::AddLabel(line, "Caption", "",
                                            ui::LabelStyle{kFont, skin.Ink, false, engine::TextAlign::Left},
                                            {-half / 2 + kCaptionInset, 0}, {half, kFont * 1.5f}));
    layout.Values.push_back(&ui::AddLabel(line, "Value", "",
                                          ui::LabelStyle{kFont, skin.Ink, true, engine::TextAlign::Right},
                                          {half / 2, 0}, {half, kFont * 1.5f}));
  }
  layout.Close = &AddButton(panel, "BtnClose", ui::ButtonKind::Secondary, "CLOSE", d.close, {0, d.closeY},
                            [this] { ClickClose(); });
}

void PopupStatistics::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  AttachOrientation();
  const PlayStatistics* statistics = PopupArg<PlayStatistics>(data, 0);
  if (statistics == nullptr) Log::Error("Popup_Statistics expects [statistics]");
  // A copy, so Refresh never needs the caller's record again; without an argument a default record
  // takes its place.
  statistics_ = statistics ? *statistics : PlayStatistics{};
  SelectTab(0);
  PlayShow();
}

void PopupStatistics::SelectTab(int index) {
  // An index outside 0 to kTabCount - 1 falls back to ALL, so Refresh never asks for a tier out of
  // range.
  selected_ = index < 0 || index >= kTabCount ? 0 : index;
  for (Layout& l : layouts_) l.Tabs->Select(selected_);
  Refresh();
}

void PopupStatistics::Refresh() {
  const StatisticsLine line = selected_ == 0 ? statistics_.Overall : statistics_.Tier(selected_);
  const std::vector<StatisticsRow> rows = StatisticsRows(line);
  for (Layout& l : layouts_) {
    for (std::size_t i = 0; i < l.Captions.size() && i < rows.size(); ++i) {
      l.Captions[i]->SetText(rows[i].first);
      l.Values[i]->SetText(rows[i].second);
    }
  }
}

bool PopupStatistics::ClickClose() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupStatistics(); });
}

}  // namespace freecell::popups
