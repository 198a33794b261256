/*
 * Brings the running game to a fixed moment of the goal or theme popup, so that a picture can be
 * taken. Popups are opened through the game's own requests, and the headless harness then advances
 * time by sums of the popups' own durations, so the moments move along when those are retuned.
 */
#include "app/GoalThemeScenes.h"

#include "app/GameApp.h"
#include "engine/platform/Headless.h"
#include "model/GameModel.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "popups/goal/PopupGoal.h"
#include "popups/theme/PopupTheme.h"

namespace freecell::app {

namespace {

// The first goal paid and folded, the goal drawn for it on its way in.
constexpr float kMidCollection = popups::PopupBase::kShowFadeSeconds + popups::PopupGoal::kPauseSeconds +
                                 popups::PopupGoal::kSubstituteDelay + 0.12f;
// The extra time on top of the fade or slide puts the picture safely past its end.
constexpr float kThemesShown = popups::PopupBase::kShowFadeSeconds + 0.3f;
constexpr float kTabSlid = popups::PopupTheme::kSlideSeconds + 0.2f;

}  // namespace

bool IsGoalThemeScene(const std::string& scene) {
  return scene == "goals" || scene == "themes" || scene == "backgrounds";
}

void PlayGoalThemeScene(const std::string& scene, engine::HeadlessHarness& h, GameApp& game) {
  popups::PopupController& requests = game.PopupRequests();
  if (scene == "goals") {
    std::vector<GoalPickup>& held = game.Model().ListGoalPickup();
    // Marked before the popup is asked for, so it opens with finished goals to pay. With fewer
    // than two goals held, those there are get marked.
    for (std::size_t i = 0; i < held.size() && i < 2; ++i) held[i].SetStatusGoal(StatusGoal::DONE);
    requests.RequestShowPopupGoal();
    h.Advance(kMidCollection);
    return;
  }
  requests.RequestShowPopupTheme();
  h.Advance(kThemesShown);
  if (scene == "backgrounds") {
    // If another popup is on top, or none, the cast gives null and the tab is left alone.
    if (auto* theme = dynamic_cast<popups::PopupTheme*>(game.Popups().GetPopupOnTopStack())) {
      theme->ClickTab(popups::PopupTheme::kTabBackground);
      h.Advance(kTabSlid);
    }
  }
}

}  // namespace freecell::app
