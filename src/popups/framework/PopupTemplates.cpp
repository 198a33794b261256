/*
 * Turns the popup table into a list of factories, one for each row that names a real popup class.
 * Nothing is created here: each entry carries a function that makes the popup under a given parent
 * when it is called.
 */
#include "popups/framework/PopupTemplates.h"

#include <type_traits>

#include "engine/scene/Node.h"
#include "popups/autocomplete/PopupAutoComplete.h"
#include "popups/daily/PopupDailyChallenge.h"
#include "popups/editname/PopupEditName.h"
#include "popups/exit/PopupExitGame.h"
#include "popups/framework/PopupMessageBox.h"
#include "popups/goal/PopupGoal.h"
#include "popups/howto/PopupHowToPlay.h"
#include "popups/leaderboard/PopupLeaderboard.h"
#include "popups/play/PopupPlay.h"
#include "popups/rating/PopupRating.h"
#include "popups/result/PopupResult.h"
#include "popups/select/PopupSelectLevel.h"
#include "popups/setting/PopupSetting.h"
#include "popups/stats/PopupStatistics.h"
#include "popups/theme/PopupTheme.h"

namespace freecell::popups {

namespace {

// A type the game has no popup for: showing it logs that it does not exist.
struct NoTemplate {};

// The test has to be made at compile time: NoTemplate is an empty struct, so the lambda below,
// which returns a PopupBase pointer, could not compile for it. For such a row the function does
// nothing.
template <class Popup>
void Add(std::vector<PopupTemplate>& items, PopupType type, int layer, TypeAnim leaving) {
  if constexpr (!std::is_same_v<Popup, NoTemplate>) {
    items.push_back({type, layer, leaving, [type](engine::Node* parent) -> PopupBase* {
                       return &parent->CreateChild(NameOf(type))->Add<Popup>();
                     }});
  }
}

}  // namespace

std::vector<PopupTemplate> GamePopupItems() {
  std::vector<PopupTemplate> items;
#define FREECELL_POPUP_TEMPLATE(name, value, popup, layer, leaving) \
  Add<popup>(items, PopupType::name, layer, TypeAnim::leaving);
  FREECELL_POPUP_TABLE(FREECELL_POPUP_TEMPLATE)
#undef FREECELL_POPUP_TEMPLATE
  return items;
}

}  // namespace freecell::popups
