/*
 * Shows the leaderboard as a small state machine: an opening starts in Loading, and the port's
 * answer, or the lack of a port, turns it to Shown or Offline. ShowState is the way to change
 * state, as it sets the status text and then has ShowRows redraw both layouts from the model.
 * While Shown, the update compares the model with the copies last drawn and redraws on a
 * difference. An opening token, replaced on show and dropped on hide, decides whether a late
 * answer still counts.
 */
#include "popups/leaderboard/PopupLeaderboard.h"

#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "popups/framework/PopupController.h"
#include "popups/leaderboard/LeaderboardPort.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace freecell::popups {

namespace {

struct Design {
  Vec2 panel;
  float firstRowY, rowStep, rowWidth;
  float rankX, nameX, scoreX;
  float rankWidth, nameWidth, scoreWidth;
  float statusY, playerY;
  Vec2 button;
  float buttonsY, buttonGap;
};

// The columns fill the row's 820 units from -410 to 410: rank -390 to -290, name -270 to 190,
// score 190 to 410. The tenth row sits at 470 - 9 * 94 = -376, above the player line at -520.
constexpr Design kPotrait{{940, 1500}, 470, 94, 820, -340, -40, 300, 100, 460, 220, 10, -520, {340, 110}, -640, 400};
constexpr Design kLandscape{{1300, 980}, 310, 62, 1100, -470, -90, 410, 100, 600, 260, 0, -318, {340, 100}, -410, 420};
constexpr float kFont = 42.0f;
constexpr float kLandscapeFont = 38.0f;
constexpr float kStatusFont = 44.0f;
const Color kMineColor{246, 196, 92, 255};
const Color kStripeColor{235, 226, 205, 255};

// Ranks count from 1, so 0 or less means the player has no place in the list and shows a dash.
std::string RankText(std::int32_t rank) { return rank < 1 ? "-" : std::to_string(rank); }

}  // namespace

void PopupLeaderboard::OnCustomAwake() {
  Build(layouts_[0], true);
  Build(layouts_[1], false);
  OnClick(*BackgroundButton(), [this] { ClickClose(); });
}

void PopupLeaderboard::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const float font = portrait ? kFont : kLandscapeFont;
  const ui::Skin& skin = Context().Skin;
  layout.Root = portrait ? LayoutPotrait() : LayoutLandscape();
  engine::Node* panel = &ui::Panel::Create(layout.Root, "Panel", skin, d.panel, "LEADERBOARD").GetNode();
  // All ten rows are made once and only switched on or off later; ShowRows indexes Rows up to
  // kRowCount without a check, so none may be left out.
  for (int i = 0; i < kRowCount; ++i) {
    Row row;
    row.Root = panel->CreateChild("Row" + std::to_string(i));
    // The 8 units taken off are the gap between rows: a step of 94 gives a row 86 high.
    row.Root->SetSizeDelta({d.rowWidth, d.rowStep - 8});
    row.Root->SetPosition({0, d.firstRowY - i * d.rowStep});
    if (i % 2 == 0) ui::AddPicture(*row.Root, ui::Look{nullptr, kStripeColor}, false);
    row.Mine = row.Root->CreateChild("Mine");
    row.Mine->SetSizeDelta(row.Root->SizeDelta());
    ui::AddPicture(*row.Mine, ui::Look{nullptr, kMineColor}, false);
    row.Mine->SetActive(false);
    row.Rank = &ui::AddLabel(row.Root, "Rank", "", ui::LabelStyle{font, skin.Ink, true}, {d.rankX, 0},
                             {d.rankWidth, font * 1.5f});
    row.Name = &ui::AddLabel(row.Root, "Name", "", ui::LabelStyle{font, skin.Ink, false, engine::TextAlign::Left},
                             {d.nameX, 0}, {d.nameWidth, font * 1.5f});
    // Names come from other players: shown as written, never as tags.
    row.Name->SetRichText(false);
    // A long name is made smaller to stay in its column instead of running into the score.
    row.Name->SetShrinkToFit(true);
    row.Score = &ui::AddLabel(row.Root, "Score", "", ui::LabelStyle{font, skin.Ink, true, engine::TextAlign::Right},
                              {d.scoreX, 0}, {d.scoreWidth, font * 1.5f});
    layout.Rows.push_back(row);
  }
  layout.Status = &ui::AddLabel(panel, "Status", "", ui::LabelStyle{kStatusFont, skin.Ink}, {0, d.statusY},
                                {d.rowWidth - 60, kStatusFont * 4});
  layout.Status->SetWrap(true);
  layout.Player = &ui::AddLabel(panel, "Player", "", ui::LabelStyle{kFont, skin.Ink}, {0, d.playerY},
                                {d.rowWidth, kFont * 1.5f});
  // The line holds the player's typed name, so tags are off here too.
  layout.Player->SetRichText(false);
  layout.EditName = &AddButton(panel, "BtnEditName", ui::ButtonKind::Primary, "EDIT NAME", d.button,
                               {-d.buttonGap / 2, d.buttonsY}, [this] { ClickEditName(); });
  layout.Close = &AddButton(panel, "BtnClose", ui::ButtonKind::Secondary, "CLOSE", d.button,
                            {d.buttonGap / 2, d.buttonsY}, [this] { ClickClose(); });
}

void PopupLeaderboard::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  AttachOrientation();
  // Set before Refresh is called, because the port may answer at once and a later Loading would
  // wipe out that answer. It also clears the rows of the previous opening.
  ShowState(State::Loading);
  // A fresh token for this opening; replacing the old one expires the weak pointers held by
  // earlier requests.
  opening_ = std::make_shared<int>(0);
  LeaderboardPort* port = Context().Leaderboard;
  PlayShow();
  if (port == nullptr) {
    ShowState(State::Offline);
    return;
  }
  std::weak_ptr<int> opening = opening_;
  port->Refresh([this, opening](bool isFetched) {
    // Checked before anything touches `this`: the token is owned by the popup, so it has expired
    // if the popup was hidden, opened again or destroyed in the meantime.
    if (opening.expired()) return;
    OnLoaded(isFetched);
  });
}

void PopupLeaderboard::OnCustomHide() {
  // Drops the token, so an answer that comes after the hide changes nothing.
  opening_.reset();
  GetNode().SetActive(false);
}

void PopupLeaderboard::OnLoaded(bool isFetched) {
  if (!isFetched) {
    ShowState(State::Offline);
    return;
  }
  ShowState(State::Shown);
}

// A new name (from the name popup above) shows at once.
void PopupLeaderboard::OnCustomUpdate() {
  const GameModel* model = Context().Model;
  // Limited to Shown because in the other states shown_ is kept empty: against a filled model list
  // the comparison would differ on every update and redraw each time.
  if (state_ == State::Shown && model != nullptr &&
      (model->UserName != shownName_ || model->ListLeaderboardData != shown_)) {
    ShowRows();
  }
}

void PopupLeaderboard::ShowState(State state) {
  // Stored before ShowRows, which reads state_ to decide on the rows and the player line.
  state_ = state;
  const char* status = state == State::Loading ? kLoadingText : state == State::Offline ? kOfflineText : "";
  for (Layout& l : layouts_) l.Status->SetText(status);
  ShowRows();
}

void PopupLeaderboard::ShowRows() {
  const GameModel* model = Context().Model;
  // The list and the name are copied, not referenced, so that OnCustomUpdate has something to
  // compare the model with. Outside Shown the list is empty, which hides all the rows.
  shown_ = state_ == State::Shown && model != nullptr ? model->ListLeaderboardData : std::vector<LeaderboardData>{};
  shownName_ = model != nullptr ? model->UserName : std::string();
  for (Layout& l : layouts_) {
    for (int i = 0; i < kRowCount; ++i) {
      Row& row = l.Rows[static_cast<std::size_t>(i)];
      const bool has = static_cast<std::size_t>(i) < shown_.size();
      // With three entries rows 3 to 9 are hidden; entries past the tenth are not drawn.
      row.Root->SetActive(has);
      if (!has) continue;
      const LeaderboardData& data = shown_[static_cast<std::size_t>(i)];
      row.Mine->SetActive(data.IsMine);
      row.Rank->SetText(RankText(data.Rank));
      // The player's own row takes the name from the model, not from the loaded entry, so a new
      // name shows without loading the list again.
      row.Name->SetText(data.IsMine ? shownName_ : data.Name);
      row.Score->SetText(std::to_string(data.Score));
    }
    // Offline the player's own best still shows, being this device's.
    std::string player = shownName_.empty() ? "" : "You play as " + shownName_;
    // While loading or offline the line reads like "You play as Ann   Your best score 1200"; with
    // no name the first part and the gap are left out.
    if (model != nullptr && state_ != State::Shown) {
      player += (player.empty() ? "" : "   ") + std::string("Your best score ") + std::to_string(model->ScoreLeaderboard);
    }
    l.Player->SetText(player);
  }
}

bool PopupLeaderboard::ClickEditName() {
  return RunGuarded([this] { Context().Requests->RequestShowPopupEditName(); });
}

bool PopupLeaderboard::ClickClose() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupLeaderboard(); });
}

}  // namespace freecell::popups
