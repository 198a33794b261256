/*
 * Drives a headless game through a won deal and stops the clock at the moment to be pictured.
 * PlayPopupScene deals the sorted deck, lets auto-complete finish it and waits for the result
 * popup; scenes other than "result" then tap New deal and wait again. The waits are summed from
 * the popups' own animation lengths, so they follow when those change.
 */
#include "app/PopupScenes.h"

#include "app/GameApp.h"
#include "app/SortedDeck.h"
#include "base/Log.h"
#include "core/GameController.h"
#include "model/GameModel.h"
#include "engine/platform/Headless.h"
#include "popups/exp/PopupExp.h"
#include "popups/framework/PopupManager.h"
#include "popups/result/PopupResult.h"
#include "ui/Button.h"

namespace freecell::app {

namespace {

constexpr float kStep = 0.25f;
constexpr int kRankUpShortfall = 40;  // the win's 100 points cross the rank with 60 to spare
constexpr float kLongestWin = 30.0f;  // 52 flights home and the board's fade, with room
constexpr float kResultShown = popups::PopupBase::kShowFadeSeconds + popups::PopupResult::kCountUpSeconds + 0.3f;
constexpr float kCoinsInTheAir = popups::PopupBase::kFadeOutSeconds + popups::PopupExp::kBannerInSeconds + 0.45f;
constexpr float kBarFilled = popups::PopupBase::kFadeOutSeconds + popups::PopupExp::kBannerInSeconds +
                             popups::PopupExp::kFirstCoinSeconds + popups::PopupExp::kBarSeconds + 0.3f;

}  // namespace

bool IsPopupScene(const std::string& scene) { return scene == "result" || scene == "banner" || scene == "rankup"; }

bool PlayPopupScene(const std::string& scene, engine::HeadlessHarness& h, GameApp& game) {
  GameController& controller = game.Board().Controller();
  if (scene == "rankup") {
    auto& mine = game.Model().Profile().MineRank;
    // Must precede the win, which adds the points: a rank needing 200 starts at 160. Ranks needing
    // 40 or less stay untouched, keeping progress above zero.
    if (mine && mine->Rank.ScoreRequire > kRankUpShortfall) mine->CurrentProgress = mine->Rank.ScoreRequire - kRankUpShortfall;
  }
  controller.LoadGamePlayWithDeck(SortedDeck());
  h.Advance(2.0f);
  controller.ShowAutoCompleteAnim();
  popups::PopupManager& popups = game.Popups();
  for (float t = 0; t < kLongestWin && popups.TotalPopupOnStack() == 0; t += kStep) h.Advance(kStep);
  // A timed-out wait and a different popup on top both end up null here.
  auto* result = dynamic_cast<popups::PopupResult*>(popups.GetPopupOnTopStack());
  if (result == nullptr) {
    Log::Error("The result popup did not open after the win");
    return false;
  }
  h.Advance(kResultShown);
  if (scene == "result") return true;
  // Only the layout whose root is active is on screen, so its button gets the tap.
  const bool portrait = result->Potrait().Root->ActiveSelf();
  h.Tap(&(portrait ? result->Potrait() : result->Landscape()).NewDeal->GetNode());
  h.Advance(scene == "banner" ? kCoinsInTheAir : kBarFilled);
  return true;
}

}  // namespace freecell::app
