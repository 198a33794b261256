/*
 * Turns the live game into JSON text for an outside script, and passes one command, the
 * orientation choice, back in. ProbeJson gathers its answer in one pass: state flags, the top
 * popup, the profile, then cards and places. PixelRect gives the rectangles their common shape,
 * and the two tree walkers append to arrays that ProbeJson has created beforehand. SolutionJson
 * stands apart: it hands the current deck to a new solver and lists the resulting steps. No state
 * is kept here between calls, so positions hold only for the moment they were read.
 */
#include "app/web/WebProbe.h"

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "board/pools/PoolManager.h"
#include "board/screen/GamePlayUI.h"
#include "board/views/CardView.h"
#include "board/views/DropTargets.h"
#include "board/views/PileView.h"
#include "board/views/PlaceView.h"
#include "core/GameController.h"
#include "model/GameModel.h"
#include "popups/framework/PopupBase.h"
#include "popups/framework/PopupManager.h"
#include "popups/framework/PopupQuestion.h"
#include "ui/Button.h"
#include "board/orientation/OrientationDetectManager.h"
#include "engine/platform/Engine.h"
#include "engine/scene/HitBox.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextView.h"
#include "solver/Solver.h"

namespace freecell::app {
namespace {

// x and y are the middle of the rectangle, not a corner, so they serve directly as a tap point.
// The absolute values keep the size positive when an axis runs the other way in pixels: corners
// landing at (100, 300) and (180, 200) give x 140, y 250, w 80, h 100.
nlohmann::json PixelRect(engine::Scene& scene, Rect world) {
  const Vec2 a = scene.Screen().WorldToPixel({world.x, world.y});
  const Vec2 b = scene.Screen().WorldToPixel({world.MaxX(), world.MaxY()});
  return {{"x", (a.x + b.x) / 2}, {"y", (a.y + b.y) / 2}, {"w", std::abs(b.x - a.x)}, {"h", std::abs(b.y - a.y)}};
}

// The buttons shown under `node`, with their captions, where a finger would tap them.
void AddButtons(engine::Scene& scene, const engine::Node& node, nlohmann::json& out) {
  // An inactive node ends the walk here, so its whole subtree is left out.
  if (!node.ActiveInTree()) return;
  // A button without a caption adds no entry, yet its children are still searched.
  if (const ui::Button* button = node.Get<ui::Button>(); button != nullptr && button->CaptionText() != nullptr) {
    nlohmann::json b = PixelRect(scene, node.WorldBounds());
    b["text"] = button->CaptionText()->Text();
    out.push_back(b);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) AddButtons(scene, *node.Child(i), out);
}

// The texts shown under `node`, in tree order.
void AddTexts(const engine::Node& node, nlohmann::json& out) {
  if (!node.ActiveInTree()) return;
  if (const engine::TextView* text = node.Get<engine::TextView>(); text != nullptr) out.push_back(text->Text());
  for (std::size_t i = 0; i < node.ChildCount(); ++i) AddTexts(*node.Child(i), out);
}

const char* KindName(CardLocation location) {
  switch (location) {
    case CardLocation::InPile: return "pile";
    case CardLocation::InEmptySlot: return "slot";
    case CardLocation::InFoundation: return "foundation";
    default: return "none";
  }
}

}  // namespace

// The card views in use must number exactly 52, one full deck, so a partly filled board reports
// false even while input is enabled.
bool IsBoardPlayable(GameApp& game) {
  board::BoardGame& board = game.Board();
  return !board.Screen().IsSharingCard() && !board.Screen().IsInputDisabled() &&
         board.Pool().ListCardViewUsing().size() == 52;
}

std::string ProbeJson(engine::Engine& engine, GameApp& game) {
  engine::Scene& scene = engine.GetScene();
  board::BoardGame& board = game.Board();
  nlohmann::json out;
  out["playable"] = IsBoardPlayable(game);
  out["won"] = board.Controller().Board().IsWinGame();
  out["popups"] = game.Popups().TotalPopupOnStack();
  const popups::PopupBase* top = game.Popups().GetPopupOnTopStack();
  out["popup"] = top != nullptr ? popups::NameOf(top->PopupType) : "";
  // Both arrays are created before the popup check, so without a popup the keys hold empty arrays
  // instead of being absent.
  out["buttons"] = nlohmann::json::array();
  out["texts"] = nlohmann::json::array();
  if (top != nullptr) {
    AddButtons(scene, top->GetNode(), out["buttons"]);
    AddTexts(top->GetNode(), out["texts"]);
  }
  // A question's two answers, where a finger would tap them.
  if (const auto* question = dynamic_cast<const popups::PopupQuestion*>(top)) {
    const popups::PopupQuestion::Layout& shown = question->Shown();
    // The "answers" key exists only when both buttons do, so a reader has to test for it first.
    if (shown.Yes != nullptr && shown.No != nullptr) {
      out["answers"] = {{"yes", PixelRect(scene, shown.Yes->GetNode().WorldBounds())},
                        {"no", PixelRect(scene, shown.No->GetNode().WorldBounds())}};
    }
  }
  out["portrait"] = board.Screen().IsPortraitShown();
  GameModel& model = game.Model();
  const ProfileData& profile = model.Profile();
  float tierScore = 0.0f;  // the deal results that choose the player's tier
  // Without a tier list the sum stays 0.
  if (profile.ListTierData) {
    for (const TierData& tier : *profile.ListTierData) tierScore += tier.Score;
  }
  out["profile"] = {{"level", profile.Level},
                    {"exp", profile.Exp},
                    {"score", model.ScoreLeaderboard},
                    {"tierScore", tierScore},
                    {"winStreak", profile.WinStreak},
                    {"orientation", static_cast<int>(model.GetSettingData().Orientation)}};
  out["cards"] = nlohmann::json::array();
  for (board::CardView* card : board.Pool().ListCardViewUsing()) {
    if (card->Id < 0 || !card->GetNode().ActiveInTree()) continue;
    nlohmann::json c = PixelRect(scene, card->GetNode().WorldBounds());
    c["id"] = card->Id;
    out["cards"].push_back(c);
  }
  out["places"] = nlohmann::json::array();
  const Vec2 everywhere{2000, 2000};  // world units: far past any screen
  // Boxes are chosen by layer here and by tag below. An entry is pushed only at the end of the
  // loop body, so each continue drops a half-built one.
  for (engine::HitBox* box : scene.OverlapBox({0, 0}, everywhere, board::kLayerCard)) {
    nlohmann::json p = PixelRect(scene, box->WorldBox());
    const std::string& tag = box->Tag();
    if (tag == board::kTagPile) {
      // The pile view is looked up through the box's parents, whereas a slot or foundation must
      // carry its PlaceView on the box's own node.
      const board::PileView* pile = box->GetNode().GetInParents<board::PileView>();
      if (pile == nullptr) continue;
      p["kind"] = "pile";
      p["id"] = pile->Id;
    } else if (tag == board::kTagSlot || tag == board::kTagFoundation) {
      const board::PlaceView* place = box->GetNode().Get<board::PlaceView>();
      if (place == nullptr) continue;
      p["kind"] = tag == board::kTagSlot ? "slot" : "foundation";
      p["id"] = place->Id();
    } else {
      continue;
    }
    out["places"].push_back(p);
  }
  return out.dump();
}

void ChooseOrientation(GameApp& game, Orientation orientation) {
  GameModel& model = game.Model();
  // The setting changes inside the callback, so the orientation manager decides when that happens.
  // The lambda holds a reference to the model, which must still exist when it is called.
  game.Board().Orientations().RequestSwitchOrientation(
      orientation, [&model](Orientation o) { model.GetSettingData().ChangeOrientation(o); });
}

std::string SolutionJson(GameApp& game) {
  solver::Solver solver;
  const solver::SolveResult result = solver.Solve(game.Board().Controller().Board().DeckData);
  nlohmann::json out;
  out["solved"] = result.verdict == solver::SolveVerdict::Solved;
  out["steps"] = nlohmann::json::array();
  for (const StepData& step : result.steps) {
    // A move to a column names it first among the columns it may go to.
    const int target = step.TargetLocation == CardLocation::InPile
                           ? (step.ListPileCanMove.empty() ? -1 : step.ListPileCanMove.front())
                           : step.IdTarget;
    // For a column step IdTarget is not consulted: a ListPileCanMove of {3, 5} gives target 3 and
    // an empty one gives -1. A slot step with IdTarget 2 gives 2.
    out["steps"].push_back({{"card", step.IdCard}, {"to", KindName(step.TargetLocation)}, {"target", target}});
  }
  return out.dump();
}

}  // namespace freecell::app
