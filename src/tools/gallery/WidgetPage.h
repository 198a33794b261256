#pragma once
// The gallery's second page: every widget of the kit, live.
//
//  - buttons: primary, secondary, switched off, icon buttons with captions;
//  - a toggle that flips, one that follows the first, three exclusive choices;
//  - a bar and a filled picture filling in a loop, a badge counting clicks;
//  - a panel with page dots and a button that turns the page;
//  - a scroll area of twenty rows (drag it, fling it, use the wheel);
//  - a number field (tap it and type; digits only).

#include "base/Geometry.h"
#include "engine/time/Tween.h"
#include "ui/Skin.h"

namespace freecell::engine {
class Node;
}
namespace freecell::content {
class SpriteManager;
}

namespace freecell::ui {
class Badge;
class PageDots;
class ScrollArea;
class TextField;
class Toggle;
}  // namespace freecell::ui

namespace freecell::gallery {

class WidgetPage {
 public:
  // `sprites` gives the icon buttons their icons (none: bare icons).
  void Build(engine::Node* page, const ui::Skin& skin, content::SpriteManager* sprites, engine::TweenManager& tweens);

  ui::Toggle* Switch() const { return switch_; }
  ui::Toggle* Follower() const { return follower_; }
  ui::Badge* Clicks() const { return badge_; }
  ui::ScrollArea* List() const { return list_; }
  ui::TextField* Field() const { return field_; }
  ui::PageDots* Dots() const { return dots_; }
  engine::Node* CountButton() const { return count_; }

 private:
  void BuildButtons(engine::Node* page, const ui::Skin& skin, content::SpriteManager* sprites);
  void BuildChoices(engine::Node* page, const ui::Skin& skin);
  void BuildBars(engine::Node* page, const ui::Skin& skin, content::SpriteManager* sprites,
                 engine::TweenManager& tweens);
  void BuildPanel(engine::Node* page, const ui::Skin& skin);
  void BuildList(engine::Node* page, const ui::Skin& skin);

  ui::Toggle* switch_ = nullptr;
  ui::Toggle* follower_ = nullptr;
  ui::Badge* badge_ = nullptr;
  ui::ScrollArea* list_ = nullptr;
  ui::TextField* field_ = nullptr;
  ui::PageDots* dots_ = nullptr;
  engine::Node* count_ = nullptr;
};

}  // namespace freecell::gallery
