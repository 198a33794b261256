#pragma once
// The item views of the popups, made once and handed out: the theme
// popup's thumbnails come from here, so opening it creates nothing.

#include <memory>

#include "engine/scene/Pool.h"
#include "ui/Skin.h"

namespace freecell::popups {

class ThemeItemView;

class ThemeItemPool {
 public:
  // Warms `count` thumbnails under `holder` (kept inactive).
  ThemeItemPool(engine::Node* holder, const ui::Skin& skin, int count);

  ThemeItemView* SpawnItemPopup(engine::Node* anchor);
  void Despawn(ThemeItemView* item);
  std::size_t CreatedCount() const { return pool_.CreatedCount(template_); }

 private:
  engine::Pool pool_;
  engine::PoolTemplate template_;
};

}  // namespace freecell::popups
