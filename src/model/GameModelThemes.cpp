// Themes: the unlocked card faces and backgrounds, and the selection.
#include <algorithm>

#include "config/ConfigManager.h"
#include "model/GameModel.h"

namespace freecell {
namespace {

// Unlocks the id unless it already is; true when it was added.
bool Unlock(std::vector<ThemeProfileData>& unlocked, std::int32_t id) {
  const bool known =
      std::any_of(unlocked.begin(), unlocked.end(), [&](const ThemeProfileData& t) { return t.Id == id; });
  if (known) return false;
  unlocked.emplace_back(id);
  return true;
}

}  // namespace

bool GameModel::IsCanUnlockCardFace(std::int32_t id) { return Unlock(ListCardFacePref, id); }

bool GameModel::IsCanUnlockBackGround(std::int32_t id) { return Unlock(ListBackGroundPref, id); }

bool GameModel::SelectCardFace(std::int32_t id) {
  IdCardFaceSelected = id;
  return true;
}

bool GameModel::SelectBackground(std::int32_t id) {
  IdBackGroundSelected = id;
  return true;
}

bool GameModel::SelectCardBack(std::int32_t id) {
  IdCardBackSelected = id;
  return true;
}

void GameModel::RenewAllListTheme() {
  for (auto* list : {&ListCardFacePref, &ListBackGroundPref}) {
    for (ThemeProfileData& theme : *list) theme.IsNew = true;
  }
}

}  // namespace freecell
