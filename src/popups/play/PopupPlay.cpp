/*
 * Runs the play menu as a choice made now and carried out later. Each button goes through Choose,
 * which stores a follow-up in OnClosePopup and asks for the menu to be closed; OnCustomHide then
 * takes the follow-up out and runs it. While open, the menu follows rank updates from the
 * controller and draws the rank into both layouts. The buttons stay off until the show animation
 * has ended.
 */
#include "popups/play/PopupPlay.h"

#include "base/Log.h"
#include "core/GameController.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/RankProgress.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace freecell::popups {

namespace {

// The designed layouts, in layout units from the panel's centre: the
// choices in a column in portrait, three by three in landscape.
struct Design {
  Vec2 panel;
  Vec2 titleAt, barAt, progressAt;
  Vec2 bar;
  Vec2 choice;
  // new deal, replay, game number, daily challenge, leaderboard, statistics, how to play
  std::array<Vec2, 7> choices;
  Vec2 close, closeAt;
};

// The choices go down by 138 units, from 320 to -508; at 118 high this leaves 20 between them.
constexpr Design kPotrait{{920, 1700},
                          {0, 620},
                          {0, 520},
                          {0, 455},
                          {640, 44},
                          {700, 118},
                          {{{0, 320}, {0, 182}, {0, 44}, {0, -94}, {0, -232}, {0, -370}, {0, -508}}},
                          {320, 110},
                          {0, -690}};
// The columns are 530 apart and 505 wide, leaving 25 between buttons. The last row holds just HOW
// TO PLAY and CLOSE, so CLOSE has the size of a choice here and the two sit at -265 and 265,
// centred as a pair.
constexpr Design kLandscape{{1640, 960},
                            {0, 300},
                            {0, 215},
                            {0, 155},
                            {700, 44},
                            {505, 120},
                            {{{-530, 20}, {0, 20}, {530, 20}, {-530, -135}, {0, -135}, {530, -135}, {-265, -290}}},
                            {505, 120},
                            {265, -290}};
constexpr float kTitleFont = 56.0f;
constexpr float kProgressFont = 40.0f;
constexpr float kTextWidth = 700.0f;

}  // namespace

void PopupPlay::OnCustomAwake() {
  // Has to run before the first show, since RefreshTitle dereferences the labels and the bar of
  // both layouts.
  BuildLayouts();
  OnClick(*BackgroundButton(), [this] { ClickClose(); });
}

void PopupPlay::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  engine::Node* panel = &ui::Panel::Create(layout.Root, "Panel", skin, d.panel, "PLAY").GetNode();
  layout.Title = &ui::AddLabel(panel, "RankTitle", "", ui::LabelStyle{kTitleFont, skin.Ink, true}, d.titleAt,
                               {kTextWidth, kTitleFont * 1.5f});
  layout.Fill = &ui::ProgressBar::Create(panel, "RankBar", skin, d.bar);
  layout.Fill->GetNode().SetPosition(d.barAt);
  layout.Progress = &ui::AddLabel(panel, "RankProgress", "", ui::LabelStyle{kProgressFont, skin.Ink}, d.progressAt,
                                  {kTextWidth, kProgressFont * 1.5f});
  const auto kind = ui::ButtonKind::Secondary;
  // The index into d.choices ties a button to its place, so a new or moved choice must change both
  // tables and the order listed in Design.
  layout.NewDeal = &AddButton(panel, "BtnNewDeal", ui::ButtonKind::Primary, "NEW DEAL", d.choice, d.choices[0],
                              [this] { ClickNewDeal(); });
  layout.Replay = &AddButton(panel, "BtnReplay", kind, "REPLAY", d.choice, d.choices[1], [this] { ClickReplay(); });
  layout.SelectLevel = &AddButton(panel, "BtnSelectLevel", kind, "GAME NUMBER", d.choice, d.choices[2],
                                  [this] { ClickSelectLevel(); });
  layout.DailyChallenge = &AddButton(panel, "BtnDailyChallenge", kind, "DAILY CHALLENGE", d.choice, d.choices[3],
                                     [this] { ClickDailyChallenge(); });
  layout.Leaderboard = &AddButton(panel, "BtnLeaderboard", kind, "LEADERBOARD", d.choice, d.choices[4],
                                  [this] { ClickLeaderboard(); });
  layout.Statistics = &AddButton(panel, "BtnStatistics", kind, "STATISTICS", d.choice, d.choices[5],
                                 [this] { ClickStatistics(); });
  layout.HowToPlay = &AddButton(panel, "BtnHowToPlay", kind, "HOW TO PLAY", d.choice, d.choices[6],
                                [this] { ClickHowToPlay(); });
  layout.Close = &AddButton(panel, "BtnClose", kind, "CLOSE", d.close, d.closeAt, [this] { ClickClose(); });
}

void PopupPlay::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  if (GameController* controller = Context().Controller) {
    // Keeps the title right if the rank changes while the menu is open. The callback captures
    // `this`, so the subscription must not outlive the popup; hiding and disabling both reset it.
    rank_ = ScopedSubscription(controller->OnUpdateNewRankData, [this](const MineRankData& rank) {
      _mineRank = rank;
      RefreshTitle();
    });
  }
  AttachOrientation();
  // Off during the fade in; the callback given to PlayShow turns them on again.
  SetButtonsInteractable(false);
  const MineRankData* rank = PopupArg<MineRankData>(data, 0);
  if (rank == nullptr) Log::Error("Popup_Play expects [mine rank]");
  // A missing argument is logged and the menu still opens, with a default rank.
  _mineRank = rank ? *rank : MineRankData{};
  RefreshTitle();
  // Read once on opening, so NEW DEAL and REPLAY report the deal as it stood then, even though
  // they run after the menu has closed.
  _isWinGame = Context().Controller != nullptr && Context().Controller->IsWinGame();
  PlayShow([this] { SetButtonsInteractable(true); });
}

void PopupPlay::RefreshTitle() {
  // The layout not on screen is written as well, so it is up to date when the orientation changes.
  for (Layout& l : layouts_) ShowRank(_mineRank, *l.Title, *l.Fill, *l.Progress);
}

// The follow-up is in place before the close is asked for, so it runs
// however soon the menu finishes closing.
bool PopupPlay::Choose(bool isNextPopup, std::function<void()> followUp) {
  // `followUp` is captured by reference, which is valid only because the guard runs its body
  // before returning; a body run later would find the parameter gone. When the guard refuses,
  // nothing is moved and OnClosePopup stays as it was.
  return RunGuarded([this, isNextPopup, &followUp] {
    OnClosePopup = std::move(followUp);
    Context().Requests->RequestHidePopupPlay(isNextPopup);
  });
}

bool PopupPlay::ClickNewDeal() {
  // `false` says that no popup follows, as in REPLAY and CLOSE; the five choices that open another
  // popup pass `true`.
  return Choose(false, [this] { Context().Controller->RequestLoadNewDeal(_isWinGame); });
}

// A daily challenge is replayed from its own deal, as the same day's game.
bool PopupPlay::ClickReplay() {
  return Choose(false, [this] {
    const PopupContext& c = Context();
    // Tested when the follow-up runs, not at the tap. If the daily request returns false, or the
    // deal is not a daily one, the code falls through to the plain replay.
    if (c.Model != nullptr && c.Model->IsDailyChallenge && c.Progression != nullptr &&
        c.Progression->RequestPlayDailyChallenge(*c.Controller, c.Model->DateTimeSelected, _isWinGame)) {
      return;
    }
    c.Controller->RequestReplay(_isWinGame);
  });
}

bool PopupPlay::ClickSelectLevel() {
  return Choose(true, [this] { Context().Requests->RequestShowPopupSelectLevel(); });
}

bool PopupPlay::ClickHowToPlay() {
  return Choose(true, [this] { Context().Controller->RequestShowPopupHowToPlay(); });
}

bool PopupPlay::ClickDailyChallenge() {
  return Choose(true, [this] { Context().Requests->RequestShowPopupDailyChallenge(); });
}

bool PopupPlay::ClickLeaderboard() {
  return Choose(true, [this] { Context().Requests->RequestShowPopupLeaderboard(); });
}

bool PopupPlay::ClickStatistics() {
  return Choose(true, [this] { Context().Requests->RequestShowPopupStatistics(); });
}

// The empty follow-up also replaces any that was still stored, so closing starts nothing.
bool PopupPlay::ClickClose() { return Choose(false, [] {}); }

// Hidden or gone with the screen: the controller may go first.
void PopupPlay::OnDisable() {
  rank_.Reset();
  PopupBase::OnDisable();
}

void PopupPlay::OnCustomHide() {
  // Dropped before the follow-up, so rank changes it may cause no longer redraw the closing menu.
  rank_.Reset();
  DetachOrientation();
  // Taken out before it is called, so it runs once and a later hide without a choice finds nothing
  // to repeat.
  const std::function<void()> followUp = std::exchange(OnClosePopup, nullptr);
  if (followUp) followUp();
  GetNode().SetActive(false);
}

}  // namespace freecell::popups
