/*
 * Lends thumbnails from an engine pool with a single registered template. The constructor
 * registers the factory, spawning takes an item for an anchor, and Despawn gives its node back,
 * ignoring null.
 */
#include "popups/theme/ThemeItemPool.h"

#include "popups/theme/ThemeItemView.h"

namespace freecell::popups {

namespace {
constexpr Vec2 kTemplateSize{200, 280};
}

ThemeItemPool::ThemeItemPool(engine::Node* holder, const ui::Skin& skin, int count) : pool_(holder) {
  // The factory copies the skin, so it does not depend on the caller's reference.
  template_ = pool_.Register("ThemeItem", [skin] { return ThemeItemView::Make(skin, kTemplateSize); }, count);
}

ThemeItemView* ThemeItemPool::SpawnItemPopup(engine::Node* anchor) { return pool_.Take<ThemeItemView>(template_, anchor); }

void ThemeItemPool::Despawn(ThemeItemView* item) {
  if (item != nullptr) pool_.Give(&item->GetNode());
}

}  // namespace freecell::popups
