#pragma once
// The gallery: one scene showing each engine feature, kept working so a
// newcomer can see the engine by running it.
//
//  - every easing curve: its plot and a dot riding a track with it;
//  - text with colour tags, thousands separators and wrapping;
//  - nine-slice panels of several sizes, a button, a fill bar;
//  - an opacity group fading in and out, a clip mask with moving stripes;
//  - a particle burst (the button, and every 1.5 s);
//  - a card that can be dragged; it trails the pointer on the fixed step;
//  - on the "Widgets" tab, every widget of the kit (WidgetPage.h).

#include <memory>

#include "engine/platform/Engine.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/XButton.h"
#include "ui/Skin.h"
#include "WidgetPage.h"

namespace freecell::content {
class SpriteManager;
}
namespace freecell::ui {
class Tabs;
}

namespace freecell::gallery {

class Gallery {
 public:
  // The widgets wear `skin`; `sprites` (optional) gives icons.
  explicit Gallery(engine::Engine& engine, ui::Skin skin = {}, content::SpriteManager* sprites = nullptr);
  ~Gallery();

  // Builds the scene on the engine's first canvas (made if there is none).
  void Build();

  engine::Node* Content() const { return content_; }
  engine::Node* Card() const { return card_; }
  engine::XButton* Button() const { return button_; }
  engine::ParticleEmitter* Burst() const { return burst_; }
  int Clicks() const { return clicks_; }
  // 0 the engine's features, 1 the widget kit.
  void ShowPage(int page);
  ui::Tabs* PageTabs() const { return tabs_; }
  engine::Node* WidgetsPage() const { return widgetsPage_; }
  WidgetPage& Widgets() { return widgets_; }

 private:
  void BuildEasing(engine::Node* parent);
  void BuildText(engine::Node* parent);
  void BuildPanels(engine::Node* parent);
  void BuildEffects(engine::Node* parent);
  void FitContent();
  engine::Routine BurstEvery(float seconds);

  engine::Engine& engine_;
  ui::Skin skin_;
  content::SpriteManager* sprites_;
  engine::Node* content_ = nullptr;
  engine::Node* enginePage_ = nullptr;
  engine::Node* widgetsPage_ = nullptr;
  ui::Tabs* tabs_ = nullptr;
  WidgetPage widgets_;
  engine::Node* card_ = nullptr;
  engine::XButton* button_ = nullptr;
  engine::ParticleEmitter* burst_ = nullptr;
  int clicks_ = 0;
  std::unique_ptr<engine::RoutineOwner> routines_;
  ScopedSubscription fit_;
};

}  // namespace freecell::gallery
