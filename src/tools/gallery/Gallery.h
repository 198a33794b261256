#pragma once
// The gallery: one scene showing each engine feature, kept working so a
// newcomer can see the engine by running it.
//
//  - every easing curve: its plot and a dot riding a track with it;
//  - text with colour tags, thousands separators and wrapping;
//  - nine-slice panels of several sizes, a button, a fill bar;
//  - an opacity group fading in and out, a clip mask with moving stripes;
//  - a particle burst (the button, and every 1.5 s);
//  - a card that can be dragged; it trails the pointer on the fixed step.

#include <memory>

#include "engine/platform/Engine.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/XButton.h"

namespace freecell::gallery {

class Gallery {
 public:
  explicit Gallery(engine::Engine& engine);
  ~Gallery();

  // Builds the scene on the engine's first canvas (made if there is none).
  void Build();

  engine::Node* Content() const { return content_; }
  engine::Node* Card() const { return card_; }
  engine::XButton* Button() const { return button_; }
  engine::ParticleEmitter* Burst() const { return burst_; }
  int Clicks() const { return clicks_; }

 private:
  void BuildEasing(engine::Node* parent);
  void BuildText(engine::Node* parent);
  void BuildPanels(engine::Node* parent);
  void BuildEffects(engine::Node* parent);
  void FitContent();
  engine::Routine BurstEvery(float seconds);

  engine::Engine& engine_;
  engine::Node* content_ = nullptr;
  engine::Node* card_ = nullptr;
  engine::XButton* button_ = nullptr;
  engine::ParticleEmitter* burst_ = nullptr;
  int clicks_ = 0;
  std::unique_ptr<engine::RoutineOwner> routines_;
  ScopedSubscription fit_;
};

}  // namespace freecell::gallery
