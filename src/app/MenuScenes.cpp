/*
 * Drives the running game with popup requests, taps, keys and simulated time until the popup named
 * by a scene string is up. One name table answers both the membership test and the listing, but
 * the player function matches the names again in its own if chain, so a new scene has to be added
 * in both places. A branch opens its popup, advances the clock past the fades, then fetches the
 * top popup by type when it has to go further.
 */
#include "app/MenuScenes.h"

#include <algorithm>
#include <iterator>

#include "app/GameApp.h"
#include "base/Log.h"
#include "engine/platform/Headless.h"
#include "popups/framework/PopupController.h"
#include "popups/framework/PopupManager.h"
#include "popups/howto/PopupHowToPlay.h"
#include "popups/play/PopupPlay.h"
#include "popups/select/PopupSelectLevel.h"
#include "popups/setting/PopupSetting.h"
#include "ui/TextField.h"
#include "ui/ScrollArea.h"

namespace freecell::app {

namespace {

constexpr const char* kScenes[] = {"play",  "selectlevel", "typed",  "settings", "settings-end",
                                   "howto", "howto-end",   "rating", "exit",     "offer"};
constexpr float kShown = popups::PopupBase::kShowFadeSeconds + 0.2f;
// One popup replacing another: the old one's fade-out, then the full wait for the new one.
constexpr float kHandOver = popups::PopupBase::kFadeOutSeconds + kShown;

// Null when the top popup is of another type, so callers test the result and skip their step.
template <class Popup>
Popup* Top(GameApp& game) {
  return dynamic_cast<Popup*>(game.Popups().GetPopupOnTopStack());
}

}  // namespace

bool IsMenuScene(const std::string& scene) {
  return std::find(std::begin(kScenes), std::end(kScenes), scene) != std::end(kScenes);
}

const char* const* MenuScenes(int& count) {
  count = static_cast<int>(std::size(kScenes));
  return kScenes;
}

bool PlayMenuScene(const std::string& scene, engine::HeadlessHarness& h, GameApp& game) {
  popups::PopupController& requests = game.PopupRequests();
  if (scene == "play" || scene == "selectlevel" || scene == "typed") {
    requests.RequestShowPopupPlay();
    h.Advance(kShown);
    if (scene != "play") {
      if (auto* play = Top<popups::PopupPlay>(game)) play->ClickSelectLevel();
      h.Advance(kHandOver);
    }
    if (scene == "typed") {
      if (auto* select = Top<popups::PopupSelectLevel>(game)) {
        h.Tap(&select->Shown().Input->GetNode());
        h.TypeText("4242");
        h.Advance(0.2f);
      }
    }
  } else if (scene == "settings" || scene == "settings-end") {
    requests.RequestShowPoupSetting();
    h.Advance(kShown);
    if (auto* settings = Top<popups::PopupSetting>(game); settings && scene == "settings-end") {
      settings->Shown().List.Scroll->SetNormalized(1.0f);
      h.Frame();
    }
  } else if (scene == "howto" || scene == "howto-end") {
    requests.RequestShowPopupHowToPlay();
    h.Advance(kShown);
    if (auto* howto = Top<popups::PopupHowToPlay>(game); howto && scene == "howto-end") {
      // Clicks before it checks the page. With 4 pages counted from 0 it stops once the current
      // page is 3, or earlier if a click is refused.
      while (howto->ClickNext() && howto->CurrentPage() < howto->PageCount() - 1) {}
      h.Frame();
    }
  } else if (scene == "rating") {
    requests.RequestShowPopupRating();
    h.Advance(kShown);
  } else if (scene == "exit") {
    h.PressKey(engine::Key::Back);
    h.Advance(kShown);
  } else if (scene == "offer") {
    requests.RequestShowPopupAutoComplete();
    h.Advance(kShown);
  }
  // Success means only that some popup is on the stack; a name that matches no branch opens none.
  if (game.Popups().TotalPopupOnStack() == 0) {
    Log::Error("The " + scene + " scene opened no popup");
    return false;
  }
  return true;
}

}  // namespace freecell::app
