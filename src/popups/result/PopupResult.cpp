/*
 * Presents a finished game: the numbers start at zero, and when the show animation ends a routine
 * per label counts each up to its value while the buttons come alive. The bonus is worked out here
 * from the time; the score, time and moves come in with the popup's arguments. Both buttons leave
 * through CloseSteps, NEW DEAL asking for the deal first. Once hidden, the popup passes on to the
 * experience popup, whichever way it was closed.
 */
#include "popups/result/PopupResult.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "core/GameController.h"
#include "engine/time/Clock.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/render/NumberFormat.h"
#include "engine/scene/TextView.h"
#include "content/SpriteManager.h"
#include "model/GameModel.h"
#include "popups/exp/PopupExp.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace freecell::popups {

namespace {

// The designed layouts, in layout units from the canvas centre.
struct Design {
  Vec2 panel, panelAt, logo, logoAt, button;
  float buttonRow, buttonGap;
  // Where each number's row sits: score, time, moves, bonus.
  std::array<Vec2, 4> rows;
  float rowWidth;
};

constexpr Design kPotrait{{900, 980}, {0, -30}, {820, 361}, {0, 500}, {340, 130}, -380, 400,
                          {{{0, 250}, {0, 120}, {0, -10}, {0, -140}}}, 680};
// Two columns of two: score over time on the left, moves over bonus on the right. Rows 600 wide at
// -340 and 340 span -640 to -40 and 40 to 640, so they stay 80 apart.
constexpr Design kLandscape{{1500, 700}, {0, -50}, {640, 282}, {0, 380}, {340, 130}, -280, 400,
                            {{{-340, 110}, {-340, -30}, {340, 110}, {340, -30}}}, 600};

constexpr float kCaptionFont = 44.0f;
constexpr float kNumberFont = 64.0f;
constexpr float kRowHeight = 100.0f;
constexpr const char* kCaptions[] = {"SCORE", "TIME", "MOVES", "BONUS"};

}  // namespace

// Rounds down and treats a negative time as 0: 75.9 gives 75 and -2 gives 0.
int PopupResult::WholeSeconds(double seconds) { return static_cast<int>(std::floor(std::max(0.0, seconds))); }

// Faster wins earn more. The divisor is at least 1, so a time of 0.4 seconds, which is 0 whole
// seconds, does not divide by zero; 120.7 seconds divides by 120.
int PopupResult::BonusScore(double seconds) { return kBonusDividend / std::max(1, WholeSeconds(seconds)); }

void PopupResult::OnCustomAwake() {
  BuildLayouts();
  // A tap on the background counts as NEW DEAL here, not as CLOSE.
  OnClick(*BackgroundButton(), [this] { ClickNewDeal(); });
}

void PopupResult::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  ui::Panel& panel = ui::Panel::Create(layout.Root, "Panel", skin, d.panel);
  panel.GetNode().SetPosition(d.panelAt);
  engine::Node* logo = layout.Root->CreateChild("Logo");
  logo->SetSizeDelta(d.logo);
  logo->SetPosition(d.logoAt);
  const engine::SpritePtr picture = Context().Sprites ? Context().Sprites->Ui("WinLogo") : nullptr;
  // Without the logo picture the node stays but is drawn clear, so no blank plate shows over the
  // panel.
  ui::AddPicture(*logo, ui::Look{picture, picture ? Color::White() : Color::Clear()}, false);
  // Must keep the order of kCaptions and Design::rows, as one index picks the caption, the place
  // and the label to fill.
  engine::TextView** numbers[] = {&layout.FinalScore, &layout.Time, &layout.Moves, &layout.Bonus};
  for (std::size_t i = 0; i < std::size(numbers); ++i) {
    engine::Node* row = layout.Root->CreateChild(kCaptions[i]);
    row->SetPosition(d.rows[i]);
    row->SetSizeDelta({d.rowWidth, kRowHeight});
    // The row is split in half around its centre: at a width of 680 the caption is 340 wide at
    // -170 and the number 340 wide at 170.
    ui::AddLabel(row, "Caption", kCaptions[i], ui::LabelStyle{kCaptionFont, skin.Ink, false, engine::TextAlign::Left},
                 {-d.rowWidth / 4, 0}, {d.rowWidth / 2, kRowHeight});
    *numbers[i] = &ui::AddLabel(row, "Number", "0",
                                ui::LabelStyle{kNumberFont, skin.Ink, true, engine::TextAlign::Right},
                                {d.rowWidth / 4, 0}, {d.rowWidth / 2, kRowHeight});
  }
  layout.Close = &AddButton(layout.Root, "BtnClose", ui::ButtonKind::Secondary, "CLOSE", d.button,
                            {-d.buttonGap / 2, d.buttonRow}, [this] { ClickClose(); });
  layout.NewDeal = &AddButton(layout.Root, "BtnNewDeal", ui::ButtonKind::Primary, "NEW DEAL", d.button,
                              {d.buttonGap / 2, d.buttonRow}, [this] { ClickNewDeal(); });
}

void PopupResult::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  const int* finalScore = PopupArg<int>(data, 0);
  const ResultData* result = PopupArg<ResultData>(data, 1);
  if (finalScore == nullptr || result == nullptr) Log::Error("Popup_Result expects [final score, result]");
  // Copied into members because the callback below runs after this method has returned. A missing
  // argument is logged and counts as 0 or an empty result.
  _finalScore = finalScore ? *finalScore : 0;
  _result = result ? *result : ResultData{};
  AttachOrientation();
  SetButtonsInteractable(false);
  // Clears the numbers of the previous result, which would otherwise show during the fade in.
  for (Layout& l : layouts_) {
    l.Bonus->SetText("0");
    l.Moves->SetText("0");
    l.FinalScore->SetText("0");
    l.Time->SetText("00:00");
  }
  PlayShow([this] {
    const int seconds = WholeSeconds(_result.Time);
    // Both layouts count at the same time, so turning the screen midway shows the same progress.
    for (Layout& l : layouts_) {
      StartRoutine(CountUp(l.Bonus, BonusScore(_result.Time)));
      StartRoutine(CountUp(l.Moves, _result.Moves));
      StartRoutine(CountUp(l.Time, seconds));
      StartRoutine(CountUp(l.FinalScore, _finalScore));
    }
    SetButtonsInteractable(true);
  });
}

// Text and target are taken by value, so they stay valid across the waits between frames.
engine::Routine PopupResult::CountUp(engine::TextView* text, int target) {
  float elapsed = 0.0f;
  while (elapsed < kCountUpSeconds) {
    // The doubling makes the count reach its target after half a second and hold it from there:
    // for 333, a quarter second shows 166 and half a second 333.
    const double shown = std::floor(target * std::min(1.0f, elapsed * 2.0f));
    text->SetText(engine::FormatThousands(static_cast<std::int64_t>(shown)));
    co_await engine::NextFrame{};
    elapsed += GetClock().DeltaTime();
  }
  // Writes the exact target at the end, however long or uneven the frames were.
  text->SetText(engine::FormatThousands(target));
}

void PopupResult::CloseSteps() {
  // Off at once, so a second tap while the popup fades out cannot ask for another deal or close.
  SetButtonsInteractable(false);
  if (GameController* controller = Context().Controller) controller->RequestEndCinematic();
  Context().Requests->RequestHidePopupResult(false);
}

bool PopupResult::ClickClose() {
  return RunGuarded([this] { CloseSteps(); });
}

bool PopupResult::ClickNewDeal() {
  return RunGuarded([this] {
    // `true` reports the deal as won, where the play menu passes what it read from the controller.
    // It is asked for before the closing steps start.
    if (GameController* controller = Context().Controller) controller->RequestLoadNewDeal(true);
    CloseSteps();
  });
}

void PopupResult::OnCustomHide() {
  DetachOrientation();
  const PopupContext& c = Context();
  // Without a model there is no rank or win points to show, so the popup just hides.
  if (c.Model != nullptr) c.Manager->PopupExp().ShowExpPopup(c.Model->MineRank(), c.Model->RankPointsOfWin, {0, 0});
  GetNode().SetActive(false);
}

}  // namespace freecell::popups
