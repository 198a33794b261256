/*
 * Builds the developer panel and turns its buttons into calls on the controller, the progression
 * and the deal generator. Each update polls the generator, whose end is raised as an event that
 * closes the run on the panel. Two coroutines work beside this: one animates the generating
 * status, the other plays a solution move by move. The flags generating_ and playing_ keep a
 * second run of either from starting, and playing_ also keeps the panel open.
 */
#include "app/devtools/ToolsPanel.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "base/Log.h"
#include "core/GameController.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "model/ProgressionController.h"
#include "solver/Solver.h"
#include "ui/Button.h"
#include "ui/GameSkin.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/Panel.h"

namespace freecell::app {

namespace {

constexpr Vec2 kPanelSize{1040, 1240};
constexpr float kCaptionFont = 28.0f;
constexpr float kLineFont = 28.0f;
constexpr Vec2 kFieldSize{300, 70};
constexpr Vec2 kButtonSize{300, 70};
// Centres of a grid three wide, filled row by row: entry i sits in column i % 3 and row i / 3.
// Entry 7 of the fields, "First deal", lands at x 0, y 180.
constexpr float kColumns[3] = {-330, 0, 330};
constexpr float kFieldRows[4] = {420, 300, 180, 60};
constexpr float kButtonRows[4] = {-50, -135, -220, -305};
constexpr float kFirstLine = -370;
constexpr float kLineStep = 38;
// The exact solver's bounds when a deal has no stored solution.
constexpr std::uint64_t kSolveStates = 2'000'000;
constexpr double kSolveSeconds = 10.0;

struct FieldDesign {
  const char* caption;
  const char* initial;
};
// The position in this table is the field's number. Read() and the click handlers look fields up
// by the Field enum, so both must keep the same order.
constexpr FieldDesign kFields[ToolsPanel::kFieldCount] = {
    {"Step limit", "300"}, {"Attempts per deal", "100"}, {"Number of deals", "1"}, {"Random deal id", ""},
    {"Daily deal id", ""}, {"Minimum wins", "0"},         {"Maximum wins", "100"},  {"First deal", "0"},
    {"Goal 1", ""},        {"Goal 2", ""},                {"Goal 3", ""}};
// Ordered like ButtonId, since listeners are attached through that enum. The text serves as node
// name and label.
constexpr const char* kButtons[ToolsPanel::kButtonCount] = {"Generate", "Load map",  "Delete user",    "Full theme",
                                                            "Enable cheat", "New deal", "Replay", "Renew goal",
                                                            "Win (portrait)", "Win (landscape)"};

// One line of tier scores: title "Gains:" with tier 1 at 2.5 gives "Gains:  1: 2.5". An empty list
// leaves the title alone.
std::string Figures(const char* title, const std::vector<TierData>& tiers) {
  std::string line = title;
  for (const TierData& tier : tiers) {
    char figure[32];
    std::snprintf(figure, sizeof figure, "  %d: %.1f", tier.Id, static_cast<double>(tier.Score));
    line += figure;
  }
  return line;
}

}  // namespace

ToolsPanel::ToolsPanel(ToolsPanelSetup setup) : setup_(std::move(setup)) {
  routines_.Bind(&setup_.Engine->Routines());
  progress_.Bind(&setup_.Engine->Routines());
  // The nodes must exist before the subscriptions below, whose callbacks use them without a null
  // check.
  Build();
  onUpdate_ = ScopedSubscription(setup_.Engine->Loop().OnUpdate, [this](float) { Update(); });
  onKey_ = ScopedSubscription(setup_.Engine->GetInput().OnKey, [this](engine::Key key) {
    if (key == engine::Key::DeveloperPanel) Toggle();
  });
  onDone_ = ScopedSubscription(OnDoneGenerate, [this] {
    generating_ = false;
    // The progress routine stops before "Done" is written, or its next step could overwrite the
    // status.
    progress_.StopAll();
    status_->SetText("Done");
    count_->SetText("Total map generated: " + std::to_string(generator_.Accepted()));
  });
}

// Callbacks and routines end before the nodes they write to. Stop() cancels the generator and
// waits for its worker, so closing can take a moment during a run.
ToolsPanel::~ToolsPanel() {
  onUpdate_.Reset();
  onKey_.Reset();
  routines_.StopAll();
  progress_.StopAll();
  generator_.Stop();
  if (canvas_ != nullptr) canvas_->Destroy();
}

void ToolsPanel::Build() {
  const ui::Skin skin = ui::GameSkin(setup_.Sprites);
  canvas_ = setup_.Engine->GetScene().AddCanvas("ToolsPanel");
  blocker_ = canvas_->CreateChild("Blocker");
  blocker_->Stretch();
  blocker_->SetTouchable(true);
  // Stays off except while PlaySolution runs.
  blocker_->SetActive(false);
  engine::Node* root = canvas_->CreateChild("Panel");
  root->SetSizeDelta(kPanelSize);
  root->SetTouchable(true);  // a press on the panel stays on it
  ui::Panel::Create(root, "Body", skin, kPanelSize, "Developer tools").GetNode().Stretch();

  const ui::LabelStyle caption{kCaptionFont, skin.Ink, false, engine::TextAlign::Center};
  for (int i = 0; i < kFieldCount; ++i) {
    const Vec2 at{kColumns[i % 3], kFieldRows[i / 3]};
    ui::AddLabel(root, std::string("Caption") + std::to_string(i), kFields[i].caption, caption,
                 {at.x, at.y + kFieldSize.y / 2 + 22}, {kFieldSize.x + 20, 40});
    ui::TextField& field = ui::TextField::CreateNumber(root, std::string("Field") + std::to_string(i), skin, kFieldSize, 40);
    field.GetNode().SetPosition(at);
    field.SetText(kFields[i].initial);
    fields_[i] = &field;
  }
  for (int i = 0; i < kButtonCount; ++i) {
    ui::Button& button = ui::Button::Create(root, kButtons[i], skin, i == Generate ? ui::ButtonKind::Primary
                                                                                    : ui::ButtonKind::Secondary,
                                            kButtons[i], kButtonSize, 30);
    button.GetNode().SetPosition({kColumns[i % 3], kButtonRows[i / 3]});
    buttons_[i] = &button;
  }
  buttons_[Generate]->AddListener([this](engine::XButton&) { ClickGenerate(); });
  buttons_[DeleteUser]->AddListener([this](engine::XButton&) { ClickDeleteUser(); });
  buttons_[NewDeal]->AddListener([this](engine::XButton&) { ClickNewDeal(); });
  buttons_[Replay]->AddListener([this](engine::XButton&) { ClickReplay(); });
  buttons_[RenewGoal]->AddListener([this](engine::XButton&) { ClickRenewGoal(); });
  buttons_[WinPortrait]->AddListener([this](engine::XButton&) { ClickWin(Orientation::POTRAIT); });
  buttons_[WinLandscape]->AddListener([this](engine::XButton&) { ClickWin(Orientation::LANDSCAPE); });
  for (ButtonId idle : {LoadMap, FullTheme, EnableCheat}) {
    // The name is copied into the listener because the loop variable is gone by the time of a
    // click.
    buttons_[idle]->AddListener([name = std::string(kButtons[idle])](engine::XButton&) {
      Log::Info(name + " does nothing in this build");
    });
  }
  fields_[FirstDeal]->OnEndEdit.Subscribe([this](const std::string&) {
    Log::Info("First deal to generate: " + std::to_string(Read(FirstDeal, 0)));
  });

  const ui::LabelStyle line{kLineFont, skin.Ink, false, engine::TextAlign::Left};
  // Addresses of the members, so one loop can create and store all six. The lines run down from
  // -370 in steps of 38: the third, the deal, sits at -446.
  engine::TextView** lines[] = {&status_, &count_, &deal_, &totals_, &gains_, &losses_};
  for (int i = 0; i < 6; ++i) {
    *lines[i] = &ui::AddLabel(root, std::string("Line") + std::to_string(i), "", line,
                              {0, kFirstLine - kLineStep * static_cast<float>(i)}, {kPanelSize.x - 80, kLineStep});
  }
  status_->SetText("Ready");
  canvas_->SetActive(false);
}

// ---- showing ---------------------------------------------------------------

void ToolsPanel::Toggle() { IsShown() ? Hide() : Show(); }
bool ToolsPanel::IsShown() const { return canvas_->ActiveSelf(); }

// The deal, gains and losses are read here only, so they show the state at opening; the tier
// totals follow in every Update(). "First deal" goes back to 0 each time.
void ToolsPanel::Show() {
  canvas_->SetActive(true);
  canvas_->SetAsLastSibling();
  fields_[FirstDeal]->SetText("0");
  ShowDeal();
  Update();
}

void ToolsPanel::Hide() {
  if (playing_) return;  // the pointer stays held off until the solution has played
  canvas_->SetActive(false);
}

void ToolsPanel::ShowDeal() {
  const BoardState& board = setup_.Controller->Board();
  const MapData& map = board.CurrentMapData;
  // An empty map id means no deal yet: the line then reads None, None and tier 0 instead of the
  // map's figures.
  const bool dealt = !map.MapId.empty();
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.1f %%", static_cast<double>(map.WinRate));
  deal_->SetText("Deal: " + (dealt ? map.MapId : std::string("None")) + "   Win rate: " +
                 (dealt ? std::string(rate) : std::string("None")) + "   Tier: " +
                 (dealt ? std::to_string(map.LevelTier) : std::string("0")));
  gains_->SetText(Figures("Gains:", map.ListTierGain));
  losses_->SetText(Figures("Losses:", map.ListTierLoss));
}

void ToolsPanel::Update() {
  // Polled before the visibility check below, so a run that ends behind a hidden panel is still
  // closed and can be started again.
  if (generator_.TakeFinished()) {
    Log::Info("------------------------- Generate Done -------------------------------");
    OnDoneGenerate.Raise();
  }
  // The generator's end comes from its thread: an idle board looks again soon.
  if (generator_.IsRunning()) setup_.Engine->Loop().RequestFrameAfter(kGeneratorLookSeconds);
  if (!IsShown()) return;
  canvas_->SetAsLastSibling();
  // The panel is taller than a landscape screen: it shrinks to fit.
  engine::Node* root = canvas_->Find("Panel");
  const Vec2 room = canvas_->Size();
  // The tighter side decides, and the scale never exceeds 1. The 40 added units leave a margin: a
  // room of 1920 by 1080 gives 1080 / 1280, about 0.84.
  root->SetScale(std::min({1.0f, room.y / (kPanelSize.y + 40), room.x / (kPanelSize.x + 40)}));
  const auto& tiers = setup_.Model->Profile().ListTierData;
  totals_->SetText(Figures("Tier totals:", tiers.value_or(std::vector<TierData>{})));
}

// Blank text, text that doesn't start with a number and numbers too large for an int all give the
// fallback; std::stoi throws for the last two. Trailing characters are ignored, so "12x" reads as
// 12.
int ToolsPanel::Read(Field field, int fallback) const {
  const std::string& text = fields_[field]->Text();
  if (text.empty()) return fallback;
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return fallback;
  }
}

// ---- the buttons -------------------------------------------------------------

void ToolsPanel::ClickGenerate() {
  // Stays set until the end event has been handled, which is later than the worker's own end.
  if (generating_) return;
  status_->SetText("Generating");
  tools::GeneratorSettings settings;
  // A blank field keeps the generator's default, and zero or less is raised to 1.
  settings.StepLimit = std::max(1, Read(StepLimit, settings.StepLimit));
  settings.Attempts = std::max(1, Read(Attempts, settings.Attempts));
  // First deal 10 with 25 deals covers numbers 10 to 24. With 5 deals the end is raised to 10,
  // which leaves an empty range.
  settings.FirstDeal = std::max(0, Read(FirstDeal, 0));
  // As the tool counts: the number of deals is one past the last deal number.
  settings.EndDeal = std::max(settings.FirstDeal, Read(Deals, settings.FirstDeal));
  settings.MinWins = Read(MinWins, 0);
  settings.MaxWins = Read(MaxWins, 100);
  settings.Seed = std::random_device{}();
  settings.DocumentsFolder = setup_.DocumentsFolder;
  // Half the cores: the game plays on meanwhile, and the machine stays usable.
  settings.Workers = std::max(1, tools::DealGenerator::DefaultWorkers() / 2);
  if (!generator_.Start(settings)) return;
  // Set before the routine starts, as its loop runs only while this is true.
  generating_ = true;
  progress_.Start(ShowProgress());
}

// Adds one dot a second up to three, then starts over. The count is refreshed once a round, so it
// can trail the worker by about four seconds.
engine::Routine ToolsPanel::ShowProgress() {
  while (generating_) {
    count_->SetText("Total map generated: " + std::to_string(generator_.Accepted()));
    std::string text = "Generating";
    status_->SetText(text);
    // The flag is tested again after each wait, so no further dot follows once the run is over.
    for (int dot = 0; dot < 3 && generating_; ++dot) {
      co_await engine::RealSeconds{1.0f};
      text += ".";
      status_->SetText(text);
    }
    co_await engine::RealSeconds{1.0f};
  }
}

std::vector<StepData> ToolsPanel::SolutionToPlay() {
  GameController& controller = *setup_.Controller;
  // This reference points into the controller's data; returning it by value gives the caller its
  // own copy.
  const std::vector<StepData>& stored = controller.Tools().LevelDataTest.ListMoveData;
  // A stored solution plays from the deal as dealt only.
  if (!stored.empty() && controller.Tools().ListStepData().empty()) return stored;
  // The shipped deals carry none: the exact solver finds one from here.
  solver::Solver solver({.maxStates = kSolveStates, .maxSeconds = kSolveSeconds});
  // Searches from the cards as they lie now, so it also serves a game under way. The call is
  // synchronous: frames wait until it returns, with ten seconds set as its time bound.
  solver::SolveResult result = solver.Solve(controller.Board().DeckData);
  // Any other verdict yields an empty list, which ClickWin reports on the status line.
  if (result.verdict != solver::SolveVerdict::Solved) {
    Log::Warning(std::string("Win: no solution to play (") + solver::VerdictName(result.verdict) + ", " +
                 solver::ReasonName(result.reason) + ")");
    return {};
  }
  return std::move(result.steps);
}

void ToolsPanel::ClickWin(Orientation orientation) {
  if (playing_) return;
  // Looked up before the screen is turned, so a deal without a solution leaves the orientation
  // alone.
  std::vector<StepData> steps = SolutionToPlay();
  if (steps.empty()) {
    status_->SetText("No solution to play");
    return;
  }
  if (setup_.SwitchOrientation) setup_.SwitchOrientation(orientation);
  routines_.Start(PlaySolution(std::move(steps)));
}

// Takes the steps by value: the coroutine lives on across its waits, long after ClickWin has
// returned.
engine::Routine ToolsPanel::PlaySolution(std::vector<StepData> steps) {
  playing_ = true;
  blocker_->SetActive(true);
  status_->SetText("Playing the solution");
  // Lets a frame pass after the orientation switch before the first move is asked for.
  co_await engine::NextFrame{};
  GameController& controller = *setup_.Controller;
  for (const StepData& step : steps) {
    co_await engine::Seconds{kStepSeconds};
    // Hints are stopped ahead of each move, not just once, since they may have started again
    // during the wait.
    if (setup_.StopHints) setup_.StopHints();
    if (step.TargetLocation == CardLocation::InFoundation) {
      controller.RequestMoveToTargetFoundation(step.IdCard, step.IdTarget);
    } else if (step.TargetLocation == CardLocation::InEmptySlot) {
      controller.RequestMoveToTargetSlot(step.IdCard, step.IdTarget);
    } else if (!step.ListPileCanMove.empty()) {
      // A pile step can list several piles; the first one is taken. The check above keeps front()
      // off an empty list.
      controller.RequestMoveToTargetPile(step.IdCard, step.ListPileCanMove.front());
    }
  }
  // From here Hide() works again and another solution may be started.
  playing_ = false;
  blocker_->SetActive(false);
  status_->SetText("Ready");
}

// Hide() comes after the request and leaves the panel open if a solution is playing.
void ToolsPanel::ClickNewDeal() {
  setup_.Controller->RequestLoadNewDeal(false);
  Hide();
}

void ToolsPanel::ClickReplay() {
  setup_.Controller->RequestReplay(false);
  Hide();
}

void ToolsPanel::ClickRenewGoal() {
  std::vector<std::int32_t> ids;
  // All three fields need text before anything is replaced, so a missing id changes no goals. Text
  // that isn't a number counts as id 0.
  for (Field field : {Goal1, Goal2, Goal3}) {
    if (fields_[field]->Text().empty()) {
      status_->SetText("Renew goal needs three goal ids");
      return;
    }
    ids.push_back(Read(field, 0));
  }
  setup_.Progression->ReplaceNewGoalTools(ids);
  status_->SetText("Goals renewed");
}

void ToolsPanel::ClickDeleteUser() {
  // The callback is optional; without one the button has no effect.
  if (setup_.DeleteUser) setup_.DeleteUser();
}

// ---- what the tests read ---------------------------------------------------

const std::string& ToolsPanel::Status() const { return status_->Text(); }
// These read the text views themselves, so the result is what the panel last wrote, even while
// hidden.
const std::string& ToolsPanel::Count() const { return count_->Text(); }
const std::string& ToolsPanel::DealLine() const { return deal_->Text(); }
const std::string& ToolsPanel::TierTotals() const { return totals_->Text(); }
const std::string& ToolsPanel::TierGains() const { return gains_->Text(); }
const std::string& ToolsPanel::TierLosses() const { return losses_->Text(); }

}  // namespace freecell::app
