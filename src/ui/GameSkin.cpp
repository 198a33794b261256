/*
 * Fills a skin with pictures and text colours taken from the sprite manager. Fields that are not
 * assigned here keep the defaults of Skin, and so do all of them when the manager is null.
 */
#include "ui/GameSkin.h"

#include "content/SpriteManager.h"

namespace freecell::ui {

Skin GameSkin(content::SpriteManager* sprites) {
  Skin skin;
  if (sprites == nullptr) return skin;
  const Color white = Color::White();
  // Captures by reference, so it must not outlive this call. White as the tint leaves a picture's
  // own colours unchanged.
  auto picture = [&](const char* name) { return Look{sprites->Ui(name), white}; };
  skin.Panel = picture("Panel");
  skin.ButtonPrimary = picture("ButtonPrimary");
  skin.ButtonSecondary = picture("ButtonSecondary");
  skin.TabSelected = Look{sprites->BtnTabSelected(), white};
  skin.TabUnselected = Look{sprites->BtnTabUnSelected(), white};
  skin.DotSelected = Look{sprites->PointSelected(), white};
  skin.DotUnselected = Look{sprites->PointUnSelected(), white};
  skin.BarTrack = picture("BarTrack");
  skin.BarFill = picture("BarFill");
  skin.ToggleKnob = picture("ToggleKnob");
  skin.Badge = picture("Badge");
  skin.Field = picture("Field");
  skin.TabInkSelected = content::SpriteManager::ColorTextSelected;
  skin.TabInkUnselected = content::SpriteManager::ColorTextNotSelected;
  return skin;
}

}  // namespace freecell::ui
